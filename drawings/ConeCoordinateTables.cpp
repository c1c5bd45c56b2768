// Coordinate tables of the cones' developed edges.
#include "drawings/ConeCoordinateTables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawings/CurveDimensioning.h"

namespace drawing {

std::wstring tableValue(double value) { return num(round2(value)); }

namespace {

// A letter of 3.5 mm at a place given by its baseline's start, in paper mm from the origin (y up):
// about 3 mm a character, 4 mm over the baseline and 1.2 mm under it.
struct LetterBox {
    double x0, y0, x1, y1;
    bool crosses(Point2D a, Point2D b) const {
        constexpr double clear = 0.3;
        const double lo[2] = {x0 - clear, y0 - clear}, hi[2] = {x1 + clear, y1 + clear};
        const double o[2] = {a.x, a.y}, d[2] = {b.x - a.x, b.y - a.y};
        double t0 = 0.0, t1 = 1.0;
        for (int k = 0; k < 2; ++k) {
            if (std::abs(d[k]) < 1e-12) {
                if (o[k] < lo[k] || o[k] > hi[k]) return false;
                continue;
            }
            double ta = (lo[k] - o[k]) / d[k], tb = (hi[k] - o[k]) / d[k];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta), t1 = std::min(t1, tb);
            if (t0 > t1) return false;
        }
        return true;
    }
    // Letters 1 mm apart at least, so that "x1" and a point's "1" never read as one.
    bool meets(const LetterBox& o) const {
        constexpr double apart = 1.0;
        return x0 < o.x1 + apart && o.x0 < x1 + apart && y0 < o.y1 + apart && o.y0 < y1 + apart;
    }
};
LetterBox letterAt(Point2D at, const std::wstring& letter) {
    return {at.x, at.y - 1.2, at.x + 3.0 * static_cast<double>(letter.size()), at.y + 4.0};
}

// The first of the places (paper mm from the origin) where the letter stays clear of the lines;
// the first place when none does.
Point2D clearPlace(const std::vector<Point2D>& places, const std::wstring& letter,
                   const std::vector<std::pair<Point2D, Point2D>>& lines, const std::vector<LetterBox>& letters) {
    for (const Point2D& at : places) {
        const LetterBox box = letterAt(at, letter);
        const bool clear = std::none_of(lines.begin(), lines.end(), [&](const auto& l) { return box.crosses(l.first, l.second); }) &&
                           std::none_of(letters.begin(), letters.end(), [&](const LetterBox& o) { return box.meets(o); });
        if (clear) return at;
    }
    return places.front();
}

}  // namespace

void placeTableOrigin(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis, bool yUp,
                      vtapi::ICurve2D* edge, const std::vector<std::pair<Point2D, std::wstring>>& numbers) {
    const double up = yUp ? 1.0 : -1.0;
    // The x letter stands beyond its arrow on the arrow's line; where the edge leaving the origin
    // runs there (its first 40 mm, in paper mm from the origin), over it or under it.
    std::vector<std::pair<Point2D, Point2D>> lines{{{0, 0}, {12, 0}}};
    if (edge) {
        Point2D p = o, last{0, 0};
        const double length = edge->GetLength() * v.m;
        for (double along = 0.5; along <= std::min(40.0, length); along += 0.5) {
            edge->MovePointAlong(p.x, p.y, 1, 1, v.paper(0.5));
            const Point2D here{(p.x - o.x) * v.m, (p.y - o.y) * v.m};
            lines.push_back({last, here});
            last = here;
        }
    }
    // Nor on the points' numbers near it; failing all three, under the arrow by the origin, or over it.
    std::vector<LetterBox> taken;
    for (const auto& [at, number] : numbers) taken.push_back(letterAt({(at.x - o.x) * v.m, (at.y - o.y) * v.m}, number));
    const Point2D xAt = clearPlace({{15, -1.25}, {15, 1.0}, {15, -5.5}, {2, -5.5}, {2, 2.0}}, xAxis, lines, taken);
    auto inView = [&](Point2D at) { return Point2D{o.x + v.paper(at.x), o.y + v.paper(at.y)}; };

    // The x arrow marks the origin's point with it; the y arrow is its leader and letter only.
    // A letter kept at the first place is given as before, from the same figures.
    placeArrow(v, o, {o.x + v.paper(12), o.y},
               xAt.x == 15 && xAt.y == -1.25 ? Point2D{o.x + v.paper(15), o.y - v.paper(1.25)} : inView(xAt), xAxis);
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(2);
    leader.query<vtapi::ILeaderText>()->SetShelfDirection(0);
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(o.x);
    branches->SetY(o.y);
    branches->AddBranch(-1, o.x, o.y + up * v.paper(12));
    leader->ApplyChanges();
    placeLabel(v, {o.x, o.y + up * v.paper(yUp ? 15 : 17)}, yAxis);
}

