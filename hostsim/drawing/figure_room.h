// Where a dimension's figure finds room: the boxes the picture tests, whether a line or another
// figure's letters meet a box, and how far a figure slid along its dimension line half a
// millimetre at a time still meets the thing that stopped it, so that the places it would meet
// it again are passed over without a test each.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "vtapi_types.h"

namespace hostsim::figure_room {

using vtapi::Point2D;

// An axis-aligned box on the picture; empty until a point is added.
struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    bool empty() const { return x0 > x1; }
    void add(Point2D p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void addBox(const Box& b) {
        if (b.empty()) return;
        add(Point2D{b.x0, b.y0});
        add(Point2D{b.x1, b.y1});
    }
    bool overlaps(const Box& b) const {
        return !empty() && !b.empty() && x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1;
    }
};

// The box drawn out by `by.x` at its left and right sides and `by.y` at its top and bottom.
inline Box grown(const Box& b, Point2D by) { return {b.x0 - by.x, b.y0 - by.y, b.x1 + by.x, b.y1 + by.y}; }

// Whether the piece from a to b passes through the box (its edges count), clipped against each
// side in turn.
inline bool clippedThrough(Point2D a, Point2D b, const Box& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// Whether the piece from a to b passes through the box (its edges count).
inline bool crossesBox(Point2D a, Point2D b, const Box& box) {
    // A piece with an end in the box passes through it, and the clipping says so to the last
    // bit: from an end inside, every bound it meets on the way in lies at or before that end and
    // every bound on the way out at or after it, each quotient rounded no further than its end
    // (a difference and a quotient round the same way as the exact ones compare). Most pieces a
    // figure's box meets along a developed edge are so, and need none of its divisions.
    auto holds = [&](Point2D p) { return box.x0 <= p.x && p.x <= box.x1 && box.y0 <= p.y && p.y <= box.y1; };
    if (holds(a) || holds(b)) return true;
    // So does an upright or level piece whose span across meets the box's (an extension line):
    // the clipping along it compares the same differences, each rounded the same way, over the
    // same length.
    if (a.x == b.x && box.x0 <= a.x && a.x <= box.x1 && box.y0 <= box.y1 && std::min(a.y, b.y) <= box.y1 &&
        std::max(a.y, b.y) >= box.y0)
        return true;
    if (a.y == b.y && box.y0 <= a.y && a.y <= box.y1 && box.x0 <= box.x1 && std::min(a.x, b.x) <= box.x1 &&
        std::max(a.x, b.x) >= box.x0)
        return true;
    return clippedThrough(a, b, box);
}

// Whether two texts' boxes reach into each other by more than `slack` both ways.
inline bool lettersMeet(const Box& a, const Box& b, double slack) {
    return !a.empty() && !b.empty() && std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}

// What of a text's box does not hang on where it stands: its width, where it starts against its
// anchor, its turn (cosine and sine) and its character height. A figure looking for room is boxed
// at a hundred places.
struct TextShape {
    double w, left, c, sn, height;
};
// The shape of a text `w` wide at a character height, anchored "start", "middle" or "end", turned
// by `degrees` (picture sense).
inline TextShape shapeOf(double w, double height, const char* anchor, double degrees) {
    const std::string_view at(anchor);
    const double left = at == "middle" ? -w / 2 : at == "end" ? -w : 0.0;
    // Most texts stand level: cos 0 and sin 0 are exactly 1 and 0.
    const double t = degrees * std::numbers::pi / 180.0, c = degrees == 0.0 ? 1.0 : std::cos(t),
                 sn = degrees == 0.0 ? 0.0 : std::sin(t);
    return {w, left, c, sn, height};
}
// The box the letters take standing on `at`: from the baseline up a little over the height, down
// to the descenders, turned with the text.
inline Box lettersBox(Point2D at, const TextShape& shape) {
    Box box;
    const auto& [w, left, c, sn, height] = shape;
    for (double u : {left, left + w})
        for (double v : {-1.15 * height, 0.35 * height}) box.add({at.x + u * c - v * sn, at.y + u * sn + v * c});
    return box;
}

// A turned text's letters as they stand, not the upright box around them: the rectangle from `u0`
// to `u1` along the string and from `v0` to `v1` across it (the picture's y down), in the text's
// own frame, whose origin is `at` and whose axes are (c, sn) and (-sn, c). A figure along a
// sloping line is boxed upright as a square half again as tall as its string is long, which meets
// the pattern's edge beside the line where the letters stand millimetres clear of it.
struct Turned {
    Point2D at{};
    double c = 1.0, sn = 0.0;
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;

    Point2D corner(double u, double v) const { return {at.x + u * c - v * sn, at.y + u * sn + v * c}; }
    // The upright box around it, as a text's box is worked.
    Box box() const {
        Box b;
        for (double u : {u0, u1})
            for (double v : {v0, v1}) b.add(corner(u, v));
        return b;
    }
    // A point of the picture in the text's frame.
    Point2D local(Point2D p) const {
        const double dx = p.x - at.x, dy = p.y - at.y;
        return {dx * c + dy * sn, dy * c - dx * sn};
    }
};

// The letters of a text standing on `at` as they are turned.
inline Turned turnedLetters(Point2D at, const TextShape& shape) {
    return {at, shape.c, shape.sn, shape.left, shape.left + shape.w, -1.15 * shape.height, 0.35 * shape.height};
}

// Whether the piece from a to b passes through the turned letters drawn out by `inkAlong` at the
// two ends of the string (a contour's ink).
inline bool crossesTurned(Point2D a, Point2D b, const Turned& t, double inkAlong = 0.0) {
    return crossesBox(t.local(a), t.local(b), Box{t.u0 - inkAlong, t.v0, t.u1 + inkAlong, t.v1});
}

// Whether the turned letters and another text's upright box reach into each other by more than
// `slack` across every side of either (no axis of the two parts them).
inline bool lettersMeetTurned(const Box& other, const Turned& t, double slack) {
    if (other.empty() || !(t.u0 < t.u1) || !(t.v0 < t.v1)) return false;
    auto deep = [&](double lo, double hi, double otherLo, double otherHi) {
        return std::min(hi, otherHi) - std::max(lo, otherLo) > slack;
    };
    const Box upright = t.box();
    if (!deep(upright.x0, upright.x1, other.x0, other.x1) || !deep(upright.y0, upright.y1, other.y0, other.y1)) return false;
    // Along the string and across it: the other box's corners in the text's frame.
    Box seen;
    for (Point2D p : {Point2D{other.x0, other.y0}, Point2D{other.x1, other.y0}, Point2D{other.x0, other.y1},
                      Point2D{other.x1, other.y1}})
        seen.add(t.local(p));
    return deep(t.u0, t.u1, seen.x0, seen.x1) && deep(t.v0, t.v1, seen.y0, seen.y1);
}

// What stopped a figure: a straight piece of line, or another text's letters (met where the boxes
// reach into each other by more than a slack). A contour's piece meets the figure's box drawn out
// by `ink`: the thick line's ink beyond its middle at the two ends of the figure's string.
struct Thing {
    bool isPiece = true;
    Point2D a{}, b{};
    Box letters{};
    Point2D ink{};
};

inline bool meets(const Thing& thing, const Box& box, double slack) {
    return thing.isPiece ? crossesBox(thing.a, thing.b, grown(box, thing.ink)) : lettersMeet(thing.letters, box, slack);
}

// How far the box, slid along the unit vector `d`, still meets the thing, in exact arithmetic: the
// box and a piece meet while no axis parts them, the box's two and the piece's normal, and two
// boxes while they reach into each other along both axes; slid, each axis parts them past a
// distance of its own and the nearest is the answer. Nothing when the box does not meet it now.
//
// The answer is to the rounding of the numbers. Where the figure slides along one axis of the
// picture (every level and upright size) or the thing is letters, the picture's own test of each
// place meets the thing over one run of places and misses it on either side, to the last bit (the
// box's edges move one way, each comparison the test makes turns once), so a slide checks the last
// place it passes over with that test and knows the places between. A piece met by a sloping
// slide has no such guarantee where it grazes a corner or runs along an edge: there the answer is
// kept a micrometre inside, where no rounding of the test can turn it (a millionth of the 0.5 mm
// step, far above the 1e-13 mm the numbers of a sheet round to), and is none where the piece is
// not that deep inside now.
inline double reachAlong(const Thing& thing, const Box& figure, Point2D d, double slack) {
    const Box box = thing.isPiece ? grown(figure, thing.ink) : figure;
    constexpr double kSure = 1e-6;  // mm
    constexpr double kFar = std::numeric_limits<double>::infinity();
    const bool alongAnAxis = d.x == 0.0 || d.y == 0.0;
    if (!thing.isPiece) {
        // Letters: [x0, x1] keeps reaching into the other's by more than the slack while x0 stays
        // short of its far edge less the slack (sliding one way) or x1 beyond its near one.
        const Box& o = thing.letters;
        auto reach = [&](double lo, double hi, double otherLo, double otherHi, double c) {
            if (c > 0) return (otherHi - slack - lo) / c;
            if (c < 0) return (otherLo + slack - hi) / c;
            return kFar;
        };
        return std::max(0.0, std::min(reach(box.x0, box.x1, o.x0, o.x1, d.x), reach(box.y0, box.y1, o.y0, o.y1, d.y)));
    }
    const Point2D a = thing.a, b = thing.b;
    const double sure = alongAnAxis ? 0.0 : kSure;
    double reach = kFar;
    // One axis k: the box's span along it [lo, hi] and the piece's [from, to]; slid by s the box's
    // span moves by s (d.k), and they meet while lo <= to and hi >= from.
    auto axis = [&](double kx, double ky) {
        const double lo = std::min(box.x0 * kx, box.x1 * kx) + std::min(box.y0 * ky, box.y1 * ky);
        const double hi = std::max(box.x0 * kx, box.x1 * kx) + std::max(box.y0 * ky, box.y1 * ky);
        const double from = std::min(a.x * kx + a.y * ky, b.x * kx + b.y * ky);
        const double to = std::max(a.x * kx + a.y * ky, b.x * kx + b.y * ky);
        // The box drawn in by `sure` on every side narrows its span by this much at each end.
        const double in = sure * (std::abs(kx) + std::abs(ky));
        if (std::min(to - lo, hi - from) < in) return reach = 0.0, void();
        const double c = d.x * kx + d.y * ky;
        if (c > 0) reach = std::min(reach, (to - lo - in) / c);
        else if (c < 0) reach = std::min(reach, (from - hi + in) / c);
    };
    axis(1.0, 0.0);
    axis(0.0, 1.0);
    axis(a.y - b.y, b.x - a.x);
    return std::max(reach, 0.0);
}

// How many places after place k (at `placeAt(k)`, met by the thing) a figure sliding along `d`
// by `step` each place may pass over untested, at most up to place `lastPlace`: those it surely
// still meets the thing at. The last of them is tested as the picture tests it (counted in
// `tested`); where that test does not meet the thing, none is passed over.
template <class PlaceAt>
int placesStillMet(const Thing& thing, const Box& box, int k, int lastPlace, double step, Point2D d, double slack,
                   PlaceAt placeAt, size_t& tested) {
    // Places strictly inside the reach, a billionth of a millimetre to spare for its rounding.
    const double reach = reachAlong(thing, box, d, slack) - 1e-9;
    if (!(reach > step)) return 0;
    const double inside = std::ceil(reach / step) - 1;
    const int passed = static_cast<int>(std::min<double>(inside, lastPlace - k));
    if (passed < 1) return 0;
    ++tested;
    return meets(thing, placeAt(k + passed), slack) ? passed : 0;
}

}  // namespace hostsim::figure_room
