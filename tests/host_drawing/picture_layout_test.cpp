// The picture read as a shop reads a printed sheet: the title block names the part and states the
// scale, a view's caption lies clear of every line and figure, and a table's values fit their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "host_drawing/support/drawing_fixture.h"
#include "text.h"

namespace {

using vtapi::SmartPtr;

// The parts of the picture the checks read: texts with their size and turn, and straight strokes.
struct Text {
    double x = 0, y = 0, size = 0, degrees = 0;
    std::string anchor, value;
};
struct Stroke {
    double x1, y1, x2, y2;
};
struct Picture {
    std::vector<Text> texts;
    std::vector<Stroke> strokes;
    const Text* find(const std::string& value) const {
        for (const Text& t : texts)
            if (t.value == value) return &t;
        return nullptr;
    }
};

Picture parse(const std::string& svg) {
    Picture p;
    static const std::regex text(
        R"re(<text x="([-\d.]+)" y="([-\d.]+)" font-size="([\d.]+)" text-anchor="(\w+)"(?: transform="rotate\(([-\d.]+)[^"]*")?>([^<]*)</text>)re");
    static const std::regex line(R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)")re");
    static const std::regex polyline(R"re(<polyline points="([^"]*)")re");
    static const std::regex rect(R"re(<rect x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)")re");
    std::istringstream in(svg);
    std::string s;
    std::smatch m;
    while (std::getline(in, s)) {
        if (std::regex_search(s, m, text)) {
            p.texts.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), m[5].matched ? std::stod(m[5]) : 0.0,
                               m[4], m[6]});
        } else if (std::regex_search(s, m, line)) {
            p.strokes.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
        } else if (std::regex_search(s, m, polyline)) {
            std::istringstream points(m[1].str());
            double x = 0, y = 0, px = 0, py = 0;
            char comma = 0;
            bool first = true;
            while (points >> x >> comma >> y) {
                if (!first) p.strokes.push_back({px, py, x, y});
                px = x, py = y, first = false;
            }
        } else if (std::regex_search(s, m, rect)) {
            const double x = std::stod(m[1]), y = std::stod(m[2]), w = std::stod(m[3]), h = std::stod(m[4]);
            if (w > 400) continue;  // the sheet's own background and frame
            p.strokes.push_back({x, y, x + w, y});
            p.strokes.push_back({x + w, y, x + w, y + h});
            p.strokes.push_back({x + w, y + h, x, y + h});
            p.strokes.push_back({x, y + h, x, y});
        }
    }
    return p;
}

// A generous width of a text: every character as wide as the widest the face has among letters
// and digits (0.8 of the font size), so a text that passes is clear for certain.
double generousWidth(const Text& t) {
    return 0.8 * t.size * static_cast<double>(hostsim::fromUtf8(t.value).size());
}

struct Box {
    double x0, y0, x1, y1;
};

Box boxOf(const Text& t) {
    const double w = generousWidth(t);
    const double left = t.anchor == "middle" ? t.x - w / 2 : t.anchor == "end" ? t.x - w : t.x;
    return {left, t.y - 0.8 * t.size, left + w, t.y + 0.25 * t.size};
}

// Whether a stroke passes through the box (clipped against it).
bool crosses(const Stroke& s, const Box& b) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - b.x0, b.x1 - s.x1, s.y1 - b.y0, b.y1 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

void segment(const SmartPtr<vtapi::IViewGraphics>& g, double x1, double y1, double x2, double y2) {
    auto s = g->GetLineSegments()->AddNew();
    s->SetStyle(1);
    s->SetX1(x1);
    s->SetY1(y1);
    s->SetX2(x2);
    s->SetY2(y2);
    s->ApplyChanges();
}

void rectangle(const SmartPtr<vtapi::IViewGraphics>& g, double w, double h) {
    segment(g, 0, 0, w, 0);
    segment(g, w, 0, w, h);
    segment(g, w, h, 0, h);
    segment(g, 0, h, 0, 0);
}

// A horizontal dimension of the bottom edge, its line `below` under it, extension lines from the
// view's own (0, 0): just where a caption written under the origin would fall.
void bottomDimension(const SmartPtr<vtapi::IViewAnnotations>& notes, double w, double below) {
    auto d = notes->GetLineDimensions()->AddNew();
    d->SetOrientation(1);
    d->SetX1(0);
    d->SetY1(0);
    d->SetX2(w);
    d->SetY2(0);
    d->SetX3(w / 2);
    d->SetY3(-below);
    d->ApplyChanges();
}

// An empty drawing on an A3 sheet laid landscape.
SmartPtr<hostsim::SimDocument> landscapeA3(hostsim::SimApplication& app) {
    auto doc = app.addDocument(vtapi::vtDocumentTypeDrawing);
    auto draft = doc.query<vtapi::IDraftDocument>();
    auto format = draft->GetSheets()->GetItem(0)->GetFormat();
    format->SetFormat(vtapi::vtFormatA3);
    format->SetVerticalOrientation(false);
    draft->GetSheets()->GetItem(0)->ApplyChanges();
    return doc;
}

// A view of the drawing at the given scale, its origin at (x, y) on the sheet.
auto addView(const SmartPtr<hostsim::SimDocument>& doc, double scale, double x, double y) {
    auto view = doc.query<vtapi::IDraftDocument>()->GetViewDirectory()->GetViews()->AddNew(1);
    view->SetScale(scale);
    view->SetX(x);
    view->SetY(y);
    view->ApplyChanges();
    return view;
}

struct SheetSpec {
    std::wstring name;         // property 5
    std::wstring scaleCell;    // the library's own text for cell 6; none when empty
    std::vector<std::wstring> tableValues;
};

