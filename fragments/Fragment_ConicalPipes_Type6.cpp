// Flat pattern of the right cone frustum with an inclined axis: the sector of the right cone, each
// end the curve along which its plane cuts the generators.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"

using namespace contour;

namespace {
double sinDeg(double a) { return std::sin(degToRad(a)); }
double cosDeg(double a) { return std::cos(degToRad(a)); }
}  // namespace

void Fragment_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type6 p = record->Params_ConicalPipes_Type6;
    const double k = record->GetK();
    double E = 0.0;
    switch (p.idxSposobBuild) {
    case 0: E = p.E; break;
    case 1: E = radToDeg(std::atan(p.X / p.H)); break;
    default: break;
    }
    const double F = p.F;
    const double t = (1 - k) * p.s;
    const int N = std::max(p.CountPoints, 1);

    const double beta = radToDeg(std::atan(cosDeg(E) * (p.D - p.d) / (2 * p.H)));  // half cone angle
    const double Rn = p.D / 2 - t / cosDeg(beta), rn = p.d / 2 - t / cosDeg(beta);
    // Slant lengths from the apex along the reference generators of the two ends.
    const double LD = Rn * sinDeg(90 + beta) / sinDeg(90 - beta - E) * sinDeg(90 - E) / sinDeg(beta);
    const double Ld = rn * sinDeg(90 + beta) / sinDeg(E + 90 - F - beta) * sinDeg(E + 90 - F) / sinDeg(beta);

    const double Phi = 360.0 * sinDeg(beta);
    const double theta0 = 270 - Phi / 2;
    const double g = E + 90 - F, gl = 90 - E;
    const double tB = std::tan(degToRad(beta));
    std::vector<Point2D> P, ps;
    for (int j = 0; j <= N; ++j) {
        const double cosPhi = cosDeg(p.B + j * (360.0 / N));
        const double theta = theta0 + j * Phi / N;
        const double l = Ld * (sinDeg(g) - tB * cosDeg(g)) / (tB * cosDeg(g) * cosPhi + sinDeg(g));
        const double L = LD * (sinDeg(gl) - tB * cosDeg(gl)) / (sinDeg(gl) - tB * cosDeg(gl) * cosPhi);
        ps.push_back(polar({0, 0}, l, theta));
        P.push_back(polar({0, 0}, L, theta));
    }

    double dx = LD, dy = LD;  // a sector wider than a half disc is placed by its apex
    if (compareDoubleValues(Phi, 180.0, 1e-12) <= 0) {
        const auto [minX, maxX] =
            std::minmax_element(P.begin(), P.end(), [](Point2D a, Point2D b) { return a.x < b.x; });
        dx = (maxX->x - minX->x) / 2;
        dy = -std::min_element(P.begin(), P.end(), [](Point2D a, Point2D b) { return a.y < b.y; })->y;
    }
    for (auto* points : {&P, &ps})
        for (Point2D& pt : *points) pt = {pt.x + dx, pt.y + dy};

    drawFlatContour(document, *record,
                    {pointCurve(ps), pointCurve(P), segment(ps.front(), P.front()), segment(ps.back(), P.back())});
}
