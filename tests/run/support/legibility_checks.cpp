// The checks a reader of the printed sheet makes, over a saved drawing's picture. A text's body is the room
// its letters take (the baseline along the measured advances, up to the character height); a line that
// only touches it, or an arrow's point on its edge, does not count: a tenth of a millimetre inside.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include <fmt/format.h>

#include "drawing/drawing_document.h"
#include "saved_drawing.h"
#include "segment_box.h"
#include "text.h"

namespace legible {

namespace {

constexpr double kInside = 0.1;  // mm inside a text's body a line must reach to cross its letters
// The face's figures stand 0.729 of the font size tall, the font size being the character height / 0.7: a
// little over the character height. A thin line's ink reaches 0.125 mm either side of its middle, and a
// line whose ink comes within 0.05 mm of a figure's prints on it.
constexpr double kFigureHeight = 0.729 / 0.7, kThinHalfWidth = 0.125, kTouching = 0.05;
// The title block: 185 x 55 mm in the frame's lower right corner.
constexpr double kTitleWidth = 185.0, kTitleHeight = 55.0;

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double length(Point a) { return std::hypot(a.x, a.y); }

// A text's own axes: from the start of its baseline, `u` along it, `v` up the letters.
struct TextAxes {
    Point origin, u, v;
    double width = 0.0, height = 0.0;
    bool valid = false;
    Point local(Point p) const { return {dot(minus(p, origin), u), dot(minus(p, origin), v)}; }
};
TextAxes axesOf(const Text& t) {
    TextAxes a;
    a.origin = t.body[0];
    const Point along = minus(t.body[1], t.body[0]), up = minus(t.body[3], t.body[0]);
    a.width = length(along), a.height = length(up);
    if (a.width < 1e-9 || a.height < 1e-9) return a;
    a.u = {along.x / a.width, along.y / a.width};
    a.v = {up.x / a.height, up.y / a.height};
    a.valid = true;
    return a;
}

// Whether the piece from p to q (sheet mm) passes through the room from `lo` to `hi` in the text's axes.
bool pieceMeets(const TextAxes& a, Point p, Point q, Point low, Point high) {
    const Point lp = a.local(p), lq = a.local(q);
    const double d[2] = {lq.x - lp.x, lq.y - lp.y}, o[2] = {lp.x, lp.y};
    const double lo[2] = {low.x, low.y}, hi[2] = {high.x, high.y};
    if (lo[0] >= hi[0] || lo[1] >= hi[1]) return false;
    return pieceMeetsBox(o, d, lo, hi);
}
// Whether the piece passes through the body shrunk by `inset` on every side.
bool piecePassesThrough(const TextAxes& a, Point p, Point q, double inset) {
    return pieceMeets(a, p, q, {inset, inset}, {a.width - inset, a.height - inset});
}

double pointToPiece(Point p, Point a, Point b) {
    const Point ab = minus(b, a);
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(minus(p, a), ab) / len2, 0.0, 1.0) : 0.0;
    return length(minus(p, {a.x + t * ab.x, a.y + t * ab.y}));
}

// How far a piece keeps from a text's body: 0 when it enters it.
double bodyToPiece(const Text& t, const TextAxes& a, Point p, Point q) {
    if (a.valid && piecePassesThrough(a, p, q, 0.0)) return 0.0;
    double best = std::min(pointToPiece(p, t.body[0], t.body[1]), pointToPiece(q, t.body[0], t.body[1]));
    for (int i = 0; i < 4; ++i) {
        const Point c = t.body[i], n = t.body[(i + 1) % 4];
        best = std::min({best, pointToPiece(c, p, q), pointToPiece(p, c, n), pointToPiece(q, c, n)});
    }
    return best;
}

Point centreOf(const Text& t) {
    return {(t.body[0].x + t.body[2].x) / 2, (t.body[0].y + t.body[2].y) / 2};
}

std::string named(const Text& t) {
    const Point c = centreOf(t);
    return fmt::format("\"{}\" ({} #{}) at ({:.1f}, {:.1f})", t.utf8(), t.kind, t.id, c.x, c.y);
}
std::string pieceNamed(const Piece& p) {
    return fmt::format("{} #{} ({:.1f}, {:.1f})-({:.1f}, {:.1f})", p.kind, p.id, p.a.x, p.a.y, p.b.x, p.b.y);
}

// A number as a reader takes it: digits with their point, a reference mark, a degree or a radius's R.
bool isNumber(const std::wstring& text) {
    bool digit = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') digit = true;
        else if (!(c == L'.' || c == L',' || c == L'*' || c == L'\u00b0' || c == L'-' ||
                   (i == 0 && (c == L'R' || c == L'\u2300' || c == L'\u00d8'))))
            return false;
    }
    return digit;
}

// An axis letter of a coordinate table: "x", "y", "y1", "x2" ...
bool isAxisLetter(const Text& t) {
    if (t.kind != "label" || t.text.empty() || (t.text[0] != L'x' && t.text[0] != L'y')) return false;
    return std::all_of(t.text.begin() + 1, t.text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// A rectangle's body, to test a text against it as against another text.
Text boxAsText(Point min, Point max) {
    Text box;
    box.body = {Point{min.x, max.y}, Point{max.x, max.y}, Point{max.x, min.y}, Point{min.x, min.y}};
    return box;
}

}  // namespace

std::vector<Fault> textsOutsideFrame(const SavedDrawing& d) {
    std::vector<Fault> faults;
    constexpr double slack = 0.05;
    for (const Text& t : d.texts) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const Point& p : t.body) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        if (x0 < d.frameMin.x - slack || y0 < d.frameMin.y - slack || x1 > d.frameMax.x + slack || y1 > d.frameMax.y + slack)
            faults.push_back({"outside-frame", named(t) + fmt::format(" reaches ({:.1f}, {:.1f})-({:.1f}, {:.1f}), the frame "
                                                                      "({:.1f}, {:.1f})-({:.1f}, {:.1f})",
                                                                      x0, y0, x1, y1, d.frameMin.x, d.frameMin.y,
                                                                      d.frameMax.x, d.frameMax.y)});
    }
    return faults;
}

