// The frame every drawing builder runs around its own geometry.
#include "drawings/kit/DrawingSkeleton.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "drawings/kit/DrawingDocumentServices.h"
#include "drawings/kit/SheetPlacement.h"
#include "rendering/OutlineGraphics.h"

namespace drawing {

std::wstring tr(const std::wstring& text) {
    return translate(text);
}

std::wstring num(double value) { return fmt::format(L"{}", value); }

double round2(double value) {
    // A point a hair below the reference line rounds to -0, which a drawing must show as 0.
    const double r = std::round(100.0 * value) / 100.0;
    return r == 0.0 ? 0.0 : r;
}

DrawingContext openDrawing(SmartPtr<vtapi::IVortanDocument> document, const FormatSheet& sheet, KeptPlan* plan) {
    DrawingContext ctx;
    ctx.plan = plan;
    ctx.document = document;
    ctx.draft = document.query<vtapi::IDraftDocument>();
    ctx.notes = ctx.draft.query<vtapi::IDrawingNotes>();
    ctx.geometry = vortanAppl->GetPlaneGeometry();
    const SheetSize size = sheetSizeOf(sheet);
    ctx.Ws = size.width;
    ctx.Hs = size.height;
    return ctx;
}

DrawingContext sheetContext(double Ws, double Hs, KeptPlan* plan) {
    DrawingContext ctx;
    ctx.plan = plan;
    ctx.Ws = Ws;
    ctx.Hs = Hs;
    return ctx;
}

// Margins: 50 mm left, right and top, 100 mm at the bottom for the title block and the notes.
ViewsLayout layoutViews(double Ws, double Hs, const ViewsBlock& b) {
    const Scale scale(Hs - 150.0 - b.gapDown, Ws - 100.0 - b.gapsAcross, b.mainWidth + b.developmentWidth,
                      b.mainHeight + b.topHeight);
    return layoutViewsAt(Ws, Hs, b, scale.getDblScale());
}

ViewsLayout layoutViewsAt(double Ws, double Hs, const ViewsBlock& b, double m) {
    ViewsLayout layout;
    layout.m = m;
    layout.main.x = 50.0 + (Ws - (b.mainWidth * m + b.developmentWidth * m + 100.0 + b.gapsAcross)) * 0.5;
    layout.main.y = Hs - 50.0 - (Hs - (b.mainHeight * m + b.topHeight * m + 150.0 + b.gapDown)) * 0.5 -
                    b.mainHeight * m;
    layout.top = {layout.main.x, layout.main.y - b.gapDown - b.topHeight * m};
    layout.development = {layout.main.x + b.mainWidth * m + b.gapsAcross, layout.main.y};
    return layout;
}

namespace {
const wchar_t* viewName(DrawingViewKind kind) {
    switch (kind) {
    case DrawingViewKind::MainView: return L"Главный вид";
    case DrawingViewKind::TopView: return L"Вид сверху";
    case DrawingViewKind::LeftView: return L"Вид слева";
    case DrawingViewKind::DevelopmentView: return L"Развертка";
    }
    return L"";
}

void setOptions(SmartPtr<vtapi::IDimensionParams> params, const DimOptions& options) {
    for (const DimOption& o : options) {
        switch (o.which) {
        case 'A': params->SetOptionA(o.value); break;
        case 'B': params->SetOptionB(o.value); break;
        case 'C': params->SetOptionC(o.value); break;
        case 'D': params->SetOptionD(o.value); break;
        default: break;
        }
    }
}
}  // namespace

View paperView(double m) {
    View v;
    v.m = m;
    v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
    v.leaderLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
    return v;
}

View makeView(const DrawingContext& ctx, DrawingViewKind kind, double m, Point2D origin) {
    View v;
    v.view = ctx.draft->GetViewDirectory()->GetViews()->AddNew(1);
    v.view->SetName(tr(viewName(kind)));
    v.view->SetScale(m);
    v.view->SetX(origin.x);
    v.view->SetY(origin.y);
    v.view->ApplyChanges();
    v.graphics = v.view.query<vtapi::IViewGraphics>();
    v.annotations = v.view.query<vtapi::IViewAnnotations>();
    v.geometry = ctx.geometry;
    v.m = m;
    v.origin = origin;
    v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
    v.leaderLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
    return v;
}

SmartPtr<vtapi::ILineSegment> drawSegment(const View& v, Point2D a, Point2D b, int style) {
    auto segment = v.graphics->GetLineSegments()->AddNew();
    segment->SetStyle(style);
    segment->SetX1(a.x);
    segment->SetY1(a.y);
    segment->SetX2(b.x);
    segment->SetY2(b.y);
    segment->ApplyChanges();
    return segment;
}

SmartPtr<vtapi::ICircleShape> drawCircle(const View& v, Point2D centre, double radius) {
    auto circle = v.graphics->GetCircles()->AddNew();
    circle->SetStyle(Contour);
    circle->SetXc(centre.x);
    circle->SetYc(centre.y);
    circle->SetRadius(radius);
    circle->ApplyChanges();
    return circle;
}

SmartPtr<vtapi::IArcShape> drawArc(const View& v, Point2D centre, double radius, Point2D from, Point2D to,
                                   int direction) {
    auto arc = v.graphics->GetArcs()->AddNew();
    arc->SetStyle(Contour);
    arc->SetXc(centre.x);
    arc->SetYc(centre.y);
    arc->SetX1(from.x);
    arc->SetY1(from.y);
    arc->SetX2(to.x);
    arc->SetY2(to.y);
    arc->SetRadius(radius);
    arc->SetDirection(direction);
    arc->ApplyChanges();
    return arc;
}

SmartPtr<vtapi::IEllipseShape> drawEllipse(const View& v, Point2D centre, double a, double b) {
    auto ellipse = v.graphics->GetEllipses()->AddNew();
    ellipse->SetStyle(Contour);
    ellipse->SetAngle(0.0);
    ellipse->SetXc(centre.x);
    ellipse->SetYc(centre.y);
    ellipse->SetSemiAxisA(a);
    ellipse->SetSemiAxisB(b);
    ellipse->ApplyChanges();
    return ellipse;
}

SmartPtr<vtapi::IEllipseArcShape> drawEllipseArc(const View& v, Point2D centre, double a, double b,
                                                 double start, double end, int direction) {
    auto arc = v.graphics->GetEllipseArcs()->AddNew();
    arc->SetStyle(Contour);
    arc->SetAngle(0.0);
    arc->SetXc(centre.x);
    arc->SetYc(centre.y);
    arc->SetSemiAxisA(a);
    arc->SetSemiAxisB(b);
    arc->SetStartParameter(start);
    arc->SetEndParameter(end);
    arc->SetDirection(direction);
    arc->ApplyChanges();
    return arc;
}

SmartPtr<vtapi::IPointCurve> drawPointCurve(const View& v, const std::vector<Point2D>& points) {
    std::vector<double> xy;
    xy.reserve(points.size() * 2);
    for (const Point2D& p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    auto curve = v.graphics->GetPointCurves()->AddNew();
    curve->SetClosed(0);
    curve->SetStyle(Contour);
    curve->SetPoints(0, xy);
    curve->ApplyChanges();
    return curve;
}

void drawAxisLine(const View& v, Point2D a, Point2D b) {
    auto axis = v.annotations->GetAxisLines()->AddNew();
    axis->SetX1(a.x);
    axis->SetY1(a.y);
    axis->SetX2(b.x);
    axis->SetY2(b.y);
    axis->ApplyChanges();
}

SmartPtr<vtapi::IDrawingShape> drawJoinedCurve(const View& v, const std::vector<SmartPtr<vtapi::IDrawingShape>>& parts) {
    auto joined = v.graphics->GetJoinedCurves()->AddNew();
    joined->SetStyle(Contour);
    auto chain = joined.query<vtapi::IJoinedCurveParts>();
    for (const auto& part : parts) chain->AddPart(part.query<vtapi::ICurveObject>(), 1);
    joined->ApplyChanges();
    return joined;
}

namespace {

// The lines a linear size draws: from each measured point square to the dimension line and 2 mm
// on past it, and the dimension line between them.
void noteSizeLines(const View& v, const LinearDimension& d) {
    Point2D along{1.0, 0.0};  // the dimension line's direction
    if (d.orientation == 2) {
        along = {0.0, 1.0};
    } else if (d.orientation == 0) {
        const double dx = d.second.x - d.first.x, dy = d.second.y - d.first.y, length = std::hypot(dx, dy);
        if (length < 1e-12) return;
        along = {dx / length, dy / length};
    }
    auto foot = [&](Point2D p) {
        const double t = (p.x - d.position.x) * along.x + (p.y - d.position.y) * along.y;
        return Point2D{d.position.x + t * along.x, d.position.y + t * along.y};
    };
    const Point2D a = foot(d.first), b = foot(d.second);
    for (const auto& [from, to] : {std::pair{d.first, a}, std::pair{d.second, b}}) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (length < 1e-12) continue;
        const double past = v.paper(2.0) / length;
        v.sizeLines->push_back({from, {to.x + (to.x - from.x) * past, to.y + (to.y - from.y) * past}});
    }
    v.sizeLines->push_back({a, b});
    // The figure over the middle of a level or upright dimension line, where a drafter writes it:
    // a number kept off it does not stand in the figure's place, nor read on as one more digit of it.
    if (d.orientation != 1 && d.orientation != 2) return;
    const double measured = std::hypot(b.x - a.x, b.y - a.y);
    const std::wstring figure = d.prefix + (d.diameterSign ? L"\u2300" : L"") +
                                (d.valueAsText ? d.valueText : num(round2(measured))) + d.suffix;
    double width = 0.0;  // paper mm at 3.5 mm characters: a digit or sign 3.2, a point half that
    for (wchar_t c : figure) width += c == L'.' || c == L',' ? 1.6 : 3.2;
    // A number level with the figure keeps half a digit off its ends.
    width += 2.0 * 1.6;
    // The figure stands a millimetre off its line; its letters reach 4 mm over their baseline, and a
    // text over them keeps its descenders, 1.2 mm, off them.
    const double half = v.paper(width / 2.0), low = v.paper(0.5), high = v.paper(1.0 + 4.0 + 1.2);
    auto noteFigureAt = [&](Point2D middle) {
        // Level: the figure over the line; upright: left of it, reading upwards.
        const Point2D c0 = d.orientation == 1 ? Point2D{middle.x - half, middle.y + low} : Point2D{middle.x - high, middle.y - half};
        const Point2D c1 = d.orientation == 1 ? Point2D{middle.x + half, middle.y + high} : Point2D{middle.x - low, middle.y + half};
        const Point2D corners[] = {c0, {c1.x, c0.y}, c1, {c0.x, c1.y}};
        for (int i = 0; i < 4; ++i) v.sizeLines->push_back({corners[i], corners[(i + 1) % 4]});
        v.sizeLines->push_back({corners[0], corners[2]});
        v.sizeLines->push_back({corners[1], corners[3]});
    };
    noteFigureAt({(a.x + b.x) / 2.0, (a.y + b.y) / 2.0});
    // A size too short on paper for its figure between the arrows has it written past one end, its
    // dimension line drawn on under it; the sheet chooses the end as it finds room, and where lines
    // crowd the end it goes on further, up to a few figures' widths across a pattern drawn small: the
    // line is kept clear that far past both ends, the figure's first place by each.
    constexpr double kDrawnOnFurther = 50.0;  // paper mm
    const double figureWidth = width - 2.0 * 1.6;
    if (measured <= 0.0 || v.paper(figureWidth + 2.0) <= measured) return;
    const Point2D u{(b.x - a.x) / measured, (b.y - a.y) / measured};
    for (const auto& [end, sign] : {std::pair{a, -1.0}, std::pair{b, 1.0}}) {
        const double on = v.paper(figureWidth + 3.0 + kDrawnOnFurther);
        v.sizeLines->push_back({end, {end.x + sign * u.x * on, end.y + sign * u.y * on}});
        const double mid = v.paper(figureWidth / 2.0 + 2.0);
        noteFigureAt({end.x + sign * u.x * mid, end.y + sign * u.y * mid});
    }
}

}  // namespace

void placeLinearDimension(const View& v, const LinearDimension& d) {
    if (!v.annotations) {
        if (v.sizeLines) noteSizeLines(v, d);
        return;
    }
    auto dim = v.annotations->GetLineDimensions()->AddNew();
    dim->SetOrientation(d.orientation);
    dim->SetX1(d.first.x);
    dim->SetY1(d.first.y);
    dim->SetX2(d.second.x);
    dim->SetY2(d.second.y);
    dim->SetX3(d.position.x);
    dim->SetY3(d.position.y);
    if (d.applyAfterPoints) dim->ApplyChanges();
    auto text = dim.query<vtapi::IDimensionText>();
    if (d.diameterSign) text->SetSign(1);
    if (d.valueAsText) text->SetAutoValue(0);
    if (!d.prefix.empty()) text->GetPrefix()->SetString(d.prefix);
    if (d.valueAsText) text->GetValueText()->SetString(d.valueText);
    if (!d.suffix.empty()) text->GetSuffix()->SetString(d.suffix);
    if (d.applyBeforeOptions) dim->ApplyChanges();
    setOptions(dim.query<vtapi::IDimensionParams>(), d.options);
    dim->ApplyChanges();
    if (v.sizeLines) noteSizeLines(v, d);
}

AngularDimension cornerAngle(Point2D vertex, double from, double to, double radius, DimOptions options) {
    AngularDimension angle;
    angle.vertex = vertex;
    angle.angle1 = from;
    angle.angle2 = to;
    angle.radius = radius;
    angle.rays = std::make_pair(vertex, vertex);
    angle.options = std::move(options);
    return angle;
}

LinearDimension linearDimension(int orientation, Point2D first, Point2D second, Point2D position,
                                DimOptions options) {
    LinearDimension d;
    d.orientation = orientation;
    d.first = first;
    d.second = second;
    d.position = position;
    d.options = std::move(options);
    return d;
}

LinearDimension diameterDimension(int orientation, Point2D first, Point2D second, Point2D position,
                                  DimOptions options) {
    LinearDimension d = linearDimension(orientation, first, second, position, std::move(options));
    d.diameterSign = true;
    return d;
}

LinearDimension referenceDimension(int orientation, Point2D first, Point2D second, Point2D position,
                                   DimOptions options) {
    LinearDimension d = linearDimension(orientation, first, second, position, std::move(options));
    d.suffix = L"*";
    return d;
}

void placeAngularDimension(const View& v, const AngularDimension& d) {
    if (!v.annotations) return;
    auto dim = v.annotations->GetAngularDimensions()->AddNew(10);
    dim->SetKind(d.kind);
    dim->SetXc(d.vertex.x);
    dim->SetYc(d.vertex.y);
    dim->SetAngle1(d.angle1);
    dim->SetAngle2(d.angle2);
    if (d.rays) {
        dim->SetX1(d.rays->first.x);
        dim->SetY1(d.rays->first.y);
        dim->SetX2(d.rays->second.x);
        dim->SetY2(d.rays->second.y);
    }
    dim->SetOption(0);
    dim->SetRadius(d.radius);
    if (d.applyBeforeOptions || !d.suffix.empty()) dim->ApplyChanges();
    if (!d.suffix.empty()) dim.query<vtapi::IDimensionText>()->GetSuffix()->SetString(d.suffix);
    setOptions(dim.query<vtapi::IDimensionParams>(), d.options);
    dim->ApplyChanges();
}

void placeRadiusDimension(const View& v, const RadiusDimension& d) {
    if (v.annotations) {
        auto dim = v.annotations->GetRadiusDimensions()->AddNew();
        dim->SetKind(d.kind);
        dim->SetXc(d.centre.x);
        dim->SetYc(d.centre.y);
        dim->SetRadius(d.radius);
        dim->SetAngle(d.angle);
        dim->ApplyChanges();
        if (!d.suffix.empty()) dim.query<vtapi::IDimensionText>()->GetSuffix()->SetString(d.suffix);
        setOptions(dim.query<vtapi::IDimensionParams>(), d.options);
        dim->ApplyChanges();
    }
    if (v.sizeLines) {
        const double a = d.angle * std::acos(-1.0) / 180.0;
        const Point2D u{std::cos(a), std::sin(a)}, arrow{d.centre.x + d.radius * u.x, d.centre.y + d.radius * u.y};
        v.sizeLines->push_back({d.centre, arrow});
        // The figure by the arrow, where a drafter writes it: along the line towards the centre past
        // the arrowhead, over the line as it reads (left to right), a millimetre off it. A point's
        // number kept off it leaves it its place.
        const std::wstring figure = L"R" + num(round2(d.radius)) + d.suffix;
        double width = 0.0;  // paper mm at 3.5 mm characters
        for (wchar_t c : figure) width += c == L'.' || c == L',' ? 1.6 : 3.2;
        const double from = std::min(v.paper(3.5 - 1.6), d.radius), to = std::min(v.paper(3.5 + width + 1.6), d.radius);
        const double over = v.paper(1.0 + 1.05 * 3.5 + 0.5);
        // Up the letters: square to the line, on the side a text reading along it stands.
        const Point2D reads = -u.x > 0.0 || (u.x == 0.0 && -u.y > 0.0) ? Point2D{-u.x, -u.y} : u;
        const Point2D n{-reads.y, reads.x};
        const Point2D first{arrow.x - from * u.x, arrow.y - from * u.y}, last{arrow.x - to * u.x, arrow.y - to * u.y};
        const Point2D corners[] = {first, last, {last.x + over * n.x, last.y + over * n.y},
                                   {first.x + over * n.x, first.y + over * n.y}};
        for (int i = 0; i < 4; ++i) v.sizeLines->push_back({corners[i], corners[(i + 1) % 4]});
        v.sizeLines->push_back({corners[0], corners[2]});
        v.sizeLines->push_back({corners[1], corners[3]});
    }
}

std::vector<Point2D> crossings(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b) {
    std::vector<Point2D> found;
    if (a && b) a->Intersect(found, b);
    return found;
}

std::optional<Point2D> crossingWithLine(const View& v, SmartPtr<vtapi::ICurve2D> curve, Point2D p, double angle) {
    std::vector<Point2D> points;
    curve->Intersect(points, v.geometry->MakeLine(p.x, p.y, angle));
    if (points.empty()) return std::nullopt;
    return points.front();
}

SmartPtr<vtapi::INamedGroup> openDevelopmentGroup(const DrawingContext& ctx) {
    auto group = ctx.draft->GetGroups()->AddNew(0, L"grSquare");
    group->Open();
    return group;
}

DrawnDevelopment drawDevelopmentGroup(const DrawingContext& ctx, const View& dev, const geometry::Outline& outline) {
    DrawnDevelopment drawn;
    drawn.group = openDevelopmentGroup(ctx);
    drawn.shapes = drawOutline(*dev.graphics, outline);
    drawn.group->Close();
    return drawn;
}

void drawThicknessLeader(const View& v, Point2D c, double s, const std::wstring& material, int side,
                         const LeaderOffsets& at) {
    ThicknessLeaderPlace place;
    place.tip = {c.x + side * v.paper(at.branch), c.y + v.paper(at.branch)};
    place.shelf = {c.x + side * v.paper(at.shelf), c.y + v.paper(at.shelf)};
    place.direction = side;
    place.marks[0] = {{c.x + side * v.paper(at.firstMark), c.y + v.paper(at.firstMark)}, side < 0 ? 45.0 : 135.0};
    place.marks[1] = {{c.x + side * v.paper(at.secondMark), c.y + v.paper(at.secondMark)}, side < 0 ? 225.0 : 315.0};
    placeThicknessLeader(v, place, s, material);
}

namespace {

// The thickness as the leader's shelf carries it. Sheet stock is ordered by its nominal thickness, so
// the figure is only for reference there.
std::wstring thicknessFigure(double s, const std::wstring& material) {
    const std::wstring format = useAsterisk(material) ? L"s{}*" : L"s{}";
    return fmt::format(fmt::runtime(format), s);
}

// The leader and its marks as the host draws them.
void writeThicknessLeader(const View& v, const ThicknessLeaderPlace& place, double s, const std::wstring& material) {
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(1);
    auto text = leader.query<vtapi::ILeaderText>();
    text->SetShelfDirection(place.direction);
    text->GetText()->SetString(thicknessFigure(s, material));
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(place.shelf.x);
    branches->SetY(place.shelf.y);
    branches->AddBranch(-1, place.tip.x, place.tip.y);
    leader->ApplyChanges();

    for (const auto& mk : place.marks) {
        auto mark = v.annotations->GetMarks()->AddNew();
        mark.query<vtapi::IMarkKind>()->SetKind(2);
        mark->SetX(mk.at.x);
        mark->SetY(mk.at.y);
        mark->SetAngle(mk.angle);
        mark->ApplyChanges();
    }
}

}  // namespace

void placeThicknessLeader(const View& v, const ThicknessLeaderPlace& place, double s, const std::wstring& material) {
    if (v.annotations) writeThicknessLeader(v, place, s, material);
    // A point's number written after the leader keeps off its slanted line, its shelf and the figure
    // over the shelf (3.5 mm characters a millimetre over it, the shelf two millimetres longer than
    // they run, each character reckoned as a digit's width), and its two marks, each an arrow's stroke
    // 8 mm long from its point the way its angle turns.
    if (v.sizeLines) {
        v.sizeLines->push_back({place.tip, place.shelf});
        if (v.leaderLines) v.leaderLines->push_back({place.tip, place.shelf});
        const double run = v.paper(3.2 * static_cast<double>(thicknessFigure(s, material).size()) + 2.0);
        const Point2D a = place.shelf, b{a.x + place.direction * run, a.y};
        const Point2D c{b.x, a.y + v.paper(4.7)}, d{a.x, c.y};
        v.sizeLines->insert(v.sizeLines->end(), {{a, b}, {b, c}, {c, d}, {d, a}, {a, c}, {b, d}});
        for (const auto& mk : place.marks) {
            const double a = mk.angle * std::acos(-1.0) / 180.0;
            v.sizeLines->push_back({mk.at, {mk.at.x + v.paper(8.0) * std::cos(a), mk.at.y + v.paper(8.0) * std::sin(a)}});
        }
    }
}

void finishDevelopmentView(const View& v) {
    v.view.query<vtapi::IViewState>()->SetState(1);
    v.view->ApplyChanges();
}

double developmentArea(const DrawingContext& ctx, SmartPtr<vtapi::INamedGroup> group) {
    auto result = ctx.document->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
    auto options = ctx.document->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
    options->SetOption(1);
    ctx.geometry->CalcAreaMass({group.query<vtapi::IVortanAPIObject>()}, result, options);
    return result->GetArea();
}

double developmentMass(const DrawingContext& ctx, SmartPtr<vtapi::INamedGroup> group, double s, double ro) {
    const double area = developmentArea(ctx, group);
    return massaRound(s * (ro * (area / 1000000.0)));
}

PartTexts partTexts(const TesmarBuilder& record) {
    return {record.GetMarking(), record.GetObozn(), record.GetName(), record.GetName(), record.UseBQT,
            record.Material,     record.Location,   record.GetRo(), true};
}

PartTexts partTexts(const TesmarBuilder& record, const stParams_SubPart& part) {
    PartTexts texts = partTexts(record);
    texts.marking = part.Marking;
    texts.obozn = part.Obozn;
    texts.name = part.Name;
    texts.fileName = part.Name;
    return texts;
}

PartTexts partTexts(const stParams_Tee_Pipe_Type3& pipe) {
    return {pipe.Marking, pipe.Obozn, pipe.Name, pipe.Name, pipe.UseBQT, pipe.Material, pipe.Location, pipe.Ro, true};
}

void finishDrawing(const DrawingContext& ctx, const TesmarBuilder& record, SmartPtr<vtapi::INamedGroup> group,
                   double s, bool framedRequirements) {
    finishPartDrawing(ctx, partTexts(record), [&] { return developmentMass(ctx, group, s, record.GetRo()); },
                      framedRequirements);
}

void finishPartDrawing(const DrawingContext& ctx, const PartTexts& texts, const std::function<double()>& weigh,
                       bool framedRequirements) {
    auto roughness = ctx.notes->GetRoughnessNote();
    roughness->SetOptionA(1);
    roughness->SetOptionB(1);
    roughness->SetOptionC(0);
    roughness->SetText(L"Rz 200");
    roughness->ApplyChanges();

    auto requirements = ctx.notes->GetTechRequirements();
    // Set by the host at the title block's left edge, the notes would start on the frame line of a
    // sheet the title block spans (an A4 standing): they are framed a few millimetres in from it.
    if (framedRequirements || !sheetField(ctx.Ws, ctx.Hs).notesClearOfFrame()) {
        requirements->SetAutoPlacement(0);
        requirements->SetFrame(ctx.Ws - 185.0, 70.0, ctx.Ws - 10.0, 90.0);
    } else {
        requirements->SetAutoPlacement(1);
    }
    auto body = requirements->GetText();
    std::vector<const wchar_t*> lines{L"Общие допуски по ГОСТ 30893.1 - c."};
    if (texts.referenceLine) lines.push_back(L"*Размеры для справок.");
    for (const wchar_t* line : lines) {
        auto row = body->AddLine();
        row->SetOptionA(0);
        row->SetOptionB(1);
        row->SetString(tr(line));
    }
    requirements->ApplyChanges();

    auto titleBlock = ctx.draft->GetSheets()->GetItem(0)->GetTitleBlock();
    setPropertyName(ctx.document, texts.name);
    titleBlock->GetCellText(2)->SetString(texts.marking);
    if (texts.useBQT) {
        setMaterialAndLocationInDrawing(ctx.document, false, texts.location, texts.material, texts.ro);
    } else {
        titleBlock->GetCellText(3)->SetString(texts.material);
        setDensity(ctx.document, texts.ro);
    }
    titleBlock->GetCellText(5)->SetString(num(weigh()));
    titleBlock->ApplyChanges();

    saveFileDrawing(ctx.document, texts.obozn, texts.fileName);
}

void finishDrawingWithMass(const DrawingContext& ctx, const TesmarBuilder& record, double mass,
                           bool framedRequirements) {
    finishPartDrawing(ctx, partTexts(record), [mass] { return mass; }, framedRequirements);
}

}  // namespace drawing
