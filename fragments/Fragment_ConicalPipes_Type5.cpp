// Flat pattern of the oblique cone frustum, by triangulation: the true length of every generator
// from the apex, and the angle between neighbours from the chord of the large end.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"

using namespace contour;

void Fragment_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type5 p = record->Params_ConicalPipes_Type5;
    const double k = record->GetK();
    double X = 0.0, C = 0.0;
    switch (p.idxSposobBuild) {
    case 0: X = p.X; C = radToDeg(std::atan(p.H / X)); break;
    case 1: C = p.C; X = p.H / std::tan(degToRad(C)); break;
    default: break;
    }
    const double t = (1 - k) * p.s;
    const int N = std::max(p.CountPoints, 1);
    const double step = 360.0 / N;

    // The two generators in the plane of the offset; the neutral layer lies t inside across each.
    const double alpha1 = radToDeg(std::atan((2 * X - (p.D - p.d)) / (2 * p.H)));
    const double alpha2 = radToDeg(std::atan((2 * X + (p.D - p.d)) / (2 * p.H)));
    const double inset = t / std::cos(degToRad(alpha2)) + t / std::cos(degToRad(alpha1));
    const double Dn = p.D - inset, dn = p.d - inset;
    const double Rn = Dn / 2, rn = dn / 2;

    // The apex, seen from the centre of either end: along the offset and up.
    const double Lc = std::sqrt(p.H * p.H + X * X);
    const double cosC = std::cos(degToRad(C)), sinC = std::sin(degToRad(C));
    const double q = Dn / (Dn - dn), qs = dn / (Dn - dn);
    const double Sx = Lc * q * cosC, Sz = Lc * q * sinC;
    const double sx = Lc * qs * cosC, sz = Lc * qs * sinC;

    std::vector<double> large(static_cast<size_t>(N) + 1), small(static_cast<size_t>(N) + 1);
    for (int j = 0; j <= N; ++j) {
        const double cosPhi = std::cos(degToRad(p.B + j * step));
        const double h = std::sqrt(std::abs(Rn * Rn + Sx * Sx - Dn * Sx * cosPhi));
        const double g = std::sqrt(std::abs(rn * rn + sx * sx - dn * sx * cosPhi));
        large[static_cast<size_t>(j)] = std::sqrt(Sz * Sz + h * h);
        small[static_cast<size_t>(j)] = std::sqrt(sz * sz + g * g);
    }

    // Each pair of neighbouring generators and the chord between them is one flat triangle.
    const double chord = Dn * std::sin(degToRad(step / 2));
    std::vector<double> turn(static_cast<size_t>(N) + 1, 0.0);
    double total = 0.0;
    for (size_t j = 1; j < large.size(); ++j) {
        const double a = large[j - 1], b = large[j];
        turn[j] = radToDeg(std::acos((a * a + b * b - chord * chord) / (2 * a * b)));
        total += turn[j];
    }
    std::vector<Point2D> P, ps;
    double theta = 270 - total / 2;
    for (size_t j = 0; j < large.size(); ++j) {
        theta += turn[j];
        P.push_back(polar({0, 0}, large[j], theta));
        ps.push_back(polar({0, 0}, small[j], theta));
    }

    const auto [minX, maxX] = std::minmax_element(P.begin(), P.end(), [](Point2D a, Point2D b) { return a.x < b.x; });
    const double minY = std::min_element(P.begin(), P.end(), [](Point2D a, Point2D b) { return a.y < b.y; })->y;
    const double dx = (maxX->x - minX->x) / 2, dy = -minY;
    for (auto* points : {&P, &ps})
        for (Point2D& pt : *points) pt = {pt.x + dx, pt.y + dy};

    drawFlatContour(document, *record,
                    {pointCurve(P), pointCurve(ps), segment(P.front(), ps.front()), segment(P.back(), ps.back())});
}
