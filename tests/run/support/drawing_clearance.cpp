// The picture is read element by element in the order the host wrote it: each annotation's lines
// and arrowheads come just before its text, so a dimension figure is a centred text with an
// arrowhead among the elements since the text before it, and those thin lines are its own.
#include "drawing_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "drawing/drawing_document.h"
#include "segment_box.h"
#include "text.h"

namespace clearance {
namespace {

struct Point {
    double x = 0, y = 0;
};

struct Element {
    enum Kind { Line, Polyline, Polygon, Text, Other } kind = Other;
    std::vector<Point> points;  // a line's two ends, a polyline's or polygon's points
    double width = 0.0;
    bool dashed = false;
    // A text: where it stands, its font size, anchor, turn (degrees, the picture's sense), letters.
    Point at;
    double size = 0.0;
    std::string anchor;
    double degrees = 0.0;
    std::string letters;
};

std::string attribute(const std::string& tag, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const size_t from = tag.find(key);
    if (from == std::string::npos) return {};
    const size_t start = from + key.size();
    return tag.substr(start, tag.find('"', start) - start);
}
double number(const std::string& tag, const std::string& name) { return std::atof(attribute(tag, name).c_str()); }

std::vector<Point> pointList(const std::string& text) {
    std::vector<Point> points;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos) continue;
        points.push_back({std::atof(pair.substr(0, comma).c_str()), std::atof(pair.substr(comma + 1).c_str())});
    }
    return points;
}

std::vector<Element> elements(const std::string& svg) {
    std::vector<Element> all;
    std::istringstream in(svg);
    std::string line;
    while (std::getline(in, line)) {
        Element e;
        if (line.rfind("<line ", 0) == 0) {
            e.kind = Element::Line;
            e.points = {{number(line, "x1"), number(line, "y1")}, {number(line, "x2"), number(line, "y2")}};
        } else if (line.rfind("<polyline ", 0) == 0) {
            e.kind = Element::Polyline;
            e.points = pointList(attribute(line, "points"));
        } else if (line.rfind("<polygon ", 0) == 0) {
            e.kind = Element::Polygon;
            e.points = pointList(attribute(line, "points"));
        } else if (line.rfind("<text ", 0) == 0) {
            e.kind = Element::Text;
            e.at = {number(line, "x"), number(line, "y")};
            e.size = number(line, "font-size");
            e.anchor = attribute(line, "text-anchor");
            const std::string turn = attribute(line, "transform");
            if (turn.rfind("rotate(", 0) == 0) e.degrees = std::atof(turn.c_str() + 7);
            const size_t open = line.find('>'), close = line.rfind("</text>");
            if (open != std::string::npos && close != std::string::npos && close > open)
                e.letters = line.substr(open + 1, close - open - 1);
        } else {
            e.kind = Element::Other;
        }
        e.width = number(line, "stroke-width");
        e.dashed = !attribute(line, "stroke-dasharray").empty();
        all.push_back(std::move(e));
    }
    return all;
}

// How long the letters print at a font size, as the picture measures them: with the advances of the
// sans-serif face it is shown in (a character height is seven tenths of the font size). The picture
// escapes the markup's own characters.
double textWidth(const std::string& escaped, double size) {
    std::string utf8;
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '&') {
            const size_t end = escaped.find(';', i);
            if (end != std::string::npos) {
                const std::string entity = escaped.substr(i, end - i + 1);
                utf8 += entity == "&amp;" ? "&" : entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : "\"";
                i = end;
                continue;
            }
        }
        utf8 += escaped[i];
    }
    return hostsim::pictureTextWidth(hostsim::fromUtf8(utf8), size * 0.7);
}

// The letters' own rectangle in the text's frame (u along the baseline, v down), by default a
// tenth of a millimetre inside the glyphs so that a line drawn exactly along them does not count.
struct Letters {
    Point at;
    double degrees, u0, u1, v0, v1;
};
Letters lettersOf(const Element& t, double inside = 0.1) {
    const double w = textWidth(t.letters, t.size);
    const double left = t.anchor == "middle" ? -w / 2 : t.anchor == "end" ? -w : 0.0;
    return {t.at, t.degrees, left + inside, left + w - inside, -0.72 * t.size + inside, -inside};
}

