// Flat pattern of the cone frustum whose narrow end is cut by two planes meeting at a ridge: the
// cut edge unrolled stretch by stretch from the seam, over the developed large end.
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ConeSector.h"
#include "fragments/CutByTwoPlanes.h"
#include "fragments/Fragment_ConicalPipes.h"

using namespace contour;

namespace {

// Entered and derived values of the two-plane cut.
struct Cut {
    double A = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
};

Cut completeCut(const stParams_ConicalPipes_Type4& p) {
    auto heightOf = [&](double A, double C) {
        const double tC = std::tan(degToRad(C));
        return (p.H - (p.D / 2) * tC) / (1 - std::tan(degToRad(A / 2)) * tC);
    };
    auto angleOf = [&](double A, double h) {
        return radToDeg(std::atan((p.H - h) / (p.D / 2 - std::tan(degToRad(A / 2)) * h)));
    };
    auto angleByDiameters = [&] { return 2 * radToDeg(std::atan((p.D - p.d) / (2 * p.H))); };
    Cut c;
    switch (p.idxSposobBuild) {
    case 0: c = {p.A, p.C1, p.C2, heightOf(p.A, p.C1), heightOf(p.A, p.C2)}; break;
    case 1: c = {p.A, angleOf(p.A, p.H1), angleOf(p.A, p.H2), p.H1, p.H2}; break;
    case 2: {
        const double A = angleByDiameters();
        c = {A, p.C1, p.C2, heightOf(A, p.C1), heightOf(A, p.C2)};
        break;
    }
    case 3: {
        const double A = angleByDiameters();
        c = {A, angleOf(A, p.H1), angleOf(A, p.H2), p.H1, p.H2};
        break;
    }
    default: break;
    }
    return c;
}

enum class Side { C1, C2 };

struct Development {
    ConeSector sector;
    double rho1 = 0.0;  // slant radius of the lowest point of the C1 side
    double rho2 = 0.0;  // and of the C2 side
    double C1 = 0.0;
    double C2 = 0.0;
    double tanAlpha = 0.0;
    double sinAlpha = 0.0;
    int countPoints = 0;

    // Slant radius of the cut at the angle omega around the axis, in the frame of the ridge.
    double radius(Side side, double omega) const {
        const double cw = std::cos(degToRad(omega));
        if (side == Side::C1) {
            const double c = std::cos(degToRad(C1)), s = std::sin(degToRad(C1));
            return rho1 * (c - tanAlpha * s) / (c + tanAlpha * s * cw);
        }
        const double c = std::cos(degToRad(C2)), s = std::sin(degToRad(C2));
        return rho2 * (c - tanAlpha * s) / (c - tanAlpha * s * cw);
    }

