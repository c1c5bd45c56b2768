// Coordinate tables of the cones' developed edges.
#include "drawings/ConeCoordinateTables.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawings/CurveDimensioning.h"
#include "drawings/PointNumbers.h"

namespace drawing {

std::wstring tableValue(double value) { return num(round2(value)); }

void placeTableOrigin(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis, bool yUp) {
    // The x arrow marks the origin's point with it; the y arrow is its leader and letter only.
    placeArrow(v, o, {o.x + v.paper(12), o.y}, {o.x + v.paper(15), o.y - v.paper(1.25)}, xAxis);
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(2);
    leader.query<vtapi::ILeaderText>()->SetShelfDirection(0);
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(o.x);
    branches->SetY(o.y);
    const double up = yUp ? 1.0 : -1.0;
    branches->AddBranch(-1, o.x, o.y + up * v.paper(12));
    leader->ApplyChanges();
    placeLabel(v, {o.x, o.y + up * v.paper(yUp ? 15 : 17)}, yAxis);
}

std::vector<std::vector<Point2D>> tableOriginRoom(const View& v, Point2D o, const std::wstring& xAxis,
                                                  const std::wstring& yAxis, bool yUp) {
    const double up = yUp ? 1.0 : -1.0;
    std::vector<std::vector<Point2D>> room{{o, {o.x + v.paper(12), o.y}}, {o, {o.x, o.y + up * v.paper(12)}}};
    for (auto& chain : textRoom(v, {o.x + v.paper(15), o.y - v.paper(1.25)}, xAxis)) room.push_back(chain);
    for (auto& chain : textRoom(v, {o.x, o.y + up * v.paper(yUp ? 15 : 17)}, yAxis)) room.push_back(chain);
    return room;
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

    // Every point and its number's place first, so that the numbers can be kept clear of each
    // other and of the edges.
    struct EdgePoint {
        int k;
        size_t j;
        Point2D p;
    };
    std::vector<EdgePoint> points;
    std::vector<NumberedPoint> numbers;
    for (int k = 1; k < N; ++k)
        for (size_t j = 0; j < curves.size(); ++j) {
            const TableCurve& c = curves[j];
            if (static_cast<size_t>(k) > divisions[j].size() || !divisions[j][static_cast<size_t>(k - 1)]) continue;
            const Point2D p = *divisions[j][static_cast<size_t>(k - 1)];
            // The number stands off the pattern: the small end's towards the apex, the large end's away.
            Point2D at = p;
            if (c.numbersOutward)
                dev.geometry->MovePointByAngle(at.x, at.y, dev.geometry->AngleOfLine(apex.x, apex.y, p.x, p.y),
                                               dev.paper(7.5));
            else
                dev.geometry->MovePointByAngle(at.x, at.y, dev.geometry->AngleOfLine(p.x, p.y, apex.x, apex.y),
                                               dev.paper(4));
            points.push_back({k, j, p});
            numbers.push_back({p, at, fmt::format(L"{}", c.firstNumber + k - 1), static_cast<int>(j)});
        }
    std::vector<std::vector<Point2D>> edges;
    for (const TableCurve& c : curves) edges.push_back(c.curve ? sampledCurve(dev, c.curve, c.origin) : c.edgePoints);
    for (const TableCurve& c : curves)
        for (auto& chain : tableOriginRoom(dev, c.origin, c.xAxis, c.yAxis, c.yUp)) edges.push_back(chain);
    const auto places = clearNumberPlaces(dev, numbers, edges);
    for (size_t n = 0; n < points.size(); ++n) {
        const auto [k, j, p] = points[n];
        const TableCurve& c = curves[j];
        placePoint(dev, p);
        if (places[n]) placeLabel(dev, *places[n], numbers[n].text);
        tables[j].set(0, k, numbers[n].text);
        tables[j].set(1, k, tableValue(p.x - c.origin.x));
        tables[j].set(2, k, tableValue(c.yUp ? p.y - c.origin.y : c.origin.y - p.y));
    }
    for (auto& table : tables) table.apply();
    for (const TableCurve& c : curves) placeTableOrigin(dev, c.origin, c.xAxis, c.yAxis, c.yUp);
}

}  // namespace drawing