// An A3 drawing with three views: the main view (scale 0.5) and a development, each with a
// dimension under its origin, and a plan right under the top of the frame, where no caption fits
// above it; the development carries a table of narrow cells.
SmartPtr<hostsim::SimDocument> makeSheet(hostsim::SimApplication& app, const SheetSpec& spec) {
    auto doc = landscapeA3(app);
    auto draft = doc.query<vtapi::IDraftDocument>();

    auto views = draft->GetViewDirectory()->GetViews();
    struct ViewSpec {
        const wchar_t* name;
        double scale, x, y, w, h;
    };
    for (const ViewSpec& v : {ViewSpec{L"Главный вид", 0.5, 60, 150, 160, 120}, ViewSpec{L"Развертка", 1, 170, 150, 150, 60},
                              ViewSpec{L"Вид сверху", 0.5, 60, 250, 160, 80}}) {
        auto view = views->AddNew(1);
        view->SetName(v.name);
        view->SetScale(v.scale);
        view->SetX(v.x);
        view->SetY(v.y);
        view->ApplyChanges();
        rectangle(view.query<vtapi::IViewGraphics>(), v.w, v.h);
        bottomDimension(view.query<vtapi::IViewAnnotations>(), v.w, 12 / v.scale);
        if (!spec.tableValues.empty() && std::wstring(v.name) == L"Развертка") {
            auto table = view.query<vtapi::IViewAnnotations>()->GetTables()->AddNew(2, static_cast<int>(spec.tableValues.size()), 1, 8.0, 10.0);
            table->SetX(0);
            table->SetY(-60);
            auto grid = table.query<vtapi::ITableGrid>();
            for (size_t c = 0; c < spec.tableValues.size(); ++c) {
                grid->GetCell(0, static_cast<int>(c))->GetContent().query<vtapi::ITextBody>()->SetString(std::to_wstring(c + 1));
                grid->GetCell(1, static_cast<int>(c))->GetContent().query<vtapi::ITextBody>()->SetString(spec.tableValues[c]);
            }
            table->ApplyChanges();
        }
    }

    auto title = draft->GetSheets()->GetItem(0)->GetTitleBlock();
    title->GetCellText(3)->SetString(L"Сталь 20 ГОСТ 1050-2013");
    if (!spec.scaleCell.empty()) title->GetCellText(6)->SetString(spec.scaleCell);
    title->ApplyChanges();
    auto properties = draft->GetProperties();
    auto owner = draft.query<vtapi::IPropertyOwner>();
    for (int i = 0; i < properties->GetCount(); ++i)
        if (properties->GetItem(i)->GetId() == 5) owner->SetPropertyValue(properties->GetItem(i), vtapi::PropertyValue(spec.name), true);
    return doc;
}

Picture pictureOf(const SmartPtr<hostsim::SimDocument>& doc) {
    return parse(hostsim::drawingToSvg(*drawing_test::drawingOf(doc)));
}

// The title block's cells on A3 landscape: the name cell (1) and the scale cell (6).
constexpr Box kNameCell{415 - 185 + 65, 292 - 55 + 15, 415 - 185 + 135, 292 - 55 + 40};
constexpr Box kScaleCell{415 - 185 + 170, 292 - 55 + 20, 415, 292 - 55 + 35};

// The texts standing in a cell, top to bottom, joined by spaces.
std::string cellText(const Picture& picture, const Box& cell, double& largest) {
    std::vector<const Text*> in;
    for (const Text& t : picture.texts)
        if (t.x > cell.x0 && t.x < cell.x1 && t.y > cell.y0 && t.y < cell.y1) in.push_back(&t);
    std::sort(in.begin(), in.end(), [](const Text* a, const Text* b) { return a->y < b->y; });
    std::string joined;
    largest = 0;
    for (const Text* t : in) {
        joined += (joined.empty() ? "" : " ") + t->value;
        largest = std::max(largest, t->size * 0.7);
        EXPECT_GE(t->y - 0.75 * t->size, cell.y0) << t->value;
    }
    return joined;
}

TEST(PicturedSheet, TitleBlockShowsTheNameAndTheScale) {
    hostsim::SimApplication app;
    struct Case {
        SheetSpec spec;
        std::string scale;
    };
    const Case cases[] = {
        {{L"Труба", L"", {}}, "1:2"},  // the main view's scale
        {{L"Патрубок цилиндрический со срезом", L"", {}}, "1:2"},  // on more lines than one
        {{L"Труба", L"2:1", {}}, "2:1"},  // the library's own text stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(c.spec.name));
        const Picture picture = pictureOf(makeSheet(app, c.spec));
        double height = 0;
        EXPECT_EQ(cellText(picture, kNameCell, height), hostsim::toUtf8(c.spec.name));
        EXPECT_LE(height, 5.0 + 1e-3);
        EXPECT_GE(height, 2.5);
        EXPECT_EQ(cellText(picture, kScaleCell, height), c.scale);
    }
}

TEST(PicturedSheet, ViewCaptionsLieClearOfEveryLineAndText) {
    hostsim::SimApplication app;
    const Picture picture = pictureOf(makeSheet(app, {L"Труба", L"", {L"1253.52", L"-17.5", L"3766.77"}}));
    for (const char* caption : {"Главный вид", "Развертка", "Вид сверху"}) {
        SCOPED_TRACE(caption);
        const Text* t = picture.find(caption);
        ASSERT_TRUE(t);
        const Box box = boxOf(*t);
        EXPECT_GE(box.x0, 20);
        EXPECT_GE(box.y0, 5);
        for (const Stroke& s : picture.strokes)
            EXPECT_FALSE(crosses(s, box)) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
        for (const Text& other : picture.texts)
            if (&other != t && other.degrees == 0) {
                EXPECT_FALSE(overlap(boxOf(other), box)) << other.value;
            }
    }
    // The plan has no room above it inside the frame: its caption is under it.
    const Text* plan = picture.find("Вид сверху");
    ASSERT_TRUE(plan);
    EXPECT_GT(plan->y, 297 - 250);
}