std::vector<Fault> textsOverTitleBlock(const SavedDrawing& d) {
    std::vector<Fault> faults;
    const Point min{d.frameMax.x - kTitleWidth, d.frameMax.y - kTitleHeight};
    const Text block = boxAsText(min, d.frameMax);
    for (const Text& t : d.texts) {
        if (!overlap(t, block)) continue;
        // The block's own cells are the sheet's texts standing wholly in it.
        const bool inside = std::all_of(t.body.begin(), t.body.end(), [&](const Point& p) {
            return p.x >= min.x - 0.05 && p.y >= min.y - 0.05 && p.x <= d.frameMax.x + 0.05 && p.y <= d.frameMax.y + 0.05;
        });
        if (t.id == 0 && inside) continue;
        faults.push_back({"over-title-block", named(t) + fmt::format(" over the title block ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                                                                     min.x, min.y, d.frameMax.x, d.frameMax.y)});
    }
    return faults;
}

std::vector<Fault> textsOverEachOther(const SavedDrawing& d) {
    std::vector<Fault> faults;
    for (size_t i = 0; i < d.texts.size(); ++i)
        for (size_t j = i + 1; j < d.texts.size(); ++j)
            if (overlap(d.texts[i], d.texts[j]))
                faults.push_back({"text-over-text", named(d.texts[i]) + " over " + named(d.texts[j])});
    return faults;
}

std::vector<Fault> numbersRunTogether(const SavedDrawing& d) {
    std::vector<Fault> faults;
    std::vector<size_t> numbers;
    for (size_t i = 0; i < d.texts.size(); ++i)
        if (d.texts[i].id != 0 && d.texts[i].kind != "table" && isNumber(d.texts[i].text)) numbers.push_back(i);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const Text& a = d.texts[numbers[i]];
        const TextAxes aa = axesOf(a);
        if (!aa.valid) continue;
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            const Text& b = d.texts[numbers[j]];
            if (b.id == a.id) continue;
            const TextAxes ab = axesOf(b);
            // Side by side: written the same way, and level with each other for half their height at least.
            if (!ab.valid || std::abs(cross(aa.u, ab.u)) > 0.02 || dot(aa.u, ab.u) < 0) continue;
            double s0 = 1e300, s1 = -1e300, t0 = 1e300, t1 = -1e300;
            for (const Point& p : b.body) {
                const Point l = aa.local(p);
                s0 = std::min(s0, l.x), s1 = std::max(s1, l.x), t0 = std::min(t0, l.y), t1 = std::max(t1, l.y);
            }
            const double level = std::min(aa.height, t1) - std::max(0.0, t0);
            if (level < 0.5 * std::min(aa.height, ab.height)) continue;
            const double gap = std::max(s0 - aa.width, -s1);
            // Half the width of a digit of the smaller of the two, as the face prints it.
            const double halfDigit = 0.5 * hostsim::pictureTextWidth(L"0", std::min(aa.height, ab.height));
            if (gap + 0.005 < halfDigit && !overlap(a, b))
                faults.push_back({"numbers-run-together", fmt::format("{} and {} {:.2f} mm apart, under half a digit ({:.2f})",
                                                                      named(a), named(b), std::max(gap, 0.0), halfDigit)});
        }
    }
    return faults;
}

std::vector<Fault> crossedTexts(const SavedDrawing& d) {
    std::vector<Fault> faults;
    struct Bounded {
        const Piece* piece;
        double x0, y0, x1, y1;
    };
    std::vector<Bounded> pieces;
    for (const auto* list : {&d.lines, &d.arrows})
        for (const Piece& p : *list)
            pieces.push_back({&p, std::min(p.a.x, p.b.x), std::min(p.a.y, p.b.y), std::max(p.a.x, p.b.x), std::max(p.a.y, p.b.y)});
    for (const Text& t : d.texts) {
        const TextAxes a = axesOf(t);
        if (!a.valid) continue;
        std::set<int> own{t.id};
        if (const auto it = d.companions.find(t.id); it != d.companions.end()) own.insert(it->second.begin(), it->second.end());
        const bool number = isNumber(t.text);
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const Point& p : t.body) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        // The figures' ink reaches past the body by a little: widen the box the pieces are sorted by.
        x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
        for (const Bounded& b : pieces) {
            if (b.x1 < x0 || b.x0 > x1 || b.y1 < y0 || b.y0 > y1 || own.count(b.piece->id)) continue;
            // A number's figures fill its body up to their own height, standing on the baseline: a line
            // over their tops or under their feet touches them. Other letters are judged by their body.
            const bool met = number ? pieceMeets(a, b.piece->a, b.piece->b, {kInside, -(kThinHalfWidth + kTouching)},
                                                 {a.width - kInside, a.height * kFigureHeight + kThinHalfWidth + kTouching})
                                    : piecePassesThrough(a, b.piece->a, b.piece->b, kInside);
            if (!met) continue;
            faults.push_back({"crossed-text", named(t) + " crossed by " + pieceNamed(*b.piece)});
            break;
        }
    }
    return faults;
}

std::vector<Fault> axisLettersByWrongArrows(const SavedDrawing& d) {
    std::vector<Fault> faults;
    // Each axis letter with its own arrow: the leader written just before it.
    std::vector<std::pair<const Text*, int>> letters;
    for (const Text& t : d.texts) {
        if (!isAxisLetter(t)) continue;
        const auto it = d.companions.find(t.id);
        if (it == d.companions.end() || it->second.empty()) continue;
        const nlohmann::json* arrow = d.object(it->second.front());
        if (arrow && arrow->at("kind") == "leader") letters.push_back({&t, it->second.front()});
    }
    auto distance = [&](const Text& t, int arrow) {
        const TextAxes a = axesOf(t);
        double best = 1e300;
        for (const auto* list : {&d.lines, &d.arrows})
            for (const Piece& p : *list)
                if (p.id == arrow) best = std::min(best, bodyToPiece(t, a, p.a, p.b));
        return best;
    };
    for (const auto& [letter, own] : letters) {
        const double mine = distance(*letter, own);
        for (const auto& [other, arrow] : letters) {
            if (arrow == own || other->view != letter->view) continue;
            const double theirs = distance(*letter, arrow);
            if (theirs + 0.05 < mine)
                faults.push_back({"axis-letter-by-wrong-arrow",
                                  fmt::format("{} stands {:.1f} mm from the arrow of {}, {:.1f} mm from its own", named(*letter),
                                              theirs, named(*other), mine)});
        }
    }
    return faults;
}

