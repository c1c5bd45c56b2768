// Chains, auxiliary lines and coordinate tables along the cut curves of a development.
#include "drawings/CurveDimensioning.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

namespace drawing {

// The same position means different modes in different lists: 1 is From_auxiliary_line in full,
// Table in noAux and Not_dim in tableOnly. Reordering a list would therefore change what stored
// positions select.
CurveDimensionMode modeAt(DimModeList list, int position) {
    using M = CurveDimensionMode;
    static const std::vector<M> full{M::Between_contour_lines, M::From_auxiliary_line, M::Table, M::Not_dim};
    static const std::vector<M> noAux{M::Between_contour_lines, M::Table, M::Not_dim};
    static const std::vector<M> tableOnly{M::Table, M::Not_dim};
    const std::vector<M>& items = list == DimModeList::Full ? full : list == DimModeList::NoAuxLine ? noAux : tableOnly;
    if (position < 0 || position >= static_cast<int>(items.size())) return M::None;
    return items[static_cast<size_t>(position)];
}

// A length of 1000 in 3 parts gives 333.33. The c < 1 case is answered first, so there is no
// division by zero.
double chainStep(double developedLength, int c) { return c < 1 ? 0.0 : round2(developedLength / c); }

std::vector<double> chainAbscissas(double developedLength, int c) {
    // The rounded step can run the last few positions past the seam edge, where there is no curve.
    const double step = chainStep(developedLength, c);
    std::vector<double> xs;
    for (int k = 1; k < c; ++k) {
        const double x = k * step;
        // With length 10 and c = 60 the step 0.1667 is written as 0.17, and position 59 would fall
        // at 10.03; the list ends with 58 at 9.86. Positions grow with k, so the first one past
        // the end stops the loop. One exactly at the end is kept.
        if (x > developedLength) break;
        xs.push_back(x);
    }
    return xs;
}

// Unlike the chain, no check against the end is needed: the last position is (c - 1) / c of the
// length. For 1000 and c = 3 the values are 333.333... and 666.666..., rounded only when written
// to a cell. Below c = 2 the loop does not run, so c = 0 is never divided by.
std::vector<double> tableAbscissas(double developedLength, int c) {
    std::vector<double> xs;
    for (int k = 1; k < c; ++k) xs.push_back(k * (developedLength / c));
    return xs;
}

std::optional<Point2D> DevelopmentEdge::at(const View& v, double x) const {
    // A straight edge answers for any x, even beyond its ends; only a curve can give no point.
    if (!curved()) return Point2D{x, first.y};
    return crossingWithLine(v, curve, {x, 0.0}, 90.0);
}

namespace {

using Style = CurveDimensionStyle;

void placeVertical(const View& v, Point2D a, Point2D b, Point2D pos, const DimOptions& options) {
    LinearDimension d;
    d.orientation = 2;
    d.first = a;
    d.second = b;
    d.position = pos;
    d.suffix = L"*";
    d.options = options;
    placeLinearDimension(v, d);
}

void placeEdgeHeight(const View& v, const DevelopmentEdge& upper, const DevelopmentEdge& lower, const Style& st) {
    const Point2D pos{-v.paper(15), (upper.first.y - lower.first.y) / 2.0};
    // Swapping the ends leaves the dimension line where it is; only the order of the two points
    // differs.
    if (st.edgeHeightUpperFirst)
        placeVertical(v, upper.first, lower.first, pos, st.edgeHeight);
    else
        placeVertical(v, lower.first, upper.first, pos, st.edgeHeight);
}

// The value is written as text and not measured, so it shows the rounded step that the chain uses.
// Position comes from the larger and smaller x, so callers may pass the ends in either order.
void placeStep(const View& v, Point2D a, Point2D b, double step, const DimOptions& options) {
    LinearDimension d;
    d.orientation = 1;
    d.first = a;
    d.second = b;
    d.position = {(std::max(a.x, b.x) - std::min(a.x, b.x)) / 2.0, -v.paper(15)};
    d.valueAsText = true;
    d.valueText = num(step);
    d.suffix = L"*";
    d.options = options;
    placeLinearDimension(v, d);
}

// The chain written as count x step = total, so the three figures agree with each other.
void placeTotal(const View& v, const DevelopmentEdge& lower, int c, double step, const Style& st) {
    // For a length of 1000 and c = 3 this writes 3x333.33=999.99, not 1000: the total follows the
    // rounded step. It stands at 30 paper mm, below the step dimension at 15.
    LinearDimension d;
    d.orientation = 1;
    d.first = lower.first;
    d.second = lower.last;
    d.position = {(lower.last.x - lower.first.x) / 2.0, -v.paper(30)};
    d.valueAsText = true;
    d.prefix = fmt::format(L"{}x{}=", c, step);
    d.valueText = num(round2(step * c));
    d.suffix = L"*";
    d.options = st.total;
    placeLinearDimension(v, d);
}

// Measured between the edge's ends, not written as text. It uses the same 15 mm level as
// placeStep, which works because no mode draws both.
void placeLength(const View& v, const DevelopmentEdge& lower, const Style& st) {
    LinearDimension d;
    d.orientation = 1;
    d.first = lower.first;
    d.second = lower.last;
    d.position = {(lower.last.x - lower.first.x) / 2.0, -v.paper(15)};
    d.suffix = L"*";
    d.applyBeforeOptions = st.lengthApplyBeforeOptions;
    d.options = st.length;
    placeLinearDimension(v, d);
}

}  // namespace

void placeLabel(const View& v, Point2D at, const std::wstring& text) {
    auto label = v.graphics->GetLabels()->AddNew();
    label->SetOption(1);
    label->SetX(at.x);
    label->SetY(at.y);
    auto piece = label.query<vtapi::ITextBody>()->AddLine()->AddItem();
    piece.query<vtapi::ITextPieceFont>()->SetHeight(3.5);
    piece->SetString(text);
    piece->ApplyChanges();
    label->ApplyChanges();
}

void placePoint(const View& v, Point2D at) {
    auto point = v.graphics->GetPoints()->AddNew();
    point->SetStyle(Contour);
    point->SetX(at.x);
    point->SetY(at.y);
    point->ApplyChanges();
}

// The point, the leader and the letter are three separate objects, so an arrow that must not mark
// its anchor cannot be made with this function.
void placeArrow(const View& v, Point2D anchor, Point2D tip, Point2D labelAt, const std::wstring& letter) {
    placePoint(v, anchor);
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(2);
    leader.query<vtapi::ILeaderText>()->SetShelfDirection(0);
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(anchor.x);
    branches->SetY(anchor.y);
    branches->AddBranch(-1, tip.x, tip.y);
    leader->ApplyChanges();
    placeLabel(v, labelAt, letter);
}

// Only the text is set here. coordinateTables calls ApplyChanges on the table once its cells are
// filled.
void setCell(SmartPtr<vtapi::ITableShape> table, int row, int column, const std::wstring& text) {
    table.query<vtapi::ITableGrid>()->GetCell(row, column)->GetContent().query<vtapi::ITextBody>()->SetString(text);
}

namespace {

void betweenContourLines(const View& v, int c, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                         const Style& st) {
    const double step = chainStep(lower.last.x, c);
    placeEdgeHeight(v, upper, lower, st);
    for (double x : chainAbscissas(lower.last.x, c)) {
        const auto up = upper.at(v, x);
        const auto low = lower.at(v, x);
        // A height needs both ends, so a position that either edge does not reach is left out and
        // the chain goes on.
        if (!up || !low) continue;
        placeVertical(v, *up, *low, {low->x, (up->y - low->y) / 2.0}, st.curvePoint);
    }
    // The step is shown once, at the first division, and is left out if the lower edge has no
    // point there.
    if (const auto p1 = lower.at(v, step)) placeStep(v, *p1, lower.first, step, st.step);
    placeTotal(v, lower, c, step, st);
}

void fromAuxiliaryLine(const View& v, int c, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                       const Style& st) {
    const double step = chainStep(lower.last.x, c);
    placeEdgeHeight(v, upper, lower, st);
    // Only a curved edge gets an auxiliary line; a straight one gets neither the line nor the
    // heights below. The heights start at the level of first.y, so the line shows their base when
    // first and last are level.
    if (upper.curved()) drawSegment(v, upper.first, upper.last, Thin);
    if (lower.curved()) drawSegment(v, lower.first, lower.last, Thin);
    for (double x : chainAbscissas(lower.last.x, c)) {
        if (upper.curved())
            if (const auto up = upper.at(v, x))
                placeVertical(v, {x, upper.first.y}, *up, {x, (up->y - upper.first.y) / 2.0}, st.auxiliaryPoint);
        if (lower.curved())
            if (const auto low = lower.at(v, x))
                placeVertical(v, {x, lower.first.y}, *low, {x, (lower.first.y - low->y) / 2.0}, st.auxiliaryPoint);
    }
    // The first choice needs no point on the lower edge and so is always drawn. The other two are
    // skipped when the edge has no point at step, and differ only in the order of the ends.
    switch (st.auxiliaryStepFrom) {
    case Style::AuxStepFrom::AuxLineHeight:
        placeStep(v, {step, upper.first.y}, lower.first, step, st.auxiliaryStep);
        break;
    case Style::AuxStepFrom::LowerEdge:
        if (const auto p1 = lower.at(v, step)) placeStep(v, *p1, lower.first, step, st.auxiliaryStep);
        break;
    case Style::AuxStepFrom::LowerEdgeReversed:
        if (const auto p1 = lower.at(v, step)) placeStep(v, lower.first, *p1, step, st.auxiliaryStep);
        break;
    }
    placeTotal(v, lower, c, step, st);
}

void coordinateTables(const View& v, int c, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                      const std::vector<CurveTable>& tables, const Style& st) {
    const double xn = lower.last.x;
    // A table wider than the development on paper starts left of it, clear of the y arrows.
    const double tableX = xn * v.m > 17.0 * c ? 0.0 : -v.paper(st.tableLeft);
    std::vector<SmartPtr<vtapi::ITableShape>> shapes;
    for (const CurveTable& t : tables) {
        // One heading column and c - 1 points make c columns; the lower limit of 1 keeps the
        // heading when c is 0.
        auto table = v.annotations->GetTables()->AddNew(3, std::max(c, 1), 1, 10.0, 17.0);
        table->SetX(tableX);
        table->SetY(-v.paper(t.down));
        setCell(table, 0, 0, tr(L"№"));
        setCell(table, 1, 0, tr(L"x, мм"));
        setCell(table, 2, 0, tr(t.header));
        table->ApplyChanges();
        // shapes runs parallel to tables: index j below picks both.
        shapes.push_back(table);
    }
    const std::vector<double> xs = tableAbscissas(xn, c);
    for (size_t i = 0; i < xs.size(); ++i) {
        // k is the division and also its column, column 0 being the headings.
        const int k = static_cast<int>(i) + 1;
        for (size_t j = 0; j < tables.size(); ++j) {
            const CurveTable& t = tables[j];
            const auto p = t.edge->at(v, xs[i]);
            // A missing point leaves its column blank and its number unused, so later points keep
            // their numbers. t.edge is used without a check and must be set.
            if (!p) continue;
            // With firstNumber = 5 the third division gets number 7, so a second table can carry
            // on from the first.
            const int number = t.firstNumber + k - 1;
            placePoint(v, *p);
            placeLabel(v, {p->x, p->y + v.paper(t.labelOffset)}, fmt::format(L"{}", number));
            setCell(shapes[j], 0, k, fmt::format(L"{}", number));
            setCell(shapes[j], 1, k, num(round2(xs[i])));
            // With reference 200 and sign -1, a point at y = 150 is written as 50, counted
            // downwards.
            setCell(shapes[j], 2, k, num(round2(t.sign * (p->y - t.reference))));
        }
    }
    // A second apply, for the cells filled since the headings were applied.
    for (auto& table : shapes) table->ApplyChanges();
    placeEdgeHeight(v, upper, lower, st);
    placeLength(v, lower, st);

    const double down = st.xArrowDown;
    placeArrow(v, {0.0, -v.paper(down)}, {v.paper(12), -v.paper(down)}, {v.paper(15), -v.paper(down + 1.25)}, L"x");
    for (const CurveTable& t : tables) {
        // The arrow points the way this table's values grow, with its letter beyond the tip.
        const bool up = t.sign > 0;
        const Point2D anchor{-v.paper(5), t.reference};
        const Point2D tip{anchor.x, t.reference + (up ? v.paper(12) : -v.paper(12))};
        const Point2D labelAt{anchor.x, t.reference + (up ? v.paper(15) : -v.paper(17))};
        placeArrow(v, anchor, tip, labelAt, t.arrowLetter);
    }
}

}  // namespace

// lower.last.x serves as the developed length in the chain and table modes, so the lower edge must
// start at x = 0. The tables are read only in Table mode, and c has no effect in Not_dim.
void dimensionDevelopment(const View& v, CurveDimensionMode mode, int c, const DevelopmentEdge& upper,
                          const DevelopmentEdge& lower, const std::vector<CurveTable>& tables,
                          const CurveDimensionStyle& style) {
    switch (mode) {
    case CurveDimensionMode::Between_contour_lines: betweenContourLines(v, c, upper, lower, style); break;
    case CurveDimensionMode::From_auxiliary_line: fromAuxiliaryLine(v, c, upper, lower, style); break;
    case CurveDimensionMode::Table: coordinateTables(v, c, upper, lower, tables, style); break;
    case CurveDimensionMode::Not_dim: placeLength(v, lower, style); break;
    case CurveDimensionMode::None: break;
    }
}

}  // namespace drawing