// Values far wider than the standard 3.5 mm digits allow in 10 mm cells: the whole table takes one
// smaller height at which the widest value fits (digits 0.636 and points 0.318 of the font size).
TEST(PicturedSheet, TableValuesFitTheirCells) {
    hostsim::SimApplication app;
    const std::vector<std::wstring> values{L"1253.52", L"17.5", L"3766.77"};
    const Picture picture = pictureOf(makeSheet(app, {L"Труба", L"", values}));
    double size = -1;
    for (const std::wstring& value : values) {
        const Text* t = picture.find(hostsim::toUtf8(value));
        ASSERT_TRUE(t) << hostsim::toUtf8(value);
        double em = 0;
        for (wchar_t c : value) em += c == L'.' ? 0.318 : 0.636;
        EXPECT_LE(em * t->size, 10.0 - 1.0 + 1e-6) << hostsim::toUtf8(value);
        if (size < 0) size = t->size;
        EXPECT_EQ(t->size, size);
    }
    EXPECT_LT(size * 0.7, 3.5);
    EXPECT_GT(size * 0.7, 1.5);
    const Text* number = picture.find("2");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->size, size);
}

// One view on A3 landscape, scale 0.1, its origin at (200, 100) from the sheet's lower left: a
// point (x, y) of the view lies at (200 + x / 10, 197 - y / 10) on the picture.
struct FarCentreCase {
    const char* what;
    bool radius;  // a radius dimension, else an angle
    double cy;    // the centre or vertex, on the view's axis x = 0
    double r;
    std::optional<double> rayFrom;  // an angle's ray points, this far out from the vertex
    // Strokes the picture must hold, from-to on paper (an extension line, the jog's legs).
    std::vector<Stroke> strokes;
    bool jogged;
};

TEST(PicturedSheet, DimensionsFromACentreOffTheSheetStayInsideTheFrame) {
    hostsim::SimApplication app;
    const double a1 = 260, a2 = 280;
    auto at = [](double x, double y) { return std::pair{200 + x / 10, 197 - y / 10}; };
    auto polar = [&](double cy, double r, double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return at(r * std::cos(t), cy + r * std::sin(t));
    };
    auto stroke = [](std::pair<double, double> a, std::pair<double, double> b) {
        return Stroke{a.first, a.second, b.first, b.second};
    };
    const FarCentreCase cases[] = {
        // A slender cone's apex 300 mm above the sheet; the dimension's arc on the sheet.
        {"angle whose rays end on the arc", false, 5000, 4500, 4500, {}, false},
        {"angle whose measured lines stop short of the arc", false, 5000, 4500, 4000,
         {stroke(polar(5000, 4000, a1), polar(5000, 4520, a1)), stroke(polar(5000, 4000, a2), polar(5000, 4520, a2))},
         false},
        {"angle whose measured lines reach past the arc", false, 5000, 4500, 4800,
         {stroke(polar(5000, 4800, a1), polar(5000, 4480, a1)), stroke(polar(5000, 4800, a2), polar(5000, 4480, a2))},
         false},
        {"angle without ray points, its vertex on the sheet", false, 500, 400, std::nullopt,
         {stroke(at(0, 500), polar(500, 420, a1)), stroke(at(0, 500), polar(500, 420, a2))}, false},
        {"radius from a centre off the sheet", true, 5000, 4500, std::nullopt, {}, true},
        {"radius from a centre on the sheet", true, 900, 800, std::nullopt, {stroke(at(0, 900), at(0, 100))}, false},
    };
    for (const FarCentreCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = landscapeA3(app);
        auto view = addView(doc, 0.1, 200, 100);
        auto notes = view.query<vtapi::IViewAnnotations>();
        if (c.radius) {
            auto d = notes->GetRadiusDimensions()->AddNew();
            d->SetXc(0);
            d->SetYc(c.cy);
            d->SetRadius(c.r);
            d->SetAngle(270);
            d->ApplyChanges();
        } else {
            auto d = notes->GetAngularDimensions()->AddNew(10);
            d->SetXc(0);
            d->SetYc(c.cy);
            d->SetAngle1(a1);
            d->SetAngle2(a2);
            d->SetRadius(c.r);
            if (c.rayFrom) {
                const double t1 = a1 * std::numbers::pi / 180, t2 = a2 * std::numbers::pi / 180;
                d->SetX1(*c.rayFrom * std::cos(t1));
                d->SetY1(c.cy + *c.rayFrom * std::sin(t1));
                d->SetX2(*c.rayFrom * std::cos(t2));
                d->SetY2(c.cy + *c.rayFrom * std::sin(t2));
            }
            d->ApplyChanges();
        }
        const hostsim::SimDrawingDocument& drawing = *drawing_test::drawingOf(doc);
        const hostsim::PictureExtents extents = hostsim::pictureExtents(drawing);
        ASSERT_EQ(extents.objects.size(), 1u);
        const hostsim::PictureBox& box = extents.objects.front().box;
        EXPECT_GE(box.x0, extents.frame.x0);
        EXPECT_GE(box.y0, extents.frame.y0);
        EXPECT_LE(box.x1, extents.frame.x1);
        EXPECT_LE(box.y1, extents.frame.y1);

        const std::string svg = hostsim::drawingToSvg(drawing);
        const Picture picture = parse(svg);
        for (const Stroke& want : c.strokes) {
            const bool found = std::any_of(picture.strokes.begin(), picture.strokes.end(), [&](const Stroke& s) {
                return std::hypot(s.x1 - want.x1, s.y1 - want.y1) < 0.01 && std::hypot(s.x2 - want.x2, s.y2 - want.y2) < 0.01;
            });
            EXPECT_TRUE(found) << want.x1 << "," << want.y1 << " - " << want.x2 << "," << want.y2 << "\n" << svg;
        }
        // No other straight line above the title block: an angle's extension lines are the ones
        // listed, none where the measured lines end on the arc.
        if (!c.radius) {
            std::size_t above = 0;
            std::istringstream lines(svg);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("<line ", 0) != 0) continue;
                const Picture one = parse(line);
                if (std::max(one.strokes.front().y1, one.strokes.front().y2) < 297 - 5 - 55) ++above;
            }
            EXPECT_EQ(above, c.strokes.size());
        }
        if (c.radius) {
            const Text* value = nullptr;
            for (const Text& t : picture.texts)
                if (t.value.rfind("R", 0) == 0) value = &t;
            ASSERT_TRUE(value);
            EXPECT_EQ(value->value, fmt::format("R{}", static_cast<int>(c.r)));
            // A jogged line: the arrow's leg, a step aside at a right angle and a leg on towards
            // the centre, all within 40 mm of the arc on paper.
            const std::regex polyline(R"re(<polyline points="([^"]*)")re");
            std::smatch m;
            const bool hasPolyline = std::regex_search(svg, m, polyline);
            EXPECT_EQ(hasPolyline, c.jogged);
            if (hasPolyline) {
                std::istringstream points(m[1].str());
                std::vector<std::pair<double, double>> p;
                double x = 0, y = 0;
                char comma = 0;
                while (points >> x >> comma >> y) p.push_back({x, y});
                ASSERT_EQ(p.size(), 4u);
                const auto [ax, ay] = at(0, c.cy - c.r);
                EXPECT_NEAR(p[0].first, ax, 1e-3);
                EXPECT_NEAR(p[0].second, ay, 1e-3);
                const double ux = p[1].first - p[0].first, uy = p[1].second - p[0].second;
                const double vx = p[2].first - p[1].first, vy = p[2].second - p[1].second;
                EXPECT_NEAR(ux * vx + uy * vy, 0.0, 1e-6);
                EXPECT_NEAR((p[3].first - p[2].first) * uy - (p[3].second - p[2].second) * ux, 0.0, 1e-6);
                EXPECT_LT(std::hypot(p[3].first - ax, p[3].second - ay), 40.0);
            }
        }
    }
}

