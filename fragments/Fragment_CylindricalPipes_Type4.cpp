// Flat pattern of the pipe whose end is cut by two planes meeting at a ridge: the cut edge
// unrolled stretch by stretch from the seam, over a square bottom edge.
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ContourFrame.h"
#include "fragments/CutByTwoPlanes.h"
#include "fragments/Fragment_CylindricalPipes.h"

using namespace contour;

namespace {

struct RidgeCut {
    double r = 0.0;     // neutral radius
    double H = 0.0;     // ridge height
    double tan1 = 0.0;  // tan C1
    double tan2 = 0.0;  // tan C2
};

enum class Side { C1, C2 };

// The planes pass through the ridge on the axis, so at any radius the edge height is exact
// without a neutral-layer correction.
double heightAt(const RidgeCut& cut, Side side, double theta) {
    const double c = std::cos(degToRad(theta));
    return side == Side::C1 ? cut.H + cut.r * cut.tan1 * c : cut.H - cut.r * cut.tan2 * c;
}

// Developed length of phi degrees of the neutral circle.
double along(const RidgeCut& cut, double phi) { return M_PI * cut.r * phi / 180.0; }

constexpr double WholeHalf = 180.0;

std::vector<Point2D> stretch(const RidgeCut& cut, int countPoints, Side side, double theta0, double x0,
                             double span) {
    std::vector<Point2D> points;
    for (double offset : stretchOffsets(span, span == WholeHalf, countPoints))
        points.push_back({x0 + along(cut, offset), heightAt(cut, side, theta0 + offset)});
    return points;
}

struct CutAngles {
    double C1 = 0.0;
    double C2 = 0.0;
};

CutAngles cutAngles(const stParams_CylindricalPipes_Type4& p) {
    auto fromHeight = [&](double h) { return radToDeg(std::atan((p.H - h) / (p.D / 2))); };
    switch (p.idxSposobBuild) {
    case 0: return {p.C1, p.C2};
    case 1: return {fromHeight(p.H1), fromHeight(p.H2)};
    case 2: return {p.C1, fromHeight(p.H2)};
    case 3: return {fromHeight(p.H1), p.C2};
    default: return {};
    }
}

}  // namespace

void Fragment_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type4 p = record->Params_CylindricalPipes_Type4;
    const double k = record->GetK();
    const CutAngles angles = cutAngles(p);
    RidgeCut cut;
    cut.r = (p.D - 2 * p.s) / 2 + k * p.s;
    cut.H = p.H;
    cut.tan1 = std::tan(degToRad(angles.C1));
    cut.tan2 = std::tan(degToRad(angles.C2));
    const double L = 2 * M_PI * cut.r;
    const double H = p.H, B = p.B;
    const int n = p.CountPoints;
    auto piece = [&](Side side, double theta0, double x0, double span) {
        return stretch(cut, n, side, theta0, x0, span);
    };
    // The square end: down from the last point of the edge, back along the bottom, up to the seam.
    auto closeBelow = [](Outline& o, Point2D last, Point2D first) {
        o.push_back(segment(last, {last.x, 0}));
        o.push_back(segment({last.x, 0}, {0, 0}));
        o.push_back(segment({0, 0}, first));
    };
    const double e = compareDoubleValues(B, 90.0, 1e-12) < 0 ? 90.0 - B : 450.0 - B;  // outer: seam to ridge at 90
    const double a = 270.0 - B;                                                      // inner: seam to ridge at 270

    Outline outline;
    switch (chooseType4Variant(B, angles.C2)) {
    case Type4Variant::TwoCutsSeam90:
    case Type4Variant::TwoCutsSeam270: {
        const bool at90 = compareDoubleValues(B, 90.0, 1e-12) == 0;
        const auto c1 = at90 ? piece(Side::C1, 90, 0, WholeHalf) : piece(Side::C2, 270, 0, WholeHalf);
        const auto c2 = at90 ? piece(Side::C2, 270, M_PI * cut.r, WholeHalf) : piece(Side::C1, 90, M_PI * cut.r, WholeHalf);
        outline = {pointCurve(c1), pointCurve(c2)};
        closeBelow(outline, c2.back(), c1.front());
        break;
    }
    case Type4Variant::TwoCutsSeamOuter: {
        const auto c1 = piece(Side::C2, B, 0, e);
        const auto c2 = piece(Side::C1, 90, along(cut, e), WholeHalf);
        const auto c3 = piece(Side::C2, 270, along(cut, e + 180), 180 - e);
        outline = {pointCurve(c1), pointCurve(c2), pointCurve(c3)};
        closeBelow(outline, c3.back(), c1.front());
        break;
    }
    case Type4Variant::TwoCutsSeamInner: {
        const auto c1 = piece(Side::C1, B, 0, a);
        const auto c2 = piece(Side::C2, 270, along(cut, a), WholeHalf);
        const auto c3 = piece(Side::C1, 90, along(cut, a + 180), 180 - a);
        outline = {pointCurve(c1), pointCurve(c2), pointCurve(c3)};
        closeBelow(outline, c3.back(), c1.front());
        break;
    }
    case Type4Variant::OneCutSeam90: {
        const auto c1 = piece(Side::C1, 90, 0, WholeHalf);
        outline = {pointCurve(c1), segment(c1.back(), {L, H}), segment({L, H}, {L, 0}), segment({L, 0}, {0, 0}),
                   segment({0, 0}, {0, H})};
        break;
    }
    case Type4Variant::OneCutSeam270: {
        const auto c1 = piece(Side::C1, 90, M_PI * cut.r, WholeHalf);
        outline = {pointCurve(c1), segment({0, H}, {M_PI * cut.r, H})};
        closeBelow(outline, c1.back(), {0, H});
        break;
    }
    case Type4Variant::OneCutSeamOuter: {
        const auto c1 = piece(Side::C1, 90, along(cut, e), WholeHalf);
        outline = {pointCurve(c1), segment({0, H}, c1.front()), segment(c1.back(), {L, H}), segment({L, H}, {L, 0}),
                   segment({L, 0}, {0, 0}), segment({0, 0}, {0, H})};
        break;
    }
    case Type4Variant::OneCutSeamInner: {
        const auto c1 = piece(Side::C1, B, 0, a);
        const auto c2 = piece(Side::C1, 90, along(cut, a + 180), 180 - a);
        outline = {pointCurve(c1), pointCurve(c2), segment(c1.back(), c2.front())};
        closeBelow(outline, c2.back(), c1.front());
        break;
    }
    }
    drawFlatContour(document, *record, outline);
}