// Whether the piece from a to b passes through the letters.
bool crosses(const Letters& l, Point a, Point b) {
    const double r = l.degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    auto local = [&](Point p) {
        const double dx = p.x - l.at.x, dy = p.y - l.at.y;
        return Point{dx * c + dy * s, -dx * s + dy * c};
    };
    const Point p = local(a), q = local(b);
    const double d[2] = {q.x - p.x, q.y - p.y}, o[2] = {p.x, p.y};
    const double lo[2] = {l.u0, l.v0}, hi[2] = {l.u1, l.v1};
    return pieceMeetsBox(o, d, lo, hi);
}

struct Piece {
    Point a, b;
    size_t element;
};
std::vector<Piece> piecesOf(const std::vector<Element>& all, bool contourOnly) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < all.size(); ++i) {
        const Element& e = all[i];
        if (e.kind != Element::Line && e.kind != Element::Polyline) continue;
        if (contourOnly && (e.dashed || std::abs(e.width - 0.5) > 1e-6)) continue;
        for (size_t k = 1; k < e.points.size(); ++k) pieces.push_back({e.points[k - 1], e.points[k], i});
    }
    return pieces;
}

std::string where(const Element& t) {
    std::ostringstream s;
    s << '"' << t.letters << "\" at (" << t.at.x << ", " << t.at.y << ")";
    return s.str();
}

// Each text with the run of elements written since the text before it (an object's lines and
// arrows come just before its text): fn(index of the text, first index of its run).
template <class Fn>
void eachTextWithItsRun(const std::vector<Element>& all, Fn fn) {
    size_t runStart = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind != Element::Text) continue;
        const size_t from = runStart;
        runStart = i + 1;
        fn(i, from);
    }
}

// A dimension's figure: a text centred on its line, written after the arrows of its run.
bool isDimensionFigure(const std::vector<Element>& all, size_t i, size_t from) {
    bool arrowed = false;
    for (size_t k = from; k < i; ++k) arrowed = arrowed || all[k].kind == Element::Polygon;
    return all[i].anchor == "middle" && arrowed;
}

}  // namespace

std::vector<Fault> crossedFigures(const std::string& svg) {
    const std::vector<Element> all = elements(svg);
    const std::vector<Piece> pieces = piecesOf(all, false);
    std::vector<Fault> faults;
    eachTextWithItsRun(all, [&](size_t i, size_t from) {
        const Element& t = all[i];
        if (!isDimensionFigure(all, i, from)) return;
        // Its own dimension: the thin solid lines written with it.
        auto own = [&](size_t k) {
            const Element& e = all[k];
            return k >= from && k < i && !e.dashed && std::abs(e.width - 0.5) > 1e-6;
        };
        const Letters letters = lettersOf(t);
        for (const Piece& p : pieces)
            if (!own(p.element) && crosses(letters, p.a, p.b)) {
                const Element& e = all[p.element];
                std::ostringstream s;
                s << "figure " << where(t) << " crossed by a " << (std::abs(e.width - 0.5) < 1e-6 ? "contour" : "line")
                  << " (" << p.a.x << ", " << p.a.y << ")-(" << p.b.x << ", " << p.b.y << ")";
                faults.push_back({s.str()});
                break;
            }
    });
    return faults;
}

std::vector<Fault> figuresOnTheOutlineInk(const std::string& svg) {
    const std::vector<Element> all = elements(svg);
    const std::vector<Piece> contour = piecesOf(all, true);
    std::vector<Fault> faults;
    eachTextWithItsRun(all, [&](size_t i, size_t from) {
        const Element& t = all[i];
        if (!isDimensionFigure(all, i, from)) return;
        // The glyphs' body drawn out by half the contour's width: the middle line within it puts
        // ink on a letter.
        const Letters inked = lettersOf(t, -0.25);
        for (const Piece& p : contour)
            if (crosses(inked, p.a, p.b)) {
                std::ostringstream s;
                s << "figure " << where(t) << " on the outline's ink (" << p.a.x << ", " << p.a.y << ")-(" << p.b.x
                  << ", " << p.b.y << ")";
                faults.push_back({s.str()});
                break;
            }
    });
    return faults;
}