// The letters of a figure as the face draws them, in the figure's own turn: digits 0.636 of the
// font size wide, points 0.318, other signs 0.7; from the baseline up to 0.72 of the font size.
bool strokeCrossesFigure(const Stroke& s, const Text& t) {
    double w = 0;
    for (wchar_t ch : hostsim::fromUtf8(t.value)) w += (ch >= L'0' && ch <= L'9') ? 0.636 : ch == L'.' ? 0.318 : 0.7;
    w *= t.size;
    const double left = t.anchor == "middle" ? -w / 2 : t.anchor == "end" ? -w : 0.0;
    const double a = -t.degrees * std::numbers::pi / 180, c = std::cos(a), sn = std::sin(a);
    auto turned = [&](double x, double y) {
        return std::pair{(x - t.x) * c - (y - t.y) * sn, (x - t.x) * sn + (y - t.y) * c};
    };
    const auto [x1, y1] = turned(s.x1, s.y1);
    const auto [x2, y2] = turned(s.x2, s.y2);
    return crosses({x1, y1, x2, y2}, {left, -0.72 * t.size, left + w, 0.0});
}

struct FigureCase {
    const char* what;
    std::function<void(const SmartPtr<vtapi::IViewGraphics>&, const SmartPtr<vtapi::IViewAnnotations>&)> draw;
    std::vector<std::string> figures;
};

void circle(const SmartPtr<vtapi::IViewGraphics>& g, double r) {
    auto c = g->GetCircles()->AddNew();
    c->SetStyle(1);
    c->SetXc(0);
    c->SetYc(0);
    c->SetRadius(r);
    c->ApplyChanges();
}

void radius(const SmartPtr<vtapi::IViewAnnotations>& notes, double r, double angle, double yc = 0) {
    auto d = notes->GetRadiusDimensions()->AddNew();
    d->SetXc(0);
    d->SetYc(yc);
    d->SetRadius(r);
    d->SetAngle(angle);
    d->ApplyChanges();
}

void horizontalSize(const SmartPtr<vtapi::IViewAnnotations>& notes, double x1, double x2, double y) {
    auto d = notes->GetLineDimensions()->AddNew();
    d->SetOrientation(1);
    d->SetX1(x1);
    d->SetY1(0);
    d->SetX2(x2);
    d->SetY2(0);
    d->SetX3((x1 + x2) / 2);
    d->SetY3(y);
    d->ApplyChanges();
}

void verticalSize(const SmartPtr<vtapi::IViewAnnotations>& notes, double x, double y1, double y2) {
    auto d = notes->GetLineDimensions()->AddNew();
    d->SetOrientation(2);
    d->SetX1(x);
    d->SetY1(y1);
    d->SetX2(x);
    d->SetY2(y2);
    d->SetX3(x);
    d->SetY3((y1 + y2) / 2);
    d->ApplyChanges();
}