    // tau runs from the seam round the cone; omega is the same generator in the ridge's frame.
    std::vector<Point2D> stretch(Side side, double tau0, double omega0, double span) const {
        std::vector<Point2D> points;
        for (double offset : stretchOffsets(span, span == 180.0, countPoints))
            points.push_back(sector.at(radius(side, omega0 + offset), sector.theta1 + (tau0 + offset) * sinAlpha));
        return points;
    }
};

double distance(Point2D a, Point2D b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void Fragment_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type4 p = record->Params_ConicalPipes_Type4;
    const double k = record->GetK();
    const Cut cut = completeCut(p);
    const double alpha = cut.A / 2;
    const double cosA = std::cos(degToRad(alpha));
    const double rho = neutralSlantRadius(p.D, alpha, p.s, k);

    Development dev;
    dev.sinAlpha = std::sin(degToRad(alpha));
    dev.tanAlpha = std::tan(degToRad(alpha));
    dev.sector = coneSector(alpha, rho, 180.0 * dev.sinAlpha);
    dev.rho1 = rho - (cut.H1 / cosA + (1 - k) * p.s * std::tan(degToRad(alpha + cut.C1)));
    dev.rho2 = rho - (cut.H2 / cosA + (1 - k) * p.s * std::tan(degToRad(alpha + cut.C2)));
    dev.C1 = cut.C1;
    dev.C2 = cut.C2;
    dev.countPoints = p.CountPoints;

    const ConeSector& sector = dev.sector;
    const double B = p.B;
    const Point2D PL = sector.at(rho, sector.theta1), PR = sector.at(rho, sector.theta2);
    const Piece outer = sector.arcAt(rho);
    const double q = compareDoubleValues(B, 90.0, 1e-12) < 0 ? 90.0 - B : 450.0 - B;
    const double whole = 180.0;
    // The square half of a one-cut end unrolls as an arc about the apex through the ridge.
    auto squareArc = [&](double r, Point2D from, Point2D to) { return arc(sector.apex, r, from, to); };

    Outline outline;
    switch (chooseType4Variant(B, cut.C2)) {
    case Type4Variant::TwoCutsSeam90:
    case Type4Variant::TwoCutsSeam270: {
        const bool at90 = compareDoubleValues(B, 90.0, 1e-12) == 0;
        const auto c1 = at90 ? dev.stretch(Side::C1, 0, 90, whole) : dev.stretch(Side::C2, 0, 270, whole);
        const auto c2 = at90 ? dev.stretch(Side::C2, 180, 270, whole) : dev.stretch(Side::C1, 180, 90, whole);
        outline = {pointCurve(c1), pointCurve(c2), outer, segment(PL, c1.front()), segment(PR, c2.back())};
        break;
    }
    case Type4Variant::TwoCutsSeamOuter: {
        const auto c1 = dev.stretch(Side::C2, 0, B, q);
        const auto c2 = dev.stretch(Side::C1, q, 90, whole);
        const auto c3 = dev.stretch(Side::C2, q + 180, 270, 180 - q);
        outline = {pointCurve(c1), pointCurve(c2), pointCurve(c3), outer, segment(PL, c1.front()),
                   segment(PR, c3.back())};
        break;
    }
    case Type4Variant::TwoCutsSeamInner: {
        const auto c1 = dev.stretch(Side::C1, 0, B, 270 - B);
        const auto c2 = dev.stretch(Side::C2, 270 - B, 270, whole);
        const auto c3 = dev.stretch(Side::C1, 450 - B, 90, B - 90);
        outline = {pointCurve(c1), pointCurve(c2), pointCurve(c3), outer, segment(PL, c1.front()),
                   segment(PR, c3.back())};
        break;
    }
    case Type4Variant::OneCutSeam90: {
        const auto c1 = dev.stretch(Side::C1, 0, 90, whole);
        const double r = distance(c1.back(), sector.apex);
        const Point2D T2 = sector.at(r, sector.theta2);
        outline = {pointCurve(c1), squareArc(r, c1.back(), T2), outer, segment(PL, c1.front()), segment(T2, PR)};
        break;
    }
    case Type4Variant::OneCutSeam270: {
        const auto c1 = dev.stretch(Side::C1, 180, 90, whole);
        const double r = distance(c1.front(), sector.apex);
        const Point2D T1 = sector.at(r, sector.theta1);
        outline = {squareArc(r, T1, c1.front()), pointCurve(c1), outer, segment(PL, T1), segment(PR, c1.back())};
        break;
    }
    case Type4Variant::OneCutSeamOuter: {
        const auto c1 = dev.stretch(Side::C1, q, 90, whole);
        const double r = distance(c1.front(), sector.apex);
        const Point2D T1 = sector.at(r, sector.theta1), T2 = sector.at(r, sector.theta2);
        outline = {pointCurve(c1), squareArc(r, T1, c1.front()), squareArc(r, c1.back(), T2), outer,
                   segment(PL, T1), segment(PR, T2)};
        break;
    }
    case Type4Variant::OneCutSeamInner: {
        const auto c1 = dev.stretch(Side::C1, 0, B, 270 - B);
        const double r = distance(c1.back(), sector.apex);
        const auto c2 = dev.stretch(Side::C1, 450 - B, 90, B - 90);
        outline = {pointCurve(c1), squareArc(r, c1.back(), c2.front()), pointCurve(c2), outer,
                   segment(PL, c1.front()), segment(PR, c2.back())};
        break;
    }
    }
    drawFlatContour(document, *record, outline);
}
