// What the pipes whose end is cut by two planes meeting at a ridge share: the eight cases of
// where the seam lies against the ridge, and how a stretch of the cut edge is divided.
#pragma once

#include <vector>

namespace contour {

// Where the seam lies: on the ridge at 90 or 270 degrees, on the C2 side ("outer", B below 90 or
// above 270) or on the C1 side ("inner"); with C2 = 0 that half of the end is square.
enum class Type4Variant {
    TwoCutsSeam90,
    TwoCutsSeam270,
    TwoCutsSeamOuter,
    TwoCutsSeamInner,
    OneCutSeam90,
    OneCutSeam270,
    OneCutSeamOuter,
    OneCutSeamInner,
};

Type4Variant chooseType4Variant(double B, double C2);

// The angular offsets 0 ... span of the points of one stretch of the cut edge, for countPoints
// points per turn. A whole half turn (wholeHalf) takes round(180 / step) equal steps, a part of
// one at least three, and both end exactly at their span, so that an odd count still leaves the
// next stretch starting where this one stops.
std::vector<double> stretchOffsets(double span, bool wholeHalf, int countPoints);

}  // namespace contour