Point2D wantedTableCorner(double m, int countDims, double developmentWidth, double down) {
    return {developmentWidth * m > 17.0 * countDims ? 0.0 : -35.0 / m, -down / m};
}

std::vector<std::optional<Point2D>> equalArcDivisions(const TableCurve& curve, int N) {
    // The edge's far end is the seam, not a division.
    std::vector<std::optional<Point2D>> points;
    if (N < 2) return points;
    const double step = curve.curve->GetLength() / N;
    Point2D p = curve.origin;
    for (int k = 1; k < N; ++k) {
        curve.curve->MovePointAlong(p.x, p.y, 1, 1, step);
        points.push_back(p);
    }
    return points;
}

void drawCoordinateTables(const View& dev, int idxDimMethod, int countDims, double developmentWidth, Point2D apex,
                          const std::vector<TableCurve>& curves, const TableDivisions& divide) {
    // No column at all gives no table to read; the rest of the drawing stands.
    if (idxDimMethod != 0 || countDims < 1) return;
    const int N = countDims;
    // N columns: the header and N - 1 points.
    std::vector<CoordinateTable> tables;
    for (const TableCurve& c : curves)
        tables.emplace_back(dev, c.at.empty() ? wholeTable(N - 1, wantedTableCorner(dev.m, N, developmentWidth, c.down)) : c.at,
                            std::array<std::wstring, 3>{tr(L"№"), tr(c.xHeader), tr(c.yHeader)});

    std::vector<std::vector<std::optional<Point2D>>> divisions;
    for (const TableCurve& c : curves) divisions.push_back(divide(c, N));

    std::vector<std::pair<Point2D, std::wstring>> numbers;  // where each point's number went
    for (int k = 1; k < N; ++k)
        for (size_t j = 0; j < curves.size(); ++j) {
            const TableCurve& c = curves[j];
            if (static_cast<size_t>(k) > divisions[j].size() || !divisions[j][static_cast<size_t>(k - 1)]) continue;
            const Point2D p = *divisions[j][static_cast<size_t>(k - 1)];
            placePoint(dev, p);
            // The number stands off the pattern: the small end's towards the apex, the large end's away.
            Point2D at = p;
            if (c.numbersOutward)
                dev.geometry->MovePointByAngle(at.x, at.y, dev.geometry->AngleOfLine(apex.x, apex.y, p.x, p.y),
                                               dev.paper(7.5));
            else
                dev.geometry->MovePointByAngle(at.x, at.y, dev.geometry->AngleOfLine(p.x, p.y, apex.x, apex.y),
                                               dev.paper(4));
            const std::wstring number = fmt::format(L"{}", c.firstNumber + k - 1);
            placeLabel(dev, at, number);
            numbers.push_back({at, number});
            tables[j].set(0, k, number);
            tables[j].set(1, k, tableValue(p.x - c.origin.x));
            tables[j].set(2, k, tableValue(c.yUp ? p.y - c.origin.y : c.origin.y - p.y));
        }
    for (auto& table : tables) table.apply();
    for (const TableCurve& c : curves) placeTableOrigin(dev, c.origin, c.xAxis, c.yAxis, c.yUp, c.curve.get(), numbers);
}

}  // namespace drawing