std::vector<Fault> numbersByOtherPoints(const SavedDrawing& d) {
    // A mark's place is the middle of the dot the picture draws for it.
    std::map<int, Point> marks;
    for (const Placed& p : d.placed)
        if (p.kind == "point") marks[p.id] = {(p.min.x + p.max.x) / 2, (p.min.y + p.max.y) / 2};
    // The axis arrows' points are written with a leader between them and their letter (a number set out on a
    // leader is written so too, and its point is the pattern's).
    std::set<int> pointNumbers;
    for (const Text& t : d.texts)
        if (t.kind == "label" && !t.text.empty() &&
            std::all_of(t.text.begin(), t.text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
            pointNumbers.insert(t.id);
    for (const auto& [label, own] : d.companions)
        if (own.size() == 2 && !pointNumbers.count(label)) marks.erase(own[1]);
    std::map<std::wstring, std::vector<std::pair<int, Point>>> marksOf;
    for (const Placed& p : d.placed)
        if (marks.count(p.id)) marksOf[p.view].push_back({p.id, marks.at(p.id)});
    std::vector<Fault> faults;
    for (const Text& t : d.texts) {
        if (t.kind != "label" || t.text.empty() ||
            !std::all_of(t.text.begin(), t.text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
            continue;
        const auto own = d.companions.find(t.id);
        if (own == d.companions.end() || own->second.size() != 1 || !marks.count(own->second[0])) continue;
        const Point middle = centreOf(t), mine = marks.at(own->second[0]);
        const double toMine = length(minus(middle, mine));
        // The face's digits are a hundredth of a millimetre narrower than the library reckons them.
        constexpr double kSlack = 0.05;
        for (const auto& [id, at] : marksOf[t.view]) {
            const double toIt = length(minus(middle, at));
            if (id == own->second[0] || toIt + kSlack >= toMine) continue;
            faults.push_back({"number-by-other-point",
                              fmt::format("{} stands {:.1f} mm from point #{} ({:.1f}, {:.1f}), {:.1f} mm from its own #{} "
                                          "({:.1f}, {:.1f})",
                                          named(t), toIt, id, at.x, at.y, toMine, own->second[0], mine.x, mine.y)});
            break;
        }
    }
    return faults;
}

namespace {

// How far a text's body stands off the straight line through `from` along the unit `u`, and how far
// past the stretch of it from 0 to `span` (0 where it reaches over it).
struct Standing {
    double off = 0.0, beyond = 0.0;
    double from = 0.0, to = 0.0;  // the body's stretch along the line
};
Standing standingBy(const Text& t, Point from, Point u, double span) {
    double s0 = 1e300, s1 = -1e300, q0 = 1e300, q1 = -1e300;
    for (const Point& p : t.body) {
        const Point r = minus(p, from);
        s0 = std::min(s0, dot(r, u)), s1 = std::max(s1, dot(r, u));
        q0 = std::min(q0, cross(u, r)), q1 = std::max(q1, cross(u, r));
    }
    return {q0 <= 0 && q1 >= 0 ? 0.0 : std::min(std::abs(q0), std::abs(q1)),
            s1 < 0 ? -s1 : s0 > span ? s0 - span : 0.0, s0, s1};
}

// Whether the figure stands on a shelf of its own object, its leader starting on its dimension line
// between the arrows (from `tip0` along `u` for `span`): the figure beside the shelf and over it.
bool onItsShelf(const SavedDrawing& d, const Text& t, Point tip0, Point u, double span, double beside) {
    constexpr double kJoined = 0.01;
    std::vector<const Piece*> own;
    for (const Piece& p : d.lines)
        if (p.id == t.id) own.push_back(&p);
    for (const Piece* leader : own)
        for (const bool fromA : {true, false}) {
            const Point start = fromA ? leader->a : leader->b, bend = fromA ? leader->b : leader->a;
            const Point r = minus(start, tip0), out = minus(bend, start);
            const double along = dot(r, u), outLength = length(out);
            if (std::abs(cross(u, r)) > kJoined || along < 0 || along > span || outLength < 1.0 ||
                std::abs(cross(u, out)) / outLength < 0.5)
                continue;
            for (const Piece* shelf : own) {
                if (shelf == leader) continue;
                const bool atA = length(minus(shelf->a, bend)) < kJoined, atB = length(minus(shelf->b, bend)) < kJoined;
                if (!atA && !atB) continue;
                const Point end = atA ? shelf->b : shelf->a;
                const double shelfLength = length(minus(end, bend));
                if (shelfLength < 1.0) continue;
                const Point v{(end.x - bend.x) / shelfLength, (end.y - bend.y) / shelfLength};
                const Standing st = standingBy(t, bend, v, shelfLength);
                if (st.off <= beside && st.from >= -0.5 && st.to <= shelfLength + 0.5) return true;
            }
        }
    return false;
}

}  // namespace

std::vector<Fault> figuresOffTheirLines(const SavedDrawing& d, double beside, double past) {
    std::vector<Fault> faults;
    std::map<int, std::vector<const Piece*>> arrowsOf;
    for (const Piece& p : d.arrows) arrowsOf[p.id].push_back(&p);
    for (const Text& t : d.texts) {
        if (t.kind.find("Dimension") == std::string::npos) continue;
        const auto it = arrowsOf.find(t.id);
        if (it == arrowsOf.end() || it->second.size() != 2) continue;
        // A straight dimension line: both arrowheads along the line between their points.
        const Point tip0 = it->second[0]->a, tip1 = it->second[1]->a;
        const Point span = minus(tip1, tip0);
        const double spanLength = length(span);
        if (spanLength < 0.5) continue;
        const Point u{span.x / spanLength, span.y / spanLength};
        const bool straight = std::all_of(it->second.begin(), it->second.end(), [&](const Piece* p) {
            const Point shank = minus(p->b, p->a);
            return length(shank) > 1e-9 && std::abs(cross(shank, u)) / length(shank) < 0.05;
        });
        if (!straight) continue;
        const auto [off, beyond, from, to] = standingBy(t, tip0, u, spanLength);
        if ((off > beside || beyond > past) && !onItsShelf(d, t, tip0, u, spanLength, beside))
            faults.push_back({"figure-off-its-line",
                              fmt::format("{} stands {:.1f} mm off its dimension line and {:.1f} mm past its arrows "
                                          "({:.1f}, {:.1f})-({:.1f}, {:.1f})",
                                          named(t), off, beyond, tip0.x, tip0.y, tip1.x, tip1.y)});
    }
    return faults;
}

}  // namespace legible

// ---- The whole sheet

namespace legible {

namespace {

// The half width of a line's ink as it prints: the outline's 0.5 mm, a thin line's 0.25, an arrowhead
// 0.8 mm across at its base.
constexpr double kContourHalfWidth = 0.25, kArrowHalfWidth = 0.4;

double halfInk(const Piece& p, bool arrowhead) {
    return arrowhead ? kArrowHalfWidth : p.stroke == Stroke::Contour ? kContourHalfWidth : kThinHalfWidth;
}

// The pieces of a drawing sorted into squares of the sheet, so that a text or a table meets only those
// lying about it (a pattern's edges run to tens of thousands of pieces).
class PieceSquares {
public:
    struct Entry {
        const Piece* piece;
        bool arrowhead;
    };
    explicit PieceSquares(const SavedDrawing& d) {
        for (const auto* list : {&d.lines, &d.arrows})
            for (const Piece& p : *list) {
                const size_t index = entries_.size();
                entries_.push_back({&p, list == &d.arrows});
                const auto [i0, j0] = square(std::min(p.a.x, p.b.x), std::min(p.a.y, p.b.y));
                const auto [i1, j1] = square(std::max(p.a.x, p.b.x), std::max(p.a.y, p.b.y));
                for (long i = i0; i <= i1; ++i)
                    for (long j = j0; j <= j1; ++j) squares_[key(i, j)].push_back(index);
            }
        seen_.assign(entries_.size(), 0);
    }
    // Each piece with some part in the upright box from `lo` to `hi`, once.
    template <class F>
    void near(Point lo, Point hi, F&& f) {
        ++stamp_;
        const auto [i0, j0] = square(lo.x, lo.y);
        const auto [i1, j1] = square(hi.x, hi.y);
        for (long i = i0; i <= i1; ++i)
            for (long j = j0; j <= j1; ++j) {
                const auto it = squares_.find(key(i, j));
                if (it == squares_.end()) continue;
                for (size_t index : it->second) {
                    if (seen_[index] == stamp_) continue;
                    seen_[index] = stamp_;
                    f(entries_[index]);
                }
            }
    }

private:
    // Squares of 10 mm; a piece reaching far off the largest sheet is filed under the squares of its edge,
    // where every question reaching there finds it too.
    static constexpr double kSide = 10.0;
    static std::pair<long, long> square(double x, double y) {
        auto clamp = [](double v) { return static_cast<long>(std::floor(std::clamp(v, -1000.0, 3000.0) / kSide)); };
        return {clamp(x), clamp(y)};
    }
    static long long key(long i, long j) { return (static_cast<long long>(i) << 32) ^ static_cast<long long>(j & 0xffffffff); }
    std::vector<Entry> entries_;
    std::unordered_map<long long, std::vector<size_t>> squares_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

// The upright box round a text's body, widened by `by`.
std::pair<Point, Point> boundsOf(const Text& t, double by) {
    Point lo{1e300, 1e300}, hi{-1e300, -1e300};
    for (const Point& p : t.body) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    return {Point{lo.x - by, lo.y - by}, Point{hi.x + by, hi.y + by}};
}

// How far a text's letters reach under its baseline: a third of the character height where one of them has
// a tail (the face's y, p, р, у, д hang 0.23 of the font size, 0.33 of the character height, below it; a
// look at "y2" over "26" shows the tail on the figures while the bodies keep apart).
double descentOf(const Text& t) {
    static const std::wstring tails = L"gjpqyQрудцщфЦЩД(),;[]{}|/";
    return t.text.find_first_of(tails) == std::wstring::npos ? 0.0 : t.height / 3;
}

// The text with its body reaching down to its letters' tails.
Text withTails(const Text& t) {
    const double down = descentOf(t);
    if (down == 0.0) return t;
    const TextAxes a = axesOf(t);
    if (!a.valid) return t;
    Text inked = t;
    for (int i : {0, 1}) inked.body[i] = {t.body[i].x - a.v.x * down, t.body[i].y - a.v.y * down};
    return inked;
}

// Whether a line's ink touches the letters: its middle within `half` + a touch of the room the letters
// take, from their tails (`below` the baseline) up to the figures' height, their ends a tenth inside the
// measured advances.
bool inkOnLetters(const TextAxes& a, const Piece& p, double half, double below) {
    const double reach = half + kTouching;
    return pieceMeets(a, p.a, p.b, {kInside, -below - reach}, {a.width - kInside, a.height * kFigureHeight + reach});
}

std::string tableNamed(const SavedDrawing& d, const Placed& table) {
    std::string numbers;
    if (const nlohmann::json* object = d.object(table.id)) {
        std::string first, last;
        for (const auto& cell : object->value("cells", nlohmann::json::array()))
            if (cell.value("row", -1) == 0 && cell.value("column", 0) > 0) (first.empty() ? first : last) = cell.value("text", "");
        numbers = fmt::format(" (points {}-{})", first, last.empty() ? first : last);
    }
    return fmt::format("table #{}{} at ({:.1f}, {:.1f})-({:.1f}, {:.1f})", table.id, numbers, table.min.x, table.min.y,
                       table.max.x, table.max.y);
}

bool allDigits(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// A curve of a table as a fault names it: its letters, its view and the run of its numbers.
std::string curveNamed(const TableCurve& curve) {
    return fmt::format("the curve {}/{} of \"{}\" (points {}-{})", hostsim::toUtf8(curve.xLetter), hostsim::toUtf8(curve.yLetter),
                       hostsim::toUtf8(curve.view), curve.numbers.front(), curve.numbers.back());
}

// The leader a point's number is set out on (written between the number's point and it), 0 for a number
// standing by its dot.
int leaderOf(const SavedDrawing& d, const Text& t) {
    if (t.kind != "label" || !allDigits(t.text)) return 0;
    const auto own = d.companions.find(t.id);
    if (own == d.companions.end() || own->second.size() != 2) return 0;
    const nlohmann::json* leader = d.object(own->second[0]);
    return leader && leader->value("kind", "") == "leader" ? own->second[0] : 0;
}

}  // namespace

std::vector<Fault> linesThroughTables(const SavedDrawing& d) {
    std::vector<Fault> faults;
    PieceSquares squares(d);
    for (const Placed& table : d.placed) {
        if (table.kind != "table") continue;
        // A rule of the table with a view's line along it reads as one line: the line's middle counts
        // once it is a tenth inside the table's outer rules.
        const Point lo{table.min.x + kInside, table.min.y + kInside}, hi{table.max.x - kInside, table.max.y - kInside};
        std::set<int> told;
        squares.near(lo, hi, [&](const PieceSquares::Entry& e) {
            const Piece& p = *e.piece;
            if (p.id == 0 || p.id == table.id || told.count(p.id)) return;
            const double o[2] = {p.a.x, p.a.y}, run[2] = {p.b.x - p.a.x, p.b.y - p.a.y};
            const double l[2] = {lo.x, lo.y}, h[2] = {hi.x, hi.y};
            if (!pieceMeetsBox(o, run, l, h)) return;
            told.insert(p.id);
            faults.push_back({"line-through-table", fmt::format("{}{} through {}", e.arrowhead ? "the arrowhead of " : "",
                                                                pieceNamed(p), tableNamed(d, table))});
        });
    }
    return faults;
}

std::vector<Fault> textsOverTables(const SavedDrawing& d) {
    std::vector<Fault> faults;
    for (const Placed& table : d.placed) {
        if (table.kind != "table") continue;
        const Text box = boxAsText(table.min, table.max);
        for (const Text& t : d.texts)
            if (t.id != table.id && overlap(t, box)) faults.push_back({"text-over-table", named(t) + " over " + tableNamed(d, table)});
    }
    return faults;
}

std::vector<Fault> textsOverOthers(const SavedDrawing& d) {
    std::vector<Fault> faults;
    // Each text with its tails, in the order of its left edge: a pair is tested only where their spans
    // along the sheet meet.
    struct Inked {
        Text text;
        const Text* was;
        double x0, x1, y0, y1;
    };
    std::vector<Inked> inked;
    for (const Text& t : d.texts) {
        Inked i{withTails(t), &t, 1e300, -1e300, 1e300, -1e300};
        for (const Point& p : i.text.body) i.x0 = std::min(i.x0, p.x), i.x1 = std::max(i.x1, p.x), i.y0 = std::min(i.y0, p.y), i.y1 = std::max(i.y1, p.y);
        inked.push_back(i);
    }
    std::sort(inked.begin(), inked.end(), [](const Inked& a, const Inked& b) { return a.x0 < b.x0; });
    for (size_t i = 0; i < inked.size(); ++i)
        for (size_t j = i + 1; j < inked.size() && inked[j].x0 <= inked[i].x1; ++j) {
            if (inked[j].y0 > inked[i].y1 || inked[j].y1 < inked[i].y0) continue;
            if (!overlap(inked[i].text, inked[j].text)) continue;
            // Told in the order the drawing writes them, as the bodies' check tells them.
            const Text* a = inked[i].was < inked[j].was ? inked[i].was : inked[j].was;
            const Text* b = inked[i].was < inked[j].was ? inked[j].was : inked[i].was;
            faults.push_back({"text-over-text", named(*a) + " over " + named(*b)});
        }
    return faults;
}

std::vector<Fault> textsOverContours(const SavedDrawing& d) {
    std::vector<Fault> faults;
    PieceSquares squares(d);
    for (const Text& t : d.texts) {
        const TextAxes a = axesOf(t);
        if (!a.valid) continue;
        std::set<int> own{t.id};
        if (const auto it = d.companions.find(t.id); it != d.companions.end()) own.insert(it->second.begin(), it->second.end());
        const auto [lo, hi] = boundsOf(t, 1.0);
        const Piece* found = nullptr;
        squares.near(lo, hi, [&](const PieceSquares::Entry& e) {
            const Piece& p = *e.piece;
            if (found || e.arrowhead || p.stroke != Stroke::Contour || p.id == 0 || own.count(p.id)) return;
            if (inkOnLetters(a, p, kContourHalfWidth, descentOf(t))) found = &p;
        });
        if (found) faults.push_back({"text-over-contour", named(t) + " on the outline " + pieceNamed(*found)});
    }
    return faults;
}

std::vector<Fault> axisLettersAstray(const SavedDrawing& d, double beside, double fromTip) {
    std::vector<Fault> faults;
    PieceSquares squares(d);
    for (const Text& t : d.texts) {
        if (!isAxisLetter(t)) continue;
        const auto own = d.companions.find(t.id);
        const nlohmann::json* arrow = own == d.companions.end() || own->second.empty() ? nullptr : d.object(own->second.front());
        if (!arrow || arrow->value("kind", "") != "leader") continue;
        const int arrowId = own->second.front();
        const TextAxes a = axesOf(t);
        if (!a.valid) continue;
        double toArrow = 1e300, toTip = 1e300;
        for (const auto* list : {&d.lines, &d.arrows})
            for (const Piece& p : *list)
                if (p.id == arrowId) toArrow = std::min(toArrow, bodyToPiece(t, a, p.a, p.b));
        // The arrowhead is pictured from its tip back along the shank.
        for (const Piece& p : d.arrows)
            if (p.id == arrowId) toTip = std::min(toTip, bodyToPiece(t, a, p.a, p.a));
        if (toArrow > beside)
            faults.push_back({"axis-letter-off-its-arrow",
                              fmt::format("{} stands {:.1f} mm from its arrow #{}, more than {:.1f}", named(t), toArrow, arrowId, beside)});
        else if (toTip < 1e300 && toTip > fromTip)
            faults.push_back({"axis-letter-off-its-tip", fmt::format("{} stands {:.1f} mm from its arrow #{}'s tip, more than {:.1f} "
                                                                     "({:.1f} from the arrow)",
                                                                     named(t), toTip, arrowId, fromTip, toArrow)});
        const auto [lo, hi] = boundsOf(t, 1.0);
        const Piece* found = nullptr;
        bool head = false;
        squares.near(lo, hi, [&](const PieceSquares::Entry& e) {
            const Piece& p = *e.piece;
            if (found || p.stroke == Stroke::Broken || p.id == 0 || p.id == t.id || p.id == arrowId) return;
            if (inkOnLetters(a, p, halfInk(p, e.arrowhead), descentOf(t))) found = &p, head = e.arrowhead;
        });
        if (found)
            faults.push_back({"axis-letter-on-line", named(t) + " on " + (head ? "the arrowhead of " : "") + pieceNamed(*found)});
    }
    return faults;
}

std::vector<Fault> curvesNumberedUnreadably(const SavedDrawing& d, double far) {
    std::vector<Fault> faults;
    // Lines through a point's own dot (its curve's pieces either side of it, a size's extension line
    // from it) do not part a number from it: the dot is 1.2 mm across.
    constexpr double kNearDot = 0.6;
    PieceSquares squares(d);
    std::map<int, Point> dots;  // each point's dot, by the point's id
    for (const Placed& p : d.placed)
        if (p.kind == "point") dots[p.id] = {(p.min.x + p.max.x) / 2, (p.min.y + p.max.y) / 2};
    for (const TableCurve& curve : d.curves) {
        if (curve.numbers.empty()) continue;
        const std::string name = curveNamed(curve);
        // The numbers written for the curve's points: labels of its view reading as one of them.
        std::map<int, const Text*> written;
        for (const Text& t : d.texts)
            if (t.kind == "label" && t.view == curve.view && allDigits(t.text) && t.text.size() < 9)
                written.emplace(std::stoi(t.utf8()), &t);
        const size_t n = curve.numbers.size();
        std::vector<bool> numbered(n);
        size_t count = 0;
        for (size_t i = 0; i < n; ++i) count += numbered[i] = written.count(curve.numbers[i]) > 0;
        auto anyOf = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                if (numbered[i]) return true;
            return false;
        };
        // The shop counts along the curve from a number at either end: one among the first three points
        // and one among the last three.
        const bool head = anyOf(0, std::min<size_t>(3, n)), tail = anyOf(n - std::min<size_t>(3, n), n);
        if (!head || !tail)
            faults.push_back({"curve-ends-unnumbered", fmt::format("{}: {} of {} points numbered, none among its {} three", name,
                                                                   count, n, !head && !tail ? "first or last" : !head ? "first" : "last")});
        // Nor more than nine points without a number in a row: past that a count along the curve goes astray.
        // Where the dots stand under half a millimetre apart they run together into a band nobody counts
        // along, and a number marks a place on it: there no more than kBandUnnumbered of the band unnumbered.
        size_t run = 0, longest = 0, longestEnd = 0;
        double runLength = 0.0, longestLength = 0.0;
        double along = 0.0;
        for (size_t i = 1; i < curve.points.size(); ++i) along += length(minus(curve.points[i], curve.points[i - 1]));
        const bool band = curve.points.size() == n && n > 1 && along / static_cast<double>(n - 1) < kDotsRunTogether;
        for (size_t i = 0; i < n; ++i) {
            run = numbered[i] ? 0 : run + 1;
            runLength = run == 0 ? 0.0 : runLength + (band ? length(minus(curve.points[i], curve.points[i - 1])) : 0.0);
            if (run > longest) longest = run, longestEnd = i;
            longestLength = std::max(longestLength, runLength);
        }
        if (band ? longestLength > kBandUnnumbered : longest > 9)
            faults.push_back({"curve-numbers-gap", fmt::format("{}: {} points in a row unnumbered, {}-{} ({} of {} numbered)", name,
                                                               longest, curve.numbers[longestEnd + 1 - longest],
                                                               curve.numbers[longestEnd], count, n)});
        if (curve.points.empty()) {
            faults.push_back({"curve-unread", name + ": its points cannot be found on the sheet: " + curve.unread});
            continue;
        }
        // Each number nearer the point the table gives it than any other point of the curve: the shop marks
        // a number at the point nearest it.
        constexpr double kSlack = 0.05;  // the face's digits are a hundredth narrower than the library reckons
        for (size_t i = 0; i < n; ++i) {
            if (!numbered[i]) continue;
            const Text& t = *written.at(curve.numbers[i]);
            // A number set out on a leader stands at the leader's start: pointNumbersUnplain reads it.
            if (leaderOf(d, t)) continue;
            // The number's own dot, written with it, where the table puts its point (to the table's
            // hundredth of a millimetre, a thousandth on paper at the smallest scales drawn).
            const auto own = d.companions.find(t.id);
            const auto dot = own == d.companions.end() || own->second.size() != 1 ? dots.end() : dots.find(own->second[0]);
            if (dot != dots.end()) {
                const Point at = dot->second;
                if (length(minus(at, curve.points[i])) > kSlack)
                    faults.push_back({"number-off-its-table-point",
                                      fmt::format("{} is written with the dot at ({:.2f}, {:.2f}); the table puts point {} at "
                                                  "({:.2f}, {:.2f}), on {}",
                                                  named(t), at.x, at.y, curve.numbers[i], curve.points[i].x,
                                                  curve.points[i].y, name)});
            }
            // A number set out on a leader (written after its leader and its point) reads as the dot the
            // leader's arrow stands on: its letters by the leader's start, the arrow on the table's point.
            if (own != d.companions.end() && own->second.size() == 2 && d.object(own->second[0]) &&
                d.object(own->second[0])->value("kind", "") == "leader") {
                const TextAxes a = axesOf(t);
                for (const Piece& p : d.lines) {
                    if (p.id != own->second[0] || !a.valid) continue;
                    const Point l = a.local(p.a);
                    const Point by{a.origin.x + std::clamp(l.x, 0.0, a.width) * a.u.x + std::clamp(l.y, 0.0, a.height) * a.v.x,
                                   a.origin.y + std::clamp(l.x, 0.0, a.width) * a.u.y + std::clamp(l.y, 0.0, a.height) * a.v.y};
                    if (length(minus(by, p.a)) > 1.5 || length(minus(p.b, curve.points[i])) > kNearDot)
                        faults.push_back({"number-leader-astray",
                                          fmt::format("{}: its leader from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}); the table puts point "
                                                      "{} at ({:.2f}, {:.2f}), on {}",
                                                      named(t), p.a.x, p.a.y, p.b.x, p.b.y, curve.numbers[i], curve.points[i].x,
                                                      curve.points[i].y, name)});
                    break;
                }
                continue;
            }
            // Beside its point, with no line between them: where the number's nearest edge stands.
            const TextAxes a = axesOf(t);
            if (a.valid) {
                const Point local = a.local(curve.points[i]);
                const double u = std::clamp(local.x, 0.0, a.width), v = std::clamp(local.y, 0.0, a.height);
                const Point edge{a.origin.x + u * a.u.x + v * a.v.x, a.origin.y + u * a.u.y + v * a.v.y};
                const double away = length(minus(edge, curve.points[i]));
                // Past `far`, a number still reads as its dot's where the curve's other points stand well
                // away: its nearest other point at least 1/kClearlyNearer as far from its letters, and it no
                // more than kFarthest from its own (213 on A2 at 13: "9" 6.3 mm from its dot, the next point
                // 14 mm along, reads as 9's). Where the points stand close, `far` holds.
                constexpr double kClearlyNearer = 0.6, kFarthest = 9.0;
                double toOther = 1e300;
                if (away > far)
                    for (size_t j = 0; j < n; ++j) {
                        if (j == i) continue;
                        const Point l = a.local(curve.points[j]);
                        const double uj = std::clamp(l.x, 0.0, a.width), vj = std::clamp(l.y, 0.0, a.height);
                        toOther = std::min(toOther, length(minus({a.origin.x + uj * a.u.x + vj * a.v.x, a.origin.y + uj * a.u.y + vj * a.v.y},
                                                                 curve.points[j])));
                    }
                if (away > far && (away > kFarthest || away > kClearlyNearer * toOther))
                    faults.push_back({"number-far-from-its-point",
                                      fmt::format("{} stands {:.1f} mm from its point ({:.1f}, {:.1f}), more than {:.1f}, and "
                                                  "{:.1f} from another point of its curve, on {}",
                                                  named(t), away, curve.points[i].x, curve.points[i].y, far, toOther, name)});
                // The line of the curve through the point itself, and the number's own, do not part them.
                const Point from = curve.points[i];
                const double run = away;
                const Piece* between = nullptr;
                if (run > kNearDot) {
                    const Point dir{(edge.x - from.x) / run, (edge.y - from.y) / run};
                    const Point start{from.x + dir.x * kNearDot, from.y + dir.y * kNearDot};
                    const Point lo{std::min(start.x, edge.x), std::min(start.y, edge.y)}, hi{std::max(start.x, edge.x), std::max(start.y, edge.y)};
                    squares.near(lo, hi, [&](const PieceSquares::Entry& e) {
                        const Piece& p = *e.piece;
                        if (between || p.id == 0 || p.id == t.id) return;
                        // An outline or an arrow parts a number from its dot; a size's thin line or a centre
                        // line grazing a number that stands by its dot does not (a cone's "12" under the chord
                        // of its height, 1.5 mm from its dot, reads as 12's).
                        if (p.stroke != Stroke::Contour && p.kind != "leader") return;
                        if (own != d.companions.end() && std::count(own->second.begin(), own->second.end(), p.id)) return;
                        const Point r = minus(p.b, p.a), q = minus(edge, start);
                        const double den = cross(r, q);
                        if (std::abs(den) < 1e-12) return;
                        const Point w = minus(start, p.a);
                        const double along = cross(w, q) / den, on = cross(w, r) / den;
                        if (along >= 0 && along <= 1 && on >= 0 && on <= 1) between = &p;
                    });
                }
                if (between)
                    faults.push_back({"number-across-a-line", fmt::format("{} and its point ({:.1f}, {:.1f}) stand either side of {}, on {}",
                                                                          named(t), from.x, from.y, pieceNamed(*between), name)});
            }
            const Point middle = centreOf(t);
            const double mine = length(minus(middle, curve.points[i]));
            size_t nearest = i;
            double best = mine;
            for (size_t j = 0; j < n; ++j) {
                const double theirs = length(minus(middle, curve.points[j]));
                if (j != i && theirs + kSlack < best) best = theirs, nearest = j;
            }
            if (nearest != i)
                faults.push_back({"number-nearer-another-point",
                                  fmt::format("{} stands {:.1f} mm from point {} ({:.1f}, {:.1f}), {:.1f} mm from its own ({:.1f}, {:.1f}), "
                                              "on {}",
                                              named(t), best, curve.numbers[nearest], curve.points[nearest].x, curve.points[nearest].y,
                                              mine, curve.points[i].x, curve.points[i].y, name)});
        }
    }
    return faults;
}

namespace {

// A leader as pictured: from its start to its branch's end, where the arrowhead's tip is.
struct LeaderRun {
    Point start, end;
    bool found = false;
};
LeaderRun leaderRun(const SavedDrawing& d, int id) {
    LeaderRun run;
    for (const Piece& head : d.arrows)
        if (head.id == id) run.end = head.a, run.found = true;
    if (!run.found) return run;
    run.found = false;
    for (const Piece& p : d.lines) {
        if (p.id != id) continue;
        const bool fromA = length(minus(p.b, run.end)) < length(minus(p.a, run.end));
        run.start = fromA ? p.a : p.b;
        run.found = true;
    }
    return run;
}

// Whether two straight pieces cross (touching ends count).
bool piecesCross(Point a, Point b, Point c, Point e) {
    const Point r = minus(b, a), q = minus(e, c), w = minus(c, a);
    const double den = cross(r, q);
    if (std::abs(den) < 1e-12) return false;
    const double along = cross(w, q) / den, on = cross(w, r) / den;
    return along >= 0 && along <= 1 && on >= 0 && on <= 1;
}

// The dots of a view filed in squares of the sheet, so that a number meets only those about it.
class DotSquares {
public:
    struct Dot {
        int id;
        Point at;
    };
    void add(int id, Point at) {
        dots_.push_back({id, at});
        squares_[key(cell(at.x), cell(at.y))].push_back(dots_.size() - 1);
    }
    // Each dot within the upright box from `lo` to `hi`.
    template <class F>
    void near(Point lo, Point hi, F&& f) const {
        for (long i = cell(lo.x); i <= cell(hi.x); ++i)
            for (long j = cell(lo.y); j <= cell(hi.y); ++j)
                if (const auto it = squares_.find(key(i, j)); it != squares_.end())
                    for (size_t k : it->second)
                        if (dots_[k].at.x >= lo.x && dots_[k].at.x <= hi.x && dots_[k].at.y >= lo.y && dots_[k].at.y <= hi.y) f(dots_[k]);
    }

private:
    static constexpr double kSide = 10.0;
    static long cell(double v) { return static_cast<long>(std::floor(std::clamp(v, -1000.0, 3000.0) / kSide)); }
    static long long key(long i, long j) { return (static_cast<long long>(i) << 32) ^ static_cast<long long>(j & 0xffffffff); }
    std::vector<Dot> dots_;
    std::unordered_map<long long, std::vector<size_t>> squares_;
};

// Where a point lies from a text's room, its figures' height up from the baseline: 0 inside.
double pointToLetters(const TextAxes& a, Point p) {
    const Point l = a.local(p);
    const double du = l.x < 0 ? -l.x : l.x > a.width ? l.x - a.width : 0.0;
    const double top = a.height * kFigureHeight;
    const double dv = l.y < 0 ? -l.y : l.y > top ? l.y - top : 0.0;
    return std::hypot(du, dv);
}

// Whether a curve's points close round (a hole's outline): its last point as near its first as the points
// stand from one another. Round such a curve the count goes on past the last point to the first.
bool closesRound(const TableCurve& curve) {
    const std::vector<Point>& p = curve.points;
    if (p.size() < 3) return false;
    double widest = 0.0;
    for (size_t i = 1; i < p.size(); ++i) widest = std::max(widest, length(minus(p[i], p[i - 1])));
    return length(minus(p.back(), p.front())) <= 1.2 * widest;
}

// "curve-step-broken" for one curve: `numbered` its points' numbers written, in its order.
void stepOfCurve(const TableCurve& curve, const std::vector<bool>& numbered, const std::string& name,
                 std::vector<Fault>& faults) {
    const size_t n = numbered.size();
    std::vector<size_t> at;
    for (size_t i = 0; i < n; ++i)
        if (numbered[i]) at.push_back(i);
    if (at.empty()) return;  // curve-ends-unnumbered tells it
    // The step most of its numbers keep, the last excepted (it may be shorter); the smaller of two as common.
    size_t step = n - 1 - at.front();
    if (at.size() > 1) {
        std::map<size_t, size_t> kept;
        for (size_t j = 1; j + (at.size() > 2 ? 1 : 0) < at.size(); ++j) ++kept[at[j] - at[j - 1]];
        size_t most = 0;
        for (const auto& [k, times] : kept)
            if (times > most) most = times, step = k;
    }
    if (step == 0) return;
    std::vector<bool> expected(n);
    size_t lastOnStep = at.front();
    for (size_t i = at.front(); i < n; i += step) expected[i] = true, lastOnStep = i;
    // The last point ends the count, unless the count runs on round a closed curve to its first number
    // within one step.
    if (!closesRound(curve) || n - lastOnStep + at.front() > step) expected[n - 1] = true;
    std::vector<std::string> holes, off;
    for (size_t i = 0; i < n; ++i) {
        if (expected[i] && !numbered[i]) {
            // The hole between the numbers written either side of it.
            size_t before = i, after = i;
            while (before > 0 && !numbered[before]) --before;
            while (after + 1 < n && !numbered[after]) ++after;
            holes.push_back(fmt::format("{}{} (between {} and {})", curve.numbers[i], i + 1 == n ? ", the last" : "",
                                        numbered[before] ? std::to_string(curve.numbers[before]) : "none",
                                        numbered[after] ? std::to_string(curve.numbers[after]) : "none"));
        }
        // The last point may always carry its number: it ends the count.
        if (numbered[i] && !expected[i] && i + 1 < n) off.push_back(std::to_string(curve.numbers[i]));
    }
    if (holes.empty() && off.empty()) return;
    auto joined = [](const std::vector<std::string>& list) {
        std::string all;
        for (size_t i = 0; i < list.size() && i < 6; ++i) all += (i ? ", " : "") + list[i];
        return list.size() > 6 ? all + fmt::format(" and {} more", list.size() - 6) : all;
    };
    std::string what = fmt::format("{}: numbered every {} from {}", name, step, curve.numbers[at.front()]);
    if (!holes.empty()) what += "; left out: " + joined(holes);
    if (!off.empty()) what += "; off the step: " + joined(off);
    faults.push_back({"curve-step-broken", what});
}

}  // namespace

std::vector<Fault> pointNumbersUnplain(const SavedDrawing& d, double margin) {
    std::vector<Fault> faults;
    constexpr double kDotRadius = 0.6;  // a point's dot is 1.2 mm across
    constexpr double kSlack = 0.05;     // the face's digits are a hundredth narrower than the library reckons
    // Every dot of each view, and those of the pattern's points (an axis arrow's point is no point of a curve).
    std::set<int> arrowPoints;
    for (const Text& t : d.texts)
        if (const auto own = d.companions.find(t.id); own != d.companions.end() && own->second.size() == 2 && isAxisLetter(t))
            arrowPoints.insert(own->second[1]);
    std::map<std::wstring, DotSquares> allDots, curveDots;
    std::map<int, Point> dotAt;
    for (const Placed& p : d.placed) {
        if (p.kind != "point") continue;
        const Point at{(p.min.x + p.max.x) / 2, (p.min.y + p.max.y) / 2};
        dotAt[p.id] = at;
        allDots[p.view].add(p.id, at);
        if (!arrowPoints.count(p.id)) curveDots[p.view].add(p.id, at);
    }
    // No dot on a number's letters.
    for (const Text& t : d.texts) {
        if (t.kind != "label" || !allDigits(t.text)) continue;
        const TextAxes a = axesOf(t);
        const auto dots = allDots.find(t.view);
        if (!a.valid || dots == allDots.end()) continue;
        const auto [lo, hi] = boundsOf(t, kDotRadius + 0.5);
        const DotSquares::Dot* on = nullptr;
        // Half the dot or more on the letters' room: a dot touching a figure's side still reads as the point's.
        dots->second.near(lo, hi, [&](const DotSquares::Dot& dot) {
            if (!on && pointToLetters(a, dot.at) < kDotRadius / 2) on = &dot;
        });
        if (on)
            faults.push_back({"number-on-a-point", fmt::format("{} printed over the dot of point #{} ({:.1f}, {:.1f})", named(t),
                                                               on->id, on->at.x, on->at.y)});
    }
    // The pieces of every leader, for a number's leader to keep across none.
    std::vector<const Piece*> leaders;
    for (const Piece& p : d.lines)
        if (p.kind == "leader") leaders.push_back(&p);
    // Where each table's axis arrow starts: its origin. A point standing in the corner the two arrows make
    // at their origin (a pattern's first point a couple of millimetres off it) has no way out for its
    // number's leader but across one of them there, where the eye reads the corner, not the arrow.
    constexpr double kInTheCorner = 4.5;
    std::map<int, Point> axisOrigins;
    for (const Text& t : d.texts)
        if (isAxisLetter(t))
            if (const auto own = d.companions.find(t.id); own != d.companions.end() && !own->second.empty())
                if (const LeaderRun arrow = leaderRun(d, own->second.front()); arrow.found) axisOrigins[own->second.front()] = arrow.start;
    std::vector<const Text*> numbers;
    for (const Text& t : d.texts)
        if (t.kind == "label" && allDigits(t.text)) numbers.push_back(&t);
    for (const TableCurve& curve : d.curves) {
        if (curve.numbers.empty()) continue;
        const std::string name = curveNamed(curve);
        std::map<int, const Text*> written;
        for (const Text* t : numbers)
            if (t->view == curve.view && t->text.size() < 9) written.emplace(std::stoi(t->utf8()), t);
        const size_t n = curve.numbers.size();
        std::vector<bool> numbered(n);
        for (size_t i = 0; i < n; ++i) numbered[i] = written.count(curve.numbers[i]) > 0;
        stepOfCurve(curve, numbered, name, faults);
        if (curve.points.empty()) continue;  // curve-unread tells it
        const auto dots = curveDots.find(curve.view);
        for (size_t i = 0; i < n; ++i) {
            if (!numbered[i]) continue;
            const Text& t = *written.at(curve.numbers[i]);
            const Point own = curve.points[i];
            if (const int leader = leaderOf(d, t)) {
                const LeaderRun run = leaderRun(d, leader);
                if (!run.found) continue;
                const TextAxes a = axesOf(t);
                const double toStart = a.valid ? pointToLetters(a, run.start) : 0.0;
                const double endOff = length(minus(run.end, own));
                if (endOff > kDotRadius || toStart > kLettersByLeaderStart)
                    faults.push_back({"number-leader-astray",
                                      fmt::format("{} on leader #{} from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}): its letters {:.1f} mm "
                                                  "from the start (at most {:.1f}), its end {:.1f} mm from point {} ({:.1f}, {:.1f}) "
                                                  "(at most {:.1f}), on {}",
                                                  named(t), leader, run.start.x, run.start.y, run.end.x, run.end.y, toStart,
                                                  kLettersByLeaderStart, endOff, curve.numbers[i], own.x, own.y, kDotRadius, name)});
                std::string across;
                for (const Text* other : numbers) {
                    if (other == &t || !across.empty()) continue;
                    const TextAxes o = axesOf(*other);
                    if (o.valid && piecePassesThrough(o, run.start, run.end, kInside)) across = named(*other);
                }
                // Within its dot the leader meets whatever runs through the point itself (an axis arrow
                // from a table's origin on its first point): the eye reads no crossing there.
                const Point back = minus(run.start, run.end);
                const double runLength = length(back);
                const Point shortOfDot = runLength > kDotRadius
                                             ? Point{run.end.x + back.x * kDotRadius / runLength, run.end.y + back.y * kDotRadius / runLength}
                                             : run.start;
                for (const Piece* p : leaders) {
                    if (p->id == leader || !across.empty()) continue;
                    if (!piecesCross(run.start, shortOfDot, p->a, p->b)) continue;
                    const auto origin = axisOrigins.find(p->id);
                    if (origin != axisOrigins.end() && length(minus(own, origin->second)) <= kInTheCorner) continue;
                    across = pieceNamed(*p);
                }
                if (!across.empty())
                    faults.push_back({"number-leader-crossing", fmt::format("{}'s leader #{} from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) "
                                                                            "across {}, on {}",
                                                                            named(t), leader, run.start.x, run.start.y,
                                                                            run.end.x, run.end.y, across, name)});
                continue;
            }
            if (dots == curveDots.end()) continue;
            // Plainly nearer its own dot than any other: every other dot of the view at least `margin` times as far.
            const Point middle = centreOf(t);
            const double mine = length(minus(middle, own));
            const double reach = margin * mine;
            const DotSquares::Dot* nearest = nullptr;
            double best = 1e300;
            dots->second.near({middle.x - reach, middle.y - reach}, {middle.x + reach, middle.y + reach}, [&](const DotSquares::Dot& dot) {
                // Its own dot, and any standing on its own point (a seam's two ends at one place), are its own.
                if (length(minus(dot.at, own)) <= kSlack) return;
                const double theirs = length(minus(middle, dot.at));
                if (theirs < best) best = theirs, nearest = &dot;
            });
            if (nearest && best + kSlack < reach)
                faults.push_back({"number-between-points",
                                  fmt::format("{} stands {:.1f} mm from its point {} ({:.1f}, {:.1f}) and {:.1f} mm from the dot of "
                                              "point #{} ({:.1f}, {:.1f}), under {:.2f} times as far, on {}",
                                              named(t), mine, curve.numbers[i], own.x, own.y, best, nearest->id, nearest->at.x,
                                              nearest->at.y, margin, name)});
        }
    }
    return faults;
}

namespace {

// The standard scales a drawing's views are drawn at, the smallest first.
constexpr double kStandardScales[] = {1.0 / 1000, 1.0 / 800, 1.0 / 500, 1.0 / 400, 1.0 / 200, 1.0 / 100, 1.0 / 75,
                                      1.0 / 50,   1.0 / 40,  1.0 / 25,  1.0 / 20,  1.0 / 15,  1.0 / 10,  1.0 / 5,
                                      1.0 / 4,    1.0 / 2.5, 1.0 / 2,   1,         2,         2.5,       4,
                                      5,          10,        20,        40,        50,        100,       200,
                                      300,        400,       500,       600,       700,       800,       900,
                                      1000};

}  // namespace

std::vector<Fault> viewsBelowTheirFloor(const SavedDrawing& d) {
    if (!d.content.is_object() || !d.content.contains("views") || d.content.at("views").empty()) return {};
    double scale = std::numeric_limits<double>::infinity();
    for (const auto& view : d.content.at("views")) scale = std::min(scale, view.value("scale", 1.0));
    // What each view draws of the part itself, on the picture (its outlines, arcs, curves and axes), and
    // all it holds but the tables (its sizes, leaders, numbers and caption too).
    static const std::set<std::string> kShapes{"segment", "arc", "circle", "ellipse", "ellipseArc", "pointCurve",
                                               "joinedCurve", "axisLine"};
    struct Extent {
        Point min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        Point max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        void add(const Placed& p) {
            min = {std::min(min.x, p.min.x), std::min(min.y, p.min.y)};
            max = {std::max(max.x, p.max.x), std::max(max.y, p.max.y)};
        }
        bool empty() const { return !(min.x <= max.x); }
    };
    std::map<std::wstring, Extent> shapes;
    Extent all;
    for (const Placed& p : d.placed) {
        if (p.view.empty() || p.kind == "table") continue;
        all.add(p);
        if (kShapes.count(p.kind)) shapes[p.view].add(p);
    }
    if (shapes.empty() || !(scale > 0)) return {};
    // Along one axis, what the views draw, which grows with the scale: the views' spans merged where they
    // overlap. The rest of the views' span (the gaps between them, their sizes and captions round them)
    // stays as the drawing keeps it on paper.
    auto drawnAlong = [&](bool x) {
        std::vector<std::pair<double, double>> spans;
        for (const auto& [view, e] : shapes) spans.push_back(x ? std::pair{e.min.x, e.max.x} : std::pair{e.min.y, e.max.y});
        std::sort(spans.begin(), spans.end());
        double drawn = 0.0, from = spans.front().first, to = spans.front().second;
        for (const auto& [a, b] : spans) {
            if (a > to) {
                drawn += to - from;
                from = a;
            }
            to = std::max(to, b);
        }
        return drawn + (to - from);
    };
    const double drawnAcross = drawnAlong(true), drawnDown = drawnAlong(false);
    const double restAcross = std::max(all.max.x - all.min.x - drawnAcross, 0.0);
    const double restDown = std::max(all.max.y - all.min.y - drawnDown, 0.0);
    // The field on the picture, y down: the frame, and the boxes standing in it at fixed places.
    const double width = d.frameMax.x + 5.0, height = d.frameMax.y + 5.0;
    struct Box {
        double x0, y0, x1, y1;
    };
    const Box frame{d.frameMin.x, d.frameMin.y, d.frameMax.x, d.frameMax.y};
    const Box fixed[] = {{width - 190.0, height - 90.0, width - 5.0, height - 5.0},
                         {width - 60.0, 5.0, width - 5.0, 20.0}};
    // A block that stands anywhere slides left and up until it rests on the frame or a fixed box.
    auto stands = [&](double w, double h) {
        std::vector<double> xs{frame.x0}, ys{frame.y0};
        for (const Box& f : fixed) xs.push_back(f.x1), ys.push_back(f.y1);
        for (double x : xs)
            for (double y : ys) {
                const Box b{x, y, x + w, y + h};
                const bool inFrame = b.x0 >= frame.x0 - 1e-9 && b.y0 >= frame.y0 - 1e-9 && b.x1 <= frame.x1 + 1e-9 &&
                                     b.y1 <= frame.y1 + 1e-9;
                const bool clear = std::none_of(std::begin(fixed), std::end(fixed), [&](const Box& f) {
                    return b.x0 < f.x1 - 1e-9 && f.x0 < b.x1 - 1e-9 && b.y0 < f.y1 - 1e-9 && f.y0 < b.y1 - 1e-9;
                });
                if (inFrame && clear) return true;
            }
        return false;
    };
    double holds = 0.0, under = 0.0;  // the largest standard scale that stands there, and the one under it
    for (double at : kStandardScales) {
        const double k = at / scale;
        if (stands(drawnAcross * k + restAcross, drawnDown * k + restDown)) under = holds, holds = at;
    }
    // Read from outside, the block is what the drawing shows, not the room its builder keeps for its sizes:
    // the reading is allowed a standard scale's doubt, the views failing only under half the one below.
    if (scale >= under / 2 * (1 - 1e-9)) return {};
    return {{"views-below-floor",
             fmt::format("the views drawn at 1:{:g}, {:.0f} x {:.0f} mm with their sizes, where the field holds them at 1:{:g}",
                         1 / scale, drawnAcross + restAcross, drawnDown + restDown, 1 / holds)}};
}

std::vector<Fault> wholeSheetFaults(const SavedDrawing& d) {
    std::vector<Fault> all;
    for (std::vector<Fault> found : {linesThroughTables(d), textsOverTables(d), textsOverOthers(d), textsOverContours(d),
                                     axisLettersByWrongArrows(d), axisLettersAstray(d), curvesNumberedUnreadably(d),
                                     pointNumbersUnplain(d), viewsBelowTheirFloor(d)})
        all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return all;
}

double textToPiece(const Text& t, Point a, Point b) { return bodyToPiece(t, axesOf(t), a, b); }

bool wholeSheetFaultsFail() {
    const char* strict = std::getenv("TESMAR_WHOLE_SHEET_STRICT");
    if (strict && (std::string(strict) == "0" || std::string(strict) == "1")) return std::string(strict) == "1";
    return kWholeSheetFaultsFail;
}

bool wholeSheetFaultFails(const Fault& f) {
    const char* strict = std::getenv("TESMAR_WHOLE_SHEET_STRICT");
    if (strict && std::string(strict) == "1") return true;
    if (!wholeSheetFaultsFail()) return false;
    return std::none_of(std::begin(kRulesToldOnly), std::end(kRulesToldOnly), [&](const char* rule) { return f.check == rule; });
}

void SheetCensus::add(const std::string& run, const std::string& drawing, const std::vector<Fault>& faults) {
    ++drawings_;
    if (!faults.empty()) faulty_.push_back({run, drawing, faults});
}

std::string SheetCensus::report(size_t worst, size_t perRule) const {
    // Per rule: the drawings it finds at fault, by how many faults each.
    std::map<std::string, std::vector<std::pair<size_t, const Drawing*>>> byRule;
    for (const Drawing& d : faulty_) {
        std::map<std::string, size_t> counts;
        for (const Fault& f : d.faults) ++counts[f.check];
        for (const auto& [check, n] : counts) byRule[check].push_back({n, &d});
    }
    // Every line begins as the census's first does, so that one search of a test's output finds them all, and
    // each fault's line carries the run that makes its drawing again.
    const std::string mark = "whole sheet: ";
    std::string out = fmt::format("{}{} of {} drawings at fault\n", mark, faulty_.size(), drawings_);
    for (auto& [check, list] : byRule) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        size_t total = 0;
        for (const auto& entry : list) total += entry.first;
        out += fmt::format("{}  {:<28} {:>5} drawings, {:>6} faults; the most:\n", mark, check, list.size(), total);
        for (size_t i = 0; i < list.size() && i < worst; ++i)
            out += fmt::format("{}    {:>4}  {}  [{}]\n", mark, list[i].first, list[i].second->run, list[i].second->file);
    }
    for (const Drawing& d : faulty_) {
        std::map<std::string, size_t> told;
        for (const Fault& f : d.faults) {
            const size_t n = ++told[f.check];
            if (n <= perRule) out += fmt::format("{}{} [{}]: {}: {}\n", mark, d.run, d.file, f.check, f.what);
        }
        for (const auto& [check, n] : told)
            if (n > perRule) out += fmt::format("{}{} [{}]: {}: {} more\n", mark, d.run, d.file, check, n - perRule);
    }
    return out;
}

std::vector<std::string> SheetCensus::failing() const {
    std::vector<std::string> all;
    for (const Drawing& d : faulty_)
        for (const Fault& f : d.faults)
            if (wholeSheetFaultFails(f)) all.push_back(fmt::format("{} [{}]: {}: {}", d.run, d.file, f.check, f.what));
    return all;
}

std::vector<std::string> SheetCensus::lines() const {
    std::vector<std::string> all;
    for (const Drawing& d : faulty_)
        for (const Fault& f : d.faults) all.push_back(fmt::format("{} [{}]: {}: {}", d.run, d.file, f.check, f.what));
    return all;
}

}  // namespace legible
