// Seam cases and the division of the cut edge of pipes cut by two planes.
#include "fragments/CutByTwoPlanes.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"

namespace contour {

// Sorts a seam angle into one of eight cases and divides a stretch of the cut edge into equal
// angular offsets.
Type4Variant chooseType4Variant(double B, double C2) {
    const bool oneCut = compareDoubleValues(C2, 0.0, 1e-12) == 0;
    const int to90 = compareDoubleValues(B, 90.0, 1e-12);
    const int to270 = compareDoubleValues(B, 270.0, 1e-12);
    // The ridge angles must be matched before the ranges: 90 and 270 fail the outer test below and
    // would fall through to the inner case.
    if (to90 == 0) return oneCut ? Type4Variant::OneCutSeam90 : Type4Variant::TwoCutsSeam90;
    if (to270 == 0) return oneCut ? Type4Variant::OneCutSeam270 : Type4Variant::TwoCutsSeam270;
    if (to90 < 0 || to270 > 0) return oneCut ? Type4Variant::OneCutSeamOuter : Type4Variant::TwoCutsSeamOuter;
    return oneCut ? Type4Variant::OneCutSeamInner : Type4Variant::TwoCutsSeamInner;
}

std::vector<double> stretchOffsets(double span, bool wholeHalf, int countPoints) {
    const double step = 360.0 / std::max(countPoints, 1);
    // With countPoints = 36 the step is 10 degrees: a half turn gets 18 steps, a span of 47 gets
    // 5, and a span of 12 gets 3 rather than 1.
    const long steps = wholeHalf ? std::max(std::lround(180.0 / step), 1L)
                                 : std::max(std::lround(span / step), 3L);
    const double length = wholeHalf ? 180.0 : span;
    std::vector<double> offsets;
    offsets.reserve(static_cast<size_t>(steps) + 1);
    for (long i = 0; i <= steps; ++i) offsets.push_back(i * (length / steps));
    return offsets;
}

}  // namespace contour
