// Whether a straight piece passes through an upright box, both given in the box's own axes: the
// one clip the legibility and the clearance checks test a text's room with.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

// The piece as its start `o` and its run `d` (its end at o + d); the box from `lo` to `hi`.
inline bool pieceMeetsBox(const double o[2], const double d[2], const double lo[2], const double hi[2]) {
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