// A dimension's figure is crossed by no line of the picture: not by its own arc, its extension
// lines, the shape it measures nor the shape its line crosses on the way from a centre. One view
// at full size, its origin at (150, 197) on the picture.
TEST(PicturedSheet, FiguresOfDimensionsStandClearOfEveryLine) {
    hostsim::SimApplication app;
    const FigureCase cases[] = {
        {"reference angle opening downwards: the figure under its arc, the degree sign before the asterisk",
         [](auto&, auto& notes) {
             auto d = notes->GetAngularDimensions()->AddNew(10);
             d->SetXc(0);
             d->SetYc(100);
             d->SetAngle1(240);
             d->SetAngle2(300);
             d->SetRadius(80);
             d->ApplyChanges();
             d.template query<vtapi::IDimensionText>()->GetSuffix()->SetString(L"*");
             d->ApplyChanges();
         },
         {"60°*"}},
        {"angle too narrow to hold its figure between the lines it measures",
         [](auto& shapes, auto& notes) {
             segment(shapes, 0, 0, 60, 0);
             segment(shapes, 0, 0, 60 * std::cos(0.15), 60 * std::sin(0.15));
             auto d = notes->GetAngularDimensions()->AddNew(10);
             d->SetXc(0);
             d->SetYc(0);
             d->SetAngle1(0);
             d->SetAngle2(0.15 * 180 / std::numbers::pi);
             d->SetRadius(30);
             d->ApplyChanges();
         },
         {"8.59°"}},
        {"ordinates shorter than their figures, the pattern's length sized over them",
         [](auto& shapes, auto& notes) {
             segment(shapes, 0, 0, 100, 0);
             segment(shapes, 0, 10, 100, 12);
             for (double x : {20.0, 40.0, 60.0}) verticalSize(notes, x, 0, 10 + x / 50);
             horizontalSize(notes, 0, 100, 22);
         },
         {"10.4", "10.8", "11.2"}},
        {"radius of an outer circle whose line crosses an inner one half way",
         [](auto& shapes, auto& notes) {
             circle(shapes, 100);
             circle(shapes, 50);
             radius(notes, 100, 300);
         },
         {"R100"}},
        {"radius from a centre off the sheet under a size line drawn over its arc",
         [](auto&, auto& notes) {
             radius(notes, 350, 265, 400);
             auto d = notes->GetLineDimensions()->AddNew();
             d->SetOrientation(1);
             d->SetX1(-50);
             d->SetY1(40);
             d->SetX2(50);
             d->SetY2(40);
             d->SetX3(0);
             d->SetY3(60);
             d->ApplyChanges();
         },
         {"R350", "100"}},
        // A radius's figure kept clear of lines across its line (a pattern's edge, a size's line):
        // along it towards the centre, else out past the arc on the line drawn on, else on a shelf.
        {"radius whose figure by the arrow a line crosses",
         [](auto& shapes, auto& notes) {
             circle(shapes, 60);
             segment(shapes, -6, 55, 0.5, 55);
             radius(notes, 60, 90);
         },
         {"R60"}},
        {"radius crossed all along its line",
         [](auto& shapes, auto& notes) {
             circle(shapes, 60);
             for (double y = 4; y < 60; y += 6) segment(shapes, -6, y, 0.5, y);
             radius(notes, 60, 90);
         },
         {"R60"}},
        {"radius crossed all along its line and on past the arc",
         [](auto& shapes, auto& notes) {
             circle(shapes, 60);
             for (double y = 4; y < 80; y += 6) segment(shapes, -6, y, 0.5, y);
             radius(notes, 60, 90);
         },
         {"R60"}},
        {"radius too short to carry its figure",
         [](auto& shapes, auto& notes) {
             circle(shapes, 2);
             radius(notes, 2, 300);
         },
         {"R2"}},
        {"chain of sizes whose first is narrower than its figure",
         [](auto& shapes, auto& notes) {
             rectangle(shapes, 200, 50);
             horizontalSize(notes, 0, 12.34, -15);
             horizontalSize(notes, 12.34, 40, -15);
         },
         {"12.34", "27.66"}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = landscapeA3(app);
        auto view = addView(doc, 1, 150, 100);
        c.draw(view.query<vtapi::IViewGraphics>(), view.query<vtapi::IViewAnnotations>());
        const std::string svg = hostsim::drawingToSvg(*drawing_test::drawingOf(doc));
        const Picture picture = parse(svg);
        for (const std::string& figure : c.figures) {
            const Text* t = picture.find(figure);
            if (!t) {
                ADD_FAILURE() << "no figure " << figure << "\n" << svg;
                continue;
            }
            for (const Stroke& s : picture.strokes)
                EXPECT_FALSE(strokeCrossesFigure(s, *t))
                    << figure << " crossed by " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2 << "\n" << svg;
        }
        for (size_t i = 0; i + 1 < c.figures.size(); ++i) {
            const Text* a = picture.find(c.figures[i]);
            const Text* b = picture.find(c.figures[i + 1]);
            if (a && b && a->degrees == 0 && b->degrees == 0) {
                EXPECT_FALSE(overlap(boxOf(*a), boxOf(*b))) << a->value << " over " << b->value;
            }
        }
    }
}


// A short size whose figure finds no room past either end (a thin line runs over the whole row) stands
// on a shelf under it; the first shelf clear of the letters would lie 0.3 mm off an outline there, its
// line lost in the contour's ink: the shelf keeps half a millimetre of paper from that ink, and its
// figure is crossed by nothing. One view at full size, its origin at (150, 197) on the picture.
TEST(PicturedSheet, AFiguresShelfKeepsOffTheOutline) {
    hostsim::SimApplication app;
    auto doc = landscapeA3(app);
    auto view = addView(doc, 1, 150, 100);
    const auto shapes = view.query<vtapi::IViewGraphics>();
    rectangle(shapes, 200, 50);
    auto thin = shapes->GetLineSegments()->AddNew();
    thin->SetStyle(2);
    thin->SetX1(20), thin->SetY1(-13), thin->SetX2(190), thin->SetY2(-13);
    thin->ApplyChanges();
    constexpr double outlineY = 197 + 19.3;  // on the picture
    segment(shapes, 60, -19.3, 140, -19.3);
    horizontalSize(view.query<vtapi::IViewAnnotations>(), 100, 105, -15);

    const std::string svg = hostsim::drawingToSvg(*drawing_test::drawingOf(doc));
    const Picture picture = parse(svg);
    const Text* figure = picture.find("5");
    ASSERT_TRUE(figure) << svg;
    for (const Stroke& s : picture.strokes)
        EXPECT_FALSE(strokeCrossesFigure(s, *figure)) << "crossed by " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    // The leader and its shelf: a thin line of three points, the shelf from the second to the third.
    const std::regex leader(R"re(<polyline points="[-\d.]+,[-\d.]+ [-\d.]+,([-\d.]+) [-\d.]+,([-\d.]+) " stroke="black" fill="none" stroke-width="0.250")re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, leader)) << "no shelf\n" << svg;
    ASSERT_EQ(m[1].str(), m[2].str()) << "a level shelf";
    const double shelfY = std::stod(m[2]);
    EXPECT_GT(shelfY, 197 + 15.0) << "the shelf under its size";
    EXPECT_GE(std::abs(shelfY - outlineY), 0.25 + 0.125 + 0.5 - 1e-3) << svg;
}


// A cone's development at 1:15: two edges from the apex and the thick arc between them, its radius
// drawn from the apex at `radiusAt` degrees, an angle's arc `angleRadius` from the apex (none at 0).
void developedSector(const SmartPtr<vtapi::IViewGraphics>& g, const SmartPtr<vtapi::IViewAnnotations>& notes,
                     double radiusAt, double angleRadius) {
    constexpr double r = 539.77, from = 203.15, to = 336.85;
    auto polar = [](double d, double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return std::pair{d * std::cos(t), d * std::sin(t)};
    };
    for (double edge : {from, to}) {
        const auto [x, y] = polar(r, edge);
        segment(g, 0, 0, x, y);
    }
    auto arc = g->GetArcs()->AddNew();
    arc->SetStyle(1);
    arc->SetXc(0), arc->SetYc(0), arc->SetRadius(r);
    arc->SetX1(polar(r, from).first), arc->SetY1(polar(r, from).second);
    arc->SetX2(polar(r, to).first), arc->SetY2(polar(r, to).second);
    arc->SetDirection(1);
    arc->ApplyChanges();
    if (angleRadius > 0) {
        auto angle = notes->GetAngularDimensions()->AddNew(10);
        angle->SetXc(0), angle->SetYc(0), angle->SetAngle1(from), angle->SetAngle2(to), angle->SetRadius(angleRadius);
        angle->ApplyChanges();
    }
    radius(notes, r, radiusAt);
}

// A radius's figure along a steep line beside the pattern's edge: the upright box around the turned
// figure reaches over the edge, the letters themselves stand millimetres clear of it. The figure
// stays on its line by the arrow, between the arc and the apex, and no line crosses its letters.
TEST(PicturedSheet, ARadiusFigureBesideAnEdgeStaysOnItsLine) {
    hostsim::SimApplication app;
    auto doc = landscapeA3(app);
    auto view = addView(doc, 1.0 / 15, 200, 150);
    developedSector(view.query<vtapi::IViewGraphics>(), view.query<vtapi::IViewAnnotations>(), 236.57, 764.77);
    const std::string svg = hostsim::drawingToSvg(*drawing_test::drawingOf(doc));
    const Picture picture = parse(svg);
    const Text* figure = picture.find("R539.77");
    ASSERT_TRUE(figure) << svg;
    // The line on the picture, from the apex at (200, 297 - 150) to the arrow on the arc.
    const double t = 236.57 * std::numbers::pi / 180, length = 539.77 / 15;
    const double ax = 200, ay = 147, ux = std::cos(t), uy = -std::sin(t);
    const double along = (figure->x - ax) * ux + (figure->y - ay) * uy;
    const double off = std::abs((figure->x - ax) * uy - (figure->y - ay) * ux);
    EXPECT_GT(along, length / 2) << "by the arrow, not half way to the apex\n" << svg;
    EXPECT_LT(along, length) << "inside the arc\n" << svg;
    EXPECT_NEAR(off, 1.0, 1e-3) << "a millimetre off its line\n" << svg;
    EXPECT_NEAR(std::remainder(figure->degrees - std::atan2(uy, ux) * 180 / std::numbers::pi, 180.0), 0.0, 1e-3)
        << "turned along its line";
    for (const Stroke& s : picture.strokes)
        EXPECT_FALSE(strokeCrossesFigure(s, *figure)) << "crossed by " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
}

// A radius's figure with no clear place by its arrow: never carried past another contour its line
// crosses on the way to the centre, where it would read as that edge's size (a pattern's inner
// curve), and never left over another text where no place is clear (a point's number by the arrow,
// thin lines across every place and every shelf): there it goes where only thin lines cross it.
// One view at full size, its origin at (150, 197) on the picture.
TEST(PicturedSheet, ARadiusFigureKeepsToItsArcAndOffOtherTexts) {
    struct Case {
        const char* what;
        std::function<void(const SmartPtr<vtapi::IViewGraphics>&)> draw;
        double r, innerContour;  // the inner contour's radius, 0 for none
        bool thinLinesCross;
    };
    auto thin = [](const SmartPtr<vtapi::IViewGraphics>& g, double x1, double y1, double x2, double y2) {
        auto s = g->GetLineSegments()->AddNew();
        s->SetStyle(2);
        s->SetX1(x1), s->SetY1(y1), s->SetX2(x2), s->SetY2(y2);
        s->ApplyChanges();
    };
    const Case cases[] = {
        {"an inner contour 10 mm inside the arc",
         [](const auto& g) {
             circle(g, 100);
             circle(g, 90);
         },
         100, 90, false},
        {"a number where the figure first stands, thin lines 4 mm apart over the whole sheet",
         [&](const auto& g) {
             circle(g, 60);
             for (double y = -94; y < 192; y += 4) thin(g, -128, y, 263, y);
             auto label = g->GetLabels()->AddNew();
             label->SetX(-4.5), label->SetY(48);
             auto piece = label.template query<vtapi::ITextBody>()->AddLine()->AddItem();
             piece.template query<vtapi::ITextPieceFont>()->SetHeight(3.5);
             piece->SetString(L"10");
             piece->ApplyChanges();
             label->ApplyChanges();
         },
         60, 0, true},
    };
    hostsim::SimApplication app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = landscapeA3(app);
        auto view = addView(doc, 1, 150, 100);
        c.draw(view.query<vtapi::IViewGraphics>());
        radius(view.query<vtapi::IViewAnnotations>(), c.r, c.innerContour > 0 ? 300 : 90);
        const std::string svg = hostsim::drawingToSvg(*drawing_test::drawingOf(doc));
        const Picture picture = parse(svg);
        const Text* figure = picture.find(fmt::format("R{}", c.r));
        ASSERT_TRUE(figure) << svg;
        for (const Text& other : picture.texts) {
            if (&other == figure || other.y > 240) continue;  // the title block's cells stand lower
            EXPECT_FALSE(overlap(boxOf(*figure), boxOf(other))) << "over \"" << other.value << "\"\n" << svg;
        }
        // Every corner of its letters, turned as they stand, on the arc's side of the inner contour
        // (the centre at (150, 197)).
        const Box letters = boxOf(*figure);
        const double t = figure->degrees * std::numbers::pi / 180, cs = std::cos(t), sn = std::sin(t);
        for (double u : {letters.x0 - figure->x, letters.x1 - figure->x})
            for (double v : {letters.y0 - figure->y, letters.y1 - figure->y}) {
                const double x = figure->x + u * cs - v * sn, y = figure->y + u * sn + v * cs;
                EXPECT_GT(std::hypot(x - 150, y - 197), c.innerContour) << svg;
            }
        if (c.thinLinesCross) continue;
        for (const Stroke& s : picture.strokes)
            EXPECT_FALSE(strokeCrossesFigure(s, *figure)) << "crossed by " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
}

// A figure reads from the bottom of the sheet or from its right, as a drafter writes it: along a
// vertical size it runs upwards and stands left of its line, along a sloping one it never reads
// upside down, whichever way round the size's points were given. One view at full size, the
// sheet's y running up in the view and down in the picture.
TEST(PicturedSheet, FiguresReadFromTheBottomOrTheRightOfTheSheet) {
    hostsim::SimApplication app;
    auto aligned = [](const SmartPtr<vtapi::IViewAnnotations>& notes, double x1, double y1, double x2, double y2) {
        auto d = notes->GetLineDimensions()->AddNew();
        d->SetOrientation(0);
        d->SetX1(x1);
        d->SetY1(y1);
        d->SetX2(x2);
        d->SetY2(y2);
        d->SetX3(x2 + 20);
        d->SetY3(y2);
        d->ApplyChanges();
    };
    struct Case {
        const char* what;
        std::function<void(const SmartPtr<vtapi::IViewAnnotations>&)> draw;
        std::string figure;
        double degrees;      // the turn the figure takes in the picture
        double lineX = NAN;  // a vertical size's line: the figure stands left of it
    };
    const Case cases[] = {
        {"vertical size, points from the bottom up", [](auto& notes) { verticalSize(notes, 80, 0, 60); }, "60", -90, 80},
        {"vertical size, points from the top down", [](auto& notes) { verticalSize(notes, 80, 60, 0); }, "60", -90, 80},
        {"vertical size left of the shape", [](auto& notes) { verticalSize(notes, -40, 10, 55); }, "45", -90, -40},
        {"size sloping up to the right", [&](auto& notes) { aligned(notes, 0, 0, 30, 40); }, "50", -53.13},
        {"the same size, its points the other way round", [&](auto& notes) { aligned(notes, 30, 40, 0, 0); }, "50", -53.13},
        {"size sloping up to the left", [&](auto& notes) { aligned(notes, 0, 0, -30, 40); }, "50", 53.13},
        {"the same size, its points the other way round", [&](auto& notes) { aligned(notes, -30, 40, 0, 0); }, "50", 53.13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = landscapeA3(app);
        auto view = addView(doc, 1, 150, 100);
        c.draw(view.query<vtapi::IViewAnnotations>());
        const std::string svg = hostsim::drawingToSvg(*drawing_test::drawingOf(doc));
        const Picture picture = parse(svg);
        const Text* t = picture.find(c.figure);
        ASSERT_NE(t, nullptr) << svg;
        EXPECT_NEAR(t->degrees, c.degrees, 0.01) << svg;
        if (!std::isnan(c.lineX)) {
            EXPECT_LT(t->x, 150 + c.lineX) << svg;
        }
    }
}

// Every coordinate on the picture is its exact decimal rounded to a thousandth of a millimetre:
// next to a half thousandth (where a product by a thousand would round the wrong way), negative
// ones that round to zero, every length of whole part, and past the range counted in whole
// numbers.
TEST(PicturedSheet, CoordinatesAreTheirExactDecimalsToAThousandth) {
    const double xs[] = {0.0005, 1.0005, 2.0005, -0.0004, -0.0006, 0.9995, 123.4565, 12.3456, 99.9999, 7.0, 10.0,
                         100.0, 1e-9, 999999.9995, 1234567.0625, 123456789.0005, 987654321.125, -99999999.875,
                         1e9 + 0.25, 2e9 + 0.0005, -4e9 - 0.0625};
    hostsim::SimApplication app;
    auto doc = landscapeA3(app);
    auto view = addView(doc, 1, 0, 0);
    for (double x : xs) segment(view.query<vtapi::IViewGraphics>(), x, 0, x, 5);
    const std::string svg = hostsim::drawingToSvg(*drawing_test::drawingOf(doc));
    for (double x : xs) {
        const std::string drawn = fmt::format("\"{:.3f},297.000 ", x);
        EXPECT_NE(svg.find(drawn), std::string::npos) << drawn;
    }
}

// A curve is pictured within a hundredth of a millimetre on paper of its exact shape, however
// dense its points or sharp its bends and at whatever scale: the picture's polyline is checked
// against the exact curve walked in steps of a tenth of a millimetre on paper, both ways (the
// largest gap lies mid-chord, millimetres long, where such steps find it).
TEST(PicturedSheet, CurvesStayWithinAHundredthOfAMillimetreOfTheirExactShape) {
    struct Case {
        const char* what;
        double scale;
        std::vector<double> points;  // x0, y0, x1, y1, ... in the view
        bool closed;
    };
    std::vector<double> edge, clustered;
    for (int i = 0; i < 1000; ++i) {  // a pipe cut at 45°, developed: a thousand points on 1665 mm
        const double t = i / 999.0;
        edge.insert(edge.end(), {1665.0 * t, 265.0 + 265.0 * std::cos(2 * std::numbers::pi * t)});
    }
    for (int i = 0; i < 400; ++i) {  // steps from a micrometre to a millimetre
        const double x = 100.0 * std::pow(i / 399.0, 3);
        clustered.insert(clustered.end(), {x, x * x / 50.0});
    }
    const Case cases[] = {
        {"a development edge of a thousand points at 1:10", 0.1, edge, false},
        {"points crowded at one end, far apart at the other", 1, clustered, false},
        {"a zigzag of five points at 4:1", 4, {0, 0, 10, 30, 20, 0, 30, 30, 40, 0}, false},
        {"a closed ring of eight points at 2:1", 2, {40, 0, 28, 11, 0, 15, -28, 11, -40, 0, -28, -11, 0, -15, 28, -11}, true},
    };
    hostsim::SimApplication app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = landscapeA3(app);
        const double ox = 150, oy = 100, sheetHeight = 297;
        auto view = addView(doc, c.scale, ox, oy);
        auto curve = view.query<vtapi::IViewGraphics>()->GetPointCurves()->AddNew();
        curve->SetClosed(c.closed ? 1 : 0);
        curve->SetStyle(1);
        curve->SetPoints(0, c.points);
        curve->ApplyChanges();
        auto* drawing = drawing_test::drawingOf(doc);
        const std::string svg = hostsim::drawingToSvg(*drawing);
        const std::string mark = "<polyline points=\"";
        const size_t from = svg.find(mark);
        ASSERT_NE(from, std::string::npos) << svg;
        std::vector<vtapi::Point2D> drawn;
        std::istringstream numbers(svg.substr(from + mark.size(), svg.find('"', from + mark.size()) - from - mark.size()));
        double x = 0, y = 0;
        char comma = 0;
        while (numbers >> x >> comma >> y) drawn.push_back({x, y});
        ASSERT_GE(drawn.size(), 2u);

        const vtapi::SmartPtr<vtapi::ICurve2D> exact = drawing->views.back()->items.back()->curve();
        auto onPaper = [&](vtapi::Point2D p) { return vtapi::Point2D{ox + c.scale * p.x, sheetHeight - (oy + c.scale * p.y)}; };
        const double step = 0.1 / c.scale;
        const int steps = static_cast<int>(std::ceil(exact->GetLength() / step));
        std::vector<vtapi::Point2D> walked{onPaper({c.points[0], c.points[1]})};
        for (vtapi::Point2D p{c.points[0], c.points[1]}; static_cast<int>(walked.size()) <= steps;) {
            exact->MovePointAlong(p.x, p.y, 1, 1, step);
            walked.push_back(onPaper(p));
        }
        // The farthest any point of one polyline lies from the other. Both run along the curve, so
        // the nearest piece is looked for from the last one found on, until the pieces lead away,
        // and everywhere when that finds nothing near enough.
        auto farthest = [](const std::vector<vtapi::Point2D>& from, const std::vector<vtapi::Point2D>& to) {
            auto distance = [&](const vtapi::Point2D& p, size_t i) {
                const double dx = to[i].x - to[i - 1].x, dy = to[i].y - to[i - 1].y, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((p.x - to[i - 1].x) * dx + (p.y - to[i - 1].y) * dy) / len2, 0.0, 1.0) : 0.0;
                return std::hypot(p.x - to[i - 1].x - t * dx, p.y - to[i - 1].y - t * dy);
            };
            double worst = 0;
            size_t last = 1;
            for (const vtapi::Point2D& p : from) {
                double nearest = 1e300;
                size_t at = last;
                for (size_t i = last; i < to.size() && std::hypot(to[i - 1].x - p.x, to[i - 1].y - p.y) < nearest + 1.0; ++i)
                    if (const double d = distance(p, i); d < nearest) nearest = d, at = i;
                if (nearest > 0.0107)
                    for (size_t i = 1; i < to.size(); ++i)
                        if (const double d = distance(p, i); d < nearest) nearest = d, at = i;
                worst = std::max(worst, nearest);
                last = at;
            }
            return worst;
        };
        // The tolerance, and the rounding of the picture's coordinates to a thousandth.
        EXPECT_LE(farthest(walked, drawn), 0.0107);
        EXPECT_LE(farthest(drawn, walked), 0.0107);
    }
}

}  // namespace