std::vector<Fault> arrowsOffTheirPart(const std::string& svg) {
    const std::vector<Element> all = elements(svg);
    const std::vector<Piece> contour = piecesOf(all, true);
    // On the contour (within a quarter of a millimetre), or inside it: a contour line met every
    // way round, across and along the sheet.
    auto onPart = [&](Point p) {
        auto distance = [&](const Piece& s) {
            const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0.0;
            return std::hypot(s.a.x + t * dx - p.x, s.a.y + t * dy - p.y);
        };
        for (const Piece& s : contour)
            if (distance(s) <= 0.25) return true;
        constexpr double reach = 1000.0;
        const Point ways[4] = {{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}};
        for (const Point& w : ways) {
            const Point end{p.x + w.x, p.y + w.y};
            const bool met = std::any_of(contour.begin(), contour.end(), [&](const Piece& s) {
                auto side = [](Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
                return side(p, end, s.a) * side(p, end, s.b) <= 0 && side(s.a, s.b, p) * side(s.a, s.b, end) <= 0;
            });
            if (!met) return false;
        }
        return true;
    };
    std::vector<Fault> faults;
    eachTextWithItsRun(all, [&](size_t i, size_t from) {
        const Element& t = all[i];
        // A leader's text stands on its shelf, the line written just before it.
        if (t.anchor == "middle" || i == 0 || all[i - 1].kind != Element::Line) return;
        const Element& shelf = all[i - 1];
        if (std::abs(shelf.points[0].y - shelf.points[1].y) > 1e-9) return;
        // Its branches run from where the shelf starts to their arrows.
        const Point start = shelf.points[0];
        for (size_t k = from; k + 1 < i; ++k) {
            const Element& branch = all[k];
            if (branch.kind != Element::Line || std::hypot(branch.points[0].x - start.x, branch.points[0].y - start.y) > 1e-6)
                continue;
            const Point tip = branch.points[1];
            if (!onPart(tip)) {
                std::ostringstream s;
                s << "leader " << where(t) << " points at (" << tip.x << ", " << tip.y << "), off its part";
                faults.push_back({s.str()});
            }
        }
    });
    return faults;
}

std::vector<Fault> touchingAxisLetters(const std::string& svg) {
    const std::vector<Element> all = elements(svg);
    // The outline and every solid thin line: another size's extension and dimension lines.
    std::vector<Piece> solid = piecesOf(all, false);
    solid.erase(std::remove_if(solid.begin(), solid.end(), [&](const Piece& p) { return all[p.element].dashed; }),
                solid.end());
    // An axis letter follows its arrow's head.
    std::vector<size_t> letters;
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].kind == Element::Text && all[i].anchor == "start" && all[i - 1].kind == Element::Polygon)
            letters.push_back(i);
    auto box = [&](size_t i) { return lettersOf(all[i]); };
    std::vector<Fault> faults;
    for (size_t a = 0; a < letters.size(); ++a) {
        const Letters la = box(letters[a]);
        // A letter standing on a line reads as touching it even where the line only grazes the
        // letter's side bearing: a line counts within a fifth of a millimetre of the letters.
        const Letters grazed = lettersOf(all[letters[a]], -0.2);
        for (const Piece& p : solid)
            if (crosses(grazed, p.a, p.b)) {
                const bool outline = std::abs(all[p.element].width - 0.5) < 1e-6;
                std::ostringstream s;
                s << "axis letter " << where(all[letters[a]]) << " on " << (outline ? "the outline" : "a line") << " ("
                  << p.a.x << ", " << p.a.y << ")-(" << p.b.x << ", " << p.b.y << ")";
                faults.push_back({s.str()});
                break;
            }
        // Level letters: their rectangles, from the descenders up, must not meet.
        for (size_t b = a + 1; b < letters.size(); ++b) {
            const Element &ea = all[letters[a]], &eb = all[letters[b]];
            if (ea.degrees != 0.0 || eb.degrees != 0.0) continue;
            const Letters lb = box(letters[b]);
            const double descender = 0.2 * ea.size;
            const bool apart = la.at.x + la.u1 < lb.at.x + lb.u0 || lb.at.x + lb.u1 < la.at.x + la.u0 ||
                               la.at.y + descender < lb.at.y + lb.v0 || lb.at.y + descender < la.at.y + la.v0;
            if (!apart) faults.push_back({"axis letters " + where(ea) + " and " + where(eb) + " meet"});
        }
    }
    return faults;
}

std::vector<Fault> axisLettersByAnotherArrow(const std::string& svg, double margin) {
    const std::vector<Element> all = elements(svg);
    // An axis letter follows its arrow's head; its arrow is the leader and the head written with it.
    struct Arrow {
        std::vector<std::pair<Point, Point>> pieces;
        size_t letter;
    };
    std::vector<Arrow> arrows;
    eachTextWithItsRun(all, [&](size_t i, size_t from) {
        if (all[i].anchor != "start" || all[i - 1].kind != Element::Polygon) return;
        Arrow a{{}, i};
        for (size_t k = from; k < i; ++k) {
            const std::vector<Point>& p = all[k].points;
            if (all[k].kind == Element::Line) a.pieces.push_back({p[0], p[1]});
            if (all[k].kind == Element::Polygon)
                for (size_t n = 0; n < p.size(); ++n) a.pieces.push_back({p[n], p[(n + 1) % p.size()]});
        }
        arrows.push_back(std::move(a));
    });
    // From the letters' level rectangle (their glyphs' body) to a piece: nothing where it passes
    // through, else the nearest of an end to the rectangle and a corner to the piece.
    auto distance = [](const Letters& l, Point a, Point b) {
        if (crosses(l, a, b)) return 0.0;
        const double x0 = l.at.x + l.u0, x1 = l.at.x + l.u1, y0 = l.at.y + l.v0, y1 = l.at.y + l.v1;
        auto toBox = [&](Point p) { return std::hypot(std::max({0.0, x0 - p.x, p.x - x1}), std::max({0.0, y0 - p.y, p.y - y1})); };
        auto toPiece = [&](Point p) {
            const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
            return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
        };
        return std::min({toBox(a), toBox(b), toPiece({x0, y0}), toPiece({x1, y0}), toPiece({x0, y1}), toPiece({x1, y1})});
    };
    auto from = [&](const Letters& l, const Arrow& arrow) {
        double nearest = 1e300;
        for (const auto& [a, b] : arrow.pieces) nearest = std::min(nearest, distance(l, a, b));
        return nearest;
    };
    std::vector<Fault> faults;
    for (const Arrow& own : arrows) {
        const Letters l = lettersOf(all[own.letter], 0.0);
        const double mine = from(l, own);
        for (const Arrow& other : arrows) {
            // The y letters among themselves: which edge a table is measured from.
            if (&other == &own || all[other.letter].letters == "x" || from(l, other) >= mine + margin) continue;
            std::ostringstream s;
            s << "axis letter " << where(all[own.letter]) << " stands " << from(l, other) << " mm from the arrow of "
              << where(all[other.letter]) << ", " << mine << " mm from its own";
            faults.push_back({s.str()});
        }
    }
    return faults;
}

std::vector<Fault> figuresFarPastTheirArrows(const std::string& svg, double reach) {
    const std::vector<Element> all = elements(svg);
    std::vector<Fault> faults;
    eachTextWithItsRun(all, [&](size_t i, size_t from) {
        const Element& t = all[i];
        // A length's figure: its two arrowheads (each polygon's first point is its tip) and its
        // lines written with it, nothing else (a table's first cell follows its rules).
        std::vector<Point> tips;
        bool other = false;
        for (size_t k = from; k < i; ++k) {
            if (all[k].kind == Element::Polygon && !all[k].points.empty()) tips.push_back(all[k].points.front());
            other = other || all[k].kind == Element::Other || all[k].kind == Element::Text;
        }
        if (t.anchor != "middle" || tips.size() != 2 || other) return;
        const double length = std::hypot(tips[1].x - tips[0].x, tips[1].y - tips[0].y);
        if (length < 1e-6) return;
        const Point u{(tips[1].x - tips[0].x) / length, (tips[1].y - tips[0].y) / length};
        // Where the letters' middle stands along the line, and how far their near end is past
        // the nearer arrow.
        const double half = textWidth(t.letters, t.size) / 2.0;
        const double along = (t.at.x - tips[0].x) * u.x + (t.at.y - tips[0].y) * u.y;
        const double past = std::max(-along, along - length) - half;
        if (past > reach) {
            std::ostringstream s;
            s << "figure " << where(t) << " stands " << past << " mm past its arrows";
            faults.push_back({s.str()});
        }
    });
    return faults;
}

}  // namespace clearance
