// The picture of a drawing or fragment: the sheet's frame and title block, the notes, and each
// view's shapes and annotations drawn as a draughtsman would see them. Sheet mm, y down.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "decimal_digits.h"
#include "drawing_document.h"
#include "figure_place.h"
#include "figure_room.h"
#include "obstacles.h"
#include "geometry/occt.h"
#include "geometry/spline_sampling.h"
#include "text.h"

namespace hostsim {

namespace {

using vtapi::Point2D;

constexpr double kPi = std::numbers::pi;
using figure_room::kArrowLength;
using figure_room::kTextHeight;
constexpr double kArrowWidth = 0.8;

struct Stroke {
    double width;
    const char* dash;  // empty: solid
};

// Line styles as the sheet shows them.
Stroke strokeOf(int style) {
    switch (style) {
    case 1: return {0.5, ""};               // contour
    case 4: return {0.25, "3 1.5"};         // hidden line
    case 8: return {0.25, "8 2 1 2 1 2"};   // bend line
    default: return {0.25, ""};             // thin, rays
    }
}
constexpr Stroke kAxisStroke{0.25, "12 2 2 2"};
constexpr Stroke kThin{0.25, ""};

std::string number(double v) { return fmt::format("{:.3f}", v); }

// A measured value as a dimension shows it: to 0.01 mm, no trailing zeros.
std::wstring measured(double v) {
    const double rounded = std::round(v * 100.0) / 100.0;
    char digits[32];
    const char* end = fmt::format_to_n(digits, sizeof digits, "{}", rounded == 0.0 ? 0.0 : rounded).out;
    return std::wstring(static_cast<const char*>(digits), end);  // digits, sign, point and exponent: ASCII
}

// A text as the picture holds it: UTF-8 with the markup's own characters escaped, appended.
void appendEscaped(std::string& out, std::wstring_view text) {
    for (wchar_t c : text) {
        switch (c) {
        case L'&': out += "&amp;"; break;
        case L'<': out += "&lt;"; break;
        case L'>': out += "&gt;"; break;
        case L'"': out += "&quot;"; break;
        default:
            if (c > 0 && c < 0x80) out += static_cast<char>(c);
            else appendUtf8(out, std::wstring(1, c));
        }
    }
}

// From view (model mm, y up) to the picture (paper mm, y down).
struct Placement {
    double ox = 0.0;  // sheet position of the view's (0, 0)
    double oy = 0.0;
    double scale = 1.0;
    double sheetHeight = 0.0;
    // The middle of the view's drawn shapes on the picture: a figure with no room between its
    // arrows goes out on the side away from it.
    Point2D centre;
    Point2D operator()(double x, double y) const { return {ox + scale * x, sheetHeight - (oy + scale * y)}; }
};

using figure_room::Box;

// Advances of the sans-serif face the pictures are shown in (thousandths of the font size), so
// that a text can be fitted to its cell: ' ' to '~', then the Cyrillic capitals and small letters.
constexpr short kAsciiAdvance[] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337, 636, 636, 636, 636, 636,
    636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632, 575, 775, 752, 295,
    295, 656, 557, 863, 748, 787, 603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838,
    500, 500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612, 635, 635, 411, 521,
    392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr short kCyrillicAdvance[] = {
    684, 686, 686, 610, 781, 632, 1077, 641, 748, 748, 710, 752, 863, 752, 787, 752, 603, 698, 611, 609, 861,
    685, 776, 686, 1069, 1094, 833, 882, 686, 698, 1080, 695, 613, 617, 589, 525, 691, 615, 901, 532, 650,
    650, 604, 639, 754, 654, 612, 654, 635, 550, 583, 592, 855, 592, 681, 591, 915, 942, 707, 790, 589, 549,
    842, 602};

static_assert(std::size(kAsciiAdvance) == 95 && std::size(kCyrillicAdvance) == 64);

// The same advances in ems, divided by a thousand once, when compiled.
template <size_t N>
constexpr std::array<double, N> inEms(const short (&advances)[N]) {
    std::array<double, N> ems{};
    for (size_t i = 0; i < N; ++i) ems[i] = advances[i] / 1000.0;
    return ems;
}
constexpr auto kAsciiEm = inEms(kAsciiAdvance);
constexpr auto kCyrillicEm = inEms(kCyrillicAdvance);

// Width of a line of text in mm at a character height (the font size is the height / 0.7).
double lineWidth(const std::wstring& text, double height) {
    double em = 0.0;
    for (wchar_t c : text) {
        if (c >= L' ' && c <= L'~') em += kAsciiEm[static_cast<size_t>(c - L' ')];
        else if (c >= L'\u0410' && c <= L'\u044f') em += kCyrillicEm[static_cast<size_t>(c - L'\u0410')];
        else if (c == L'\u2116') em += 1.04;  // numero sign
        else em += 0.84;  // degree, diameter and the other signs are narrower; a little room to spare
    }
    return em * height / 0.7;
}

using figure_room::lerp;
using figure_room::Obstacles;
using figure_room::PlacedText;
using figure_room::readableAngle;
using figure_room::TextShape;
using figure_room::textAlongPlace;

// Writes a number as the picture writes it, to a thousandth of a millimetre, and answers the end:
// a drawing of a thousand table rows and points is hundreds of thousands of numbers. The
// thousandths are counted in whole numbers wherever the product by a thousand cannot round the
// other way than the exact decimal does (far from a half, within a million metres); elsewhere,
// and for the few numbers that are not, the digits are the exact decimal rounding itself. `out`
// has room for kNumberRoom characters.
constexpr size_t kNumberRoom = 400;  // the widest double in fixed notation, 309 digits, with three decimals
char* writeNumber(char* out, double v) {
    const double thousandths = v * 1000.0;
    // Rounded half to even, as nearbyint does below 2^51, without a call per number.
    constexpr double kRounder = 0x1.8p52;
    const double whole = (thousandths + kRounder) - kRounder;
    if (std::abs(thousandths) < 1e12 && std::abs(std::abs(thousandths - whole) - 0.5) > 1e-3) {
        const auto n = static_cast<std::uint64_t>(std::abs(whole));
        const auto units = static_cast<std::uint32_t>(n / 1000);  // below 10^9
        const auto rest = static_cast<std::uint32_t>(n % 1000);
        if (std::signbit(v)) *out++ = '-';
        int length = 1;
        for (std::uint32_t ten = 10; length < 9 && units >= ten; ten *= 10) ++length;
        char* p = out + length;
        if (digitsBefore(p, units) != out) *out = '0';  // no units: "0.xxx"
        *p++ = '.';
        *p++ = static_cast<char>('0' + rest / 100);
        *p++ = kDigitPairs[rest % 100 * 2], *p++ = kDigitPairs[rest % 100 * 2 + 1];
        return p;
    }
    if (!std::isfinite(v)) return fmt::format_to(out, "{:.3f}", v);
    return std::to_chars(out, out + kNumberRoom, v, std::chars_format::fixed, 3).ptr;
}

PictureBox toPictureBox(const Box& b) { return {b.x0, b.y0, b.x1, b.y1}; }

class Svg {
public:
    // The picture's text; what is staged joins it on `flush()`.
    std::string out;
    // Unset in a pass that only learns where things stand: nothing is formatted.
    bool emit = true;
    // While set, every line drawn and every text's box is written down for the object `owner`
    // (the first pass, which learns where everything stands at its first place).
    Obstacles* collect = nullptr;
    int owner = 0;
    // Where everything stands, read by a figure choosing its side (the second pass).
    Obstacles* obstacles = nullptr;
    // In the second pass, what the object being drawn has drawn so far, and whether it stands
    // otherwise than the first pass learnt (a figure moved clear).
    std::vector<Obstacles::Piece> drawnPieces;
    std::vector<Obstacles::Letters> drawnTexts;
    bool standsOtherwise = false;
    // What the lines drawn now are, for the figures looking for room: a dimension's, a figure's
    // shelf and its leader.
    bool sizeLines = false, shelfLines = false;
    // While set, every element drawn also widens this box (what a caption must keep clear of).
    Box* track = nullptr;
    // The character height of each table that continues another (by its id), where it is not its own.
    const std::map<int, double>* tableHeights = nullptr;
    // The sheet's frame, where there is one (a fragment has none): what must stay on the sheet.
    const Box* frame = nullptr;
    // The dimensions' figures placed (the second pass).
    size_t figures = 0;
    // The title block, the roughness sign and each row of the notes, where a figure moved clear
    // must not go (the second pass; they are drawn before the views).
    const std::vector<Box>* sheetTexts = nullptr;
    // While set, every text, line and arrowhead drawn is listed here for `owner` as it is drawn.
    PictureExtents* listing = nullptr;
    // Line widths are sheet millimetres; a fragment pictured full size thickens them so that a
    // metres-long outline still shows when the picture is fitted to a screen.
    double strokeScale = 1.0;

    // What a figure of `owner` looking for its place is tested against.
    figure_room::Paper paper() { return {obstacles, owner, frame, sheetTexts, &recall}; }
    // What stood in the way of the shelves tried last.
    figure_room::Recall recall;

    void line(Point2D a, Point2D b, Stroke s) {
        mark(a), mark(b);
        const bool thick = s.width > kThin.width;
        if (collect) collect->pieces.push_back({a, b, owner, thick, sizeLines, shelfLines});
        if (obstacles) drawnPieces.push_back({a, b, owner, thick, sizeLines, shelfLines});
        if (listing) listing->lines.push_back({owner, a.x, a.y, b.x, b.y});
        if (!emit) return;
        put("<line x1=\""), num(a.x), put("\" y1=\""), num(a.y), put("\" x2=\""), num(b.x), put("\" y2=\""), num(b.y);
        put("\""), style(s), put("/>\n");
    }
    void polyline(const std::vector<Point2D>& points, Stroke s) {
        if (points.size() < 2) return;
        for (const Point2D& p : points) mark(p);
        const bool thick = s.width > kThin.width;
        if (collect)
            for (size_t i = 1; i < points.size(); ++i)
                collect->pieces.push_back({points[i - 1], points[i], owner, thick, sizeLines, shelfLines});
        if (obstacles)
            for (size_t i = 1; i < points.size(); ++i)
                drawnPieces.push_back({points[i - 1], points[i], owner, thick, sizeLines, shelfLines});
        if (listing)
            for (size_t i = 1; i < points.size(); ++i)
                listing->lines.push_back({owner, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y});
        if (!emit) return;
        put("<polyline points=\"");
        for (const Point2D& p : points) num(p.x), put(","), num(p.y), put(" ");
        put("\""), style(s), put("/>\n");
    }
    void rect(double x, double y, double w, double h, Stroke s) {
        mark({x, y}), mark({x + w, y + h});
        if (listing) {
            const Point2D c[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            for (int i = 0; i < 4; ++i) listing->lines.push_back({owner, c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y});
        }
        if (!emit) return;
        put("<rect x=\""), num(x), put("\" y=\""), num(y), put("\" width=\""), num(w), put("\" height=\""), num(h);
        put("\""), style(s), put("/>\n");
    }
    void dot(Point2D p, double r) {
        mark({p.x - r, p.y - r}), mark({p.x + r, p.y + r});
        if (!emit) return;
        put("<circle cx=\""), num(p.x), put("\" cy=\""), num(p.y), put("\" r=\""), num(r), put("\" fill=\"black\"/>\n");
    }
    // A filled arrowhead with its tip at `tip`, coming from `from`.
    void arrow(Point2D tip, Point2D from) {
        double dx = tip.x - from.x, dy = tip.y - from.y;
        const double len = std::hypot(dx, dy);
        if (len < 1e-9) return;
        dx /= len;
        dy /= len;
        const Point2D base{tip.x - dx * kArrowLength, tip.y - dy * kArrowLength};
        const Point2D a{base.x - dy * kArrowWidth / 2, base.y + dx * kArrowWidth / 2};
        const Point2D b{base.x + dy * kArrowWidth / 2, base.y - dx * kArrowWidth / 2};
        mark(tip), mark(a), mark(b);
        if (listing) listing->arrows.push_back({owner, tip.x, tip.y, base.x, base.y});
        if (!emit) return;
        put("<polygon points=\""), num(tip.x), put(","), num(tip.y), put(" "), num(a.x), put(","), num(a.y), put(" ");
        num(b.x), put(","), num(b.y), put("\" fill=\"black\"/>\n");
    }
    // Text standing on `at`, turned by `degrees` (picture sense), anchored start/middle/end.
    void text(Point2D at, const std::wstring& value, double height = kTextHeight, const char* anchor = "start",
              double degrees = 0.0) {
        if (value.empty()) return;
        if (track || collect) {
            const Box box = textBox(at, value, height, anchor, degrees);
            mark({box.x0, box.y0}), mark({box.x1, box.y1});
            if (collect) collect->texts.push_back({box, owner});
            if (obstacles) drawnTexts.push_back({box, owner});
        }
        if (listing)
            listing->texts.push_back({owner, value, at.x, at.y, height, lineWidth(value, height), degrees, anchor,
                                      toPictureBox(textBox(at, value, height, anchor, degrees))});
        if (!emit) return;
        put("<text x=\""), num(at.x), put("\" y=\""), num(at.y), put("\" font-size=\""), num(height / 0.7);
        put("\" text-anchor=\""), put(anchor), put("\"");
        if (degrees != 0.0) put(" transform=\"rotate("), num(degrees), put(" "), num(at.x), put(" "), num(at.y), put(")\"");
        put(">"), escaped(value), put("</text>\n");
    }
    // What of a text's box does not hang on where it stands (a figure looking for room is boxed at
    // a hundred places), and the box the letters take: from the baseline up a little over the
    // height, down to the descenders, turned with the text.
    static TextShape textShape(const std::wstring& value, double height, const char* anchor, double degrees) {
        return figure_room::shapeOf(lineWidth(value, height), height, anchor, degrees);
    }
    static Box textBox(Point2D at, const TextShape& shape) { return figure_room::lettersBox(at, shape); }
    static Box textBox(Point2D at, const std::wstring& value, double height, const char* anchor, double degrees) {
        return textBox(at, textShape(value, height, anchor, degrees));
    }

    // Appends what is staged to the text.
    void flush() {
        out.append(stage_, staged_);
        staged_ = 0;
    }

private:
    void mark(Point2D p) {
        if (track) track->add(p);
    }
    // Markup and numbers are staged and join the text some kilobytes at a time: a drawing is
    // hundreds of thousands of them, and an append each cost more than writing their digits.
    void put(std::string_view text) {
        if (text.size() > sizeof stage_ - staged_) return putLong(text);
        std::copy(text.begin(), text.end(), stage_ + staged_);
        staged_ += text.size();
    }
    // Markup known when compiled: a copy of fixed length.
    template <size_t N>
    void put(const char (&text)[N]) {
        if (N - 1 > sizeof stage_ - staged_) return putLong(text);
        std::memcpy(stage_ + staged_, text, N - 1);
        staged_ += N - 1;
    }
    void putLong(std::string_view text) {
        flush();
        if (text.size() > sizeof stage_) return out.append(text), void();
        put(text);
    }
    // A text with the markup's own characters escaped; the rare one beyond ASCII goes through the
    // text's UTF-8 writer.
    void escaped(const std::wstring& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const wchar_t c = text[i];
            if (c <= 0 || c >= 0x80) {
                flush();
                appendEscaped(out, std::wstring_view(text).substr(i));
                return;
            }
            switch (c) {
            case L'&': put("&amp;"); break;
            case L'<': put("&lt;"); break;
            case L'>': put("&gt;"); break;
            case L'"': put("&quot;"); break;
            default:
                if (staged_ == sizeof stage_) flush();
                stage_[staged_++] = static_cast<char>(c);
            }
        }
    }
    void num(double v) {
        if (kNumberRoom > sizeof stage_ - staged_) flush();
        staged_ = static_cast<size_t>(writeNumber(stage_ + staged_, v) - stage_);
    }
    void style(Stroke s) {
        put(" stroke=\"black\" fill=\"none\" stroke-width=\""), num(s.width * strokeScale), put("\"");
        if (*s.dash) put(" stroke-dasharray=\""), put(s.dash), put("\"");
    }

    char stage_[8192];
    size_t staged_ = 0;
};

// The largest character height, up to `preferred`, at which every line fits `width` with half a
// millimetre to spare each side.
double heightToFit(const std::vector<const std::wstring*>& lines, double width, double preferred) {
    double height = preferred;
    for (const std::wstring* line : lines) {
        const double w = lineWidth(*line, 1.0);
        if (w > 0) height = std::min(height, (width - 1.0) / w);
    }
    return std::max(height, 0.0);
}
double heightToFit(const std::vector<std::wstring>& lines, double width, double preferred) {
    std::vector<const std::wstring*> each;
    for (const std::wstring& line : lines) each.push_back(&line);
    return heightToFit(each, width, preferred);
}

// How far a curve's picture may stray from the exact curve, in millimetres on paper: a tenth of
// the thinnest line the sheet draws, too little for any eye or printer to tell.
constexpr double kSamplingTolerance = 0.01;

// Points along an exact curve, in model coordinates, within `tolerance` (model millimetres) of it
// where it is a point curve; arcs, circles and ellipses in 96 equal steps; unbounded lines give
// nothing.
std::vector<Point2D> sampleCurve(vtapi::ICurve2D* curve, double tolerance) {
    std::vector<Point2D> points;
    for (const Handle(Geom2d_Curve)& piece : curvePieces(curve)) {
        if (piece.IsNull() || Precision::IsInfinite(piece->FirstParameter()) ||
            Precision::IsInfinite(piece->LastParameter()))
            continue;
        Handle(Geom2d_Curve) basis = piece;
        if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(piece); !trimmed.IsNull()) basis = trimmed->BasisCurve();
        const double u0 = piece->FirstParameter(), u1 = piece->LastParameter();
        // Through an adaptor, which keeps the span it last evaluated ready.
        const Geom2dAdaptor_Curve along(piece);
        const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(basis);
        if (!spline.IsNull() && spline->Degree() <= 3 && !spline->IsPeriodic() && tolerance > 0 && u1 > u0) {
            sampleSplinePiece(*spline, along, u0, u1, tolerance, points);
            continue;
        }
        const bool straight = !Handle(Geom2d_Line)::DownCast(basis).IsNull();
        int steps = straight ? 1 : 96;
        if (!spline.IsNull()) steps = std::max(96, 12 * spline->NbKnots());
        for (int i = 0; i <= steps; ++i) {
            const gp_Pnt2d p = along.Value(u0 + (u1 - u0) * i / steps);
            points.push_back({p.X(), p.Y()});
        }
    }
    return points;
}

// Whether an object has an outline to sample: a point is drawn as a dot, annotations have none.
bool hasOutline(ItemKind kind) { return isDrawnShape(kind) && kind != ItemKind::Point; }

// Each shape's points along its exact curve, sampled once for all the passes over a drawing (its
// extent, its middle, where its lines stand, its picture).
class SampledShapes {
public:
    // The points of a shape drawn at `scale` (paper millimetres per model millimetre).
    const std::vector<Point2D>& of(ItemObject& object, double scale) {
        auto [it, fresh] = points_.try_emplace(&object);
        if (fresh) {
            vtapi::SmartPtr<vtapi::ICurve2D> curve = object.curve();
            it->second = sampleCurve(curve.get(), kSamplingTolerance / (scale > 0 ? scale : 1.0));
        }
        return it->second;
    }

private:
    std::unordered_map<const ItemObject*, std::vector<Point2D>> points_;
};

// The text of a dimension: prefix, sign, value (measured unless replaced) with its unit, suffix.
std::wstring dimensionText(const DrawingItem& d, double value, std::wstring_view sign = L"",
                           std::wstring_view unit = L"") {
    auto text = [&](const char* key) {
        if (d.texts.empty()) return std::wstring();
        auto it = d.texts.find(key);
        return it == d.texts.end() ? std::wstring() : plainText(it->second);
    };
    std::wstring shown = d.value("AutoValue", 1) == 0 ? text("value") : std::wstring();
    if (shown.empty()) shown = measured(value);
    std::wstring all = text("prefix");
    if (d.value("Sign") == 1) all += L'\u2300';
    all.append(sign).append(shown).append(unit);
    return all + text("suffix");
}

// An extension line from the measured point past the dimension line by 2 mm.
void extensionLine(Svg& svg, Point2D from, Point2D to) {
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    if (len < 1e-9) return;
    svg.line(from, {to.x + (to.x - from.x) / len * 2.0, to.y + (to.y - from.y) / len * 2.0}, kThin);
}

// Dimension line with arrows at both ends and its figure where `figure_room::placeLengthFigure`
// puts it: over the middle, elsewhere between the arrows, beyond an end on the line drawn on past
// it, or on a shelf led out from the line; where the arrows have no room they point in from
// outside.
void dimensionLine(Svg& svg, Point2D a, Point2D b, const std::wstring& text, Point2D away) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double deg = readableAngle(a, b);
    const double rad = deg * kPi / 180.0;
    if (length <= 1e-9) {
        svg.line(a, b, kThin);
        svg.arrow(a, b);
        svg.arrow(b, a);
        svg.text({a.x + std::sin(rad) * 1.0, a.y - std::cos(rad) * 1.0}, text, kTextHeight, "middle", deg);
        return;
    }
    ++svg.figures;
    const Point2D u{(b.x - a.x) / length, (b.y - a.y) / length};
    const figure_room::LengthPlace place =
        figure_room::placeLengthFigure(svg.paper(), a, b, Svg::textShape(text, kTextHeight, "middle", deg), away);
    const bool outside = length < 2.0 * kArrowLength + 1.0;
    if (place.kind == figure_room::LengthPlace::kBeyond) {
        const double sense = place.beyondB ? 1.0 : -1.0;
        const Point2D start = place.beyondB ? a : b;
        const Point2D back{start.x - sense * u.x * (kArrowLength + 2.0), start.y - sense * u.y * (kArrowLength + 2.0)};
        svg.line(outside ? back : start, place.lineEnd, kThin);
        if (outside) {
            svg.arrow(a, {a.x - u.x, a.y - u.y});
            svg.arrow(b, {b.x + u.x, b.y + u.y});
        } else {
            svg.arrow(a, b);
            svg.arrow(b, a);
        }
    } else if (place.kind == figure_room::LengthPlace::kShelf) {
        if (outside) {
            svg.line({a.x - u.x * (kArrowLength + 2.0), a.y - u.y * (kArrowLength + 2.0)},
                     {b.x + u.x * (kArrowLength + 2.0), b.y + u.y * (kArrowLength + 2.0)}, kThin);
            svg.arrow(a, {a.x - u.x, a.y - u.y});
            svg.arrow(b, {b.x + u.x, b.y + u.y});
        } else {
            svg.line(a, b, kThin);
            svg.arrow(a, b);
            svg.arrow(b, a);
        }
        svg.shelfLines = true;
        svg.polyline({place.shelf.from, place.shelf.bend, place.shelf.end}, kThin);
        svg.shelfLines = false;
    } else {
        svg.line(a, b, kThin);
        svg.arrow(a, b);
        svg.arrow(b, a);
    }
    svg.standsOtherwise = svg.standsOtherwise || place.moved;
    const Point2D mid = place.mid;
    svg.text({mid.x + std::sin(rad) * 1.0, mid.y - std::cos(rad) * 1.0}, text, kTextHeight, "middle", deg);
}

void drawLineDimension(Svg& svg, const DrawingItem& d, const Placement& at) {
    const Point2D p1{d.value("X1"), d.value("Y1")}, p2{d.value("X2"), d.value("Y2")}, p3{d.value("X3"), d.value("Y3")};
    Point2D a, b;
    double value = 0.0;
    switch (static_cast<int>(d.value("Orientation"))) {
    case 1:
        a = {p1.x, p3.y};
        b = {p2.x, p3.y};
        value = std::abs(p2.x - p1.x);
        break;
    case 2:
        a = {p3.x, p1.y};
        b = {p3.x, p2.y};
        value = std::abs(p2.y - p1.y);
        break;
    default: {
        value = std::hypot(p2.x - p1.x, p2.y - p1.y);
        if (value < 1e-12) return;
        const Point2D n{-(p2.y - p1.y) / value, (p2.x - p1.x) / value};
        const double off = (p3.x - p1.x) * n.x + (p3.y - p1.y) * n.y;
        a = {p1.x + n.x * off, p1.y + n.y * off};
        b = {p2.x + n.x * off, p2.y + n.y * off};
    }
    }
    extensionLine(svg, at(p1.x, p1.y), at(a.x, a.y));
    extensionLine(svg, at(p2.x, p2.y), at(b.x, b.y));
    dimensionLine(svg, at(a.x, a.y), at(b.x, b.y), dimensionText(d, value), at.centre);
}

// A drafter's extension line on one of the angle's rays: from where the measured line ends to 2 mm
// past the arc. The caller names that end by a point on the ray (its foot on the ray counts); with
// none, or the vertex itself, the lines meet at the vertex and the extension starts there. An end
// on the arc itself needs none: the arrow touches the line. This keeps a vertex that lies far off,
// such as a slender cone's apex, off the sheet.
void angleExtensionLine(Svg& svg, const DrawingItem& d, const Placement& at, double degrees, const char* xKey,
                        const char* yKey) {
    const Point2D c{d.value("Xc"), d.value("Yc")};
    const double r = d.value("Radius");
    const double t = degrees * kPi / 180.0;
    const Point2D u{std::cos(t), std::sin(t)};
    double from = 0.0;
    if (d.has(xKey) || d.has(yKey)) from = std::max(0.0, (d.value(xKey, c.x) - c.x) * u.x + (d.value(yKey, c.y) - c.y) * u.y);
    const double past = 2.0 / std::max(at.scale, 1e-9);
    if (std::abs(from - r) * at.scale < 0.01) return;
    const double to = from < r ? r + past : std::max(r - past, 0.0);
    svg.line(at(c.x + from * u.x, c.y + from * u.y), at(c.x + to * u.x, c.y + to * u.y), kThin);
}

void drawAngularDimension(Svg& svg, const DrawingItem& d, const Placement& at) {
    const Point2D c{d.value("Xc"), d.value("Yc")};
    const double r = d.value("Radius");
    const double a1 = d.value("Angle1");
    double span = std::fmod(d.value("Angle2") - a1, 360.0);
    if (span <= 0.0) span += 360.0;
    std::vector<Point2D> arc;
    for (int i = 0; i <= 48; ++i) {
        const double t = (a1 + span * i / 48) * kPi / 180.0;
        arc.push_back(at(c.x + r * std::cos(t), c.y + r * std::sin(t)));
    }
    svg.polyline(arc, kThin);
    angleExtensionLine(svg, d, at, a1, "X1", "Y1");
    angleExtensionLine(svg, d, at, a1 + span, "X2", "Y2");
    svg.arrow(arc.front(), arc[1]);
    svg.arrow(arc.back(), arc[arc.size() - 2]);
    // The figure stands outside the arc at its middle, its letters 1 mm clear of the arc whichever
    // way the arc faces: below an arc that opens downwards the figure hangs under it. Where the
    // angle is too narrow to hold it there without touching its sides, it stands beyond the arrow
    // on the side away from the view's shapes, by a short continuation of the arc's line.
    ++svg.figures;
    const std::wstring text = dimensionText(d, span, L"", L"\u00b0");
    const figure_room::AngleArc angle{&arc, at(c.x, c.y), a1, span, at.centre,
                                      Svg::textShape(text, kTextHeight, "middle", 0.0)};
    const figure_room::AnglePlace place = figure_room::placeAngleFigure(svg.paper(), angle, r * at.scale);
    if (place.continuation) svg.line(place.continuation->first, place.continuation->second, kThin);
    svg.text(place.at, text, kTextHeight, "middle");
    svg.standsOtherwise = svg.standsOtherwise || place.moved;
}

// How far from `from` along the unit direction `u` the point stays inside the box.
double roomInside(const Box& box, Point2D from, Point2D u) {
    double room = 1e300;
    if (u.x > 1e-12) room = std::min(room, (box.x1 - from.x) / u.x);
    if (u.x < -1e-12) room = std::min(room, (box.x0 - from.x) / u.x);
    if (u.y > 1e-12) room = std::min(room, (box.y1 - from.y) / u.y);
    if (u.y < -1e-12) room = std::min(room, (box.y0 - from.y) / u.y);
    return std::max(room, 0.0);
}

bool inside(const Box& box, Point2D p) { return p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1; }

using figure_room::RadiusShelf;
void drawRadiusShelf(Svg& svg, Point2D arcPoint, const RadiusShelf& shelf, const std::wstring& text, double w) {
    const Point2D bend = shelf.bend;
    svg.shelfLines = true;
    svg.polyline({arcPoint, bend, {bend.x + shelf.side * (w + 2.0), bend.y}}, kThin);
    svg.shelfLines = false;
    svg.text({bend.x + shelf.side * 1.0, bend.y - 1.0}, text, kTextHeight, shelf.side > 0 ? "start" : "end");
}

// A figure along the stretch from `from` to `to` of a dimension line, 1 mm off it, readable.
void textAlong(Svg& svg, Point2D from, Point2D to, double at, const std::wstring& text) {
    const PlacedText p = textAlongPlace(from, to, at);
    svg.text(p.at, text, kTextHeight, "middle", p.degrees);
}

void drawRadialDimension(Svg& svg, const DrawingItem& d, const Placement& at, bool diameter) {
    const Point2D c{d.value("Xc"), d.value("Yc")};
    const double r = d.value("Radius");
    const double t = d.value("Angle") * kPi / 180.0;
    const Point2D far = at(c.x + r * std::cos(t), c.y + r * std::sin(t));
    const Point2D near = diameter ? at(c.x - r * std::cos(t), c.y - r * std::sin(t)) : at(c.x, c.y);
    if (diameter) {
        svg.line(near, far, kThin);
        svg.arrow(far, near);
        svg.arrow(near, far);
        // Three quarters of the way along, or, where another line crosses it there (a view's
        // axis), the nearest place along the line where nothing does, or past the far arrow.
        ++svg.figures;
        const std::wstring text = dimensionText(d, 2 * r, L"\u2300");
        const figure_room::DiameterPlace place =
            figure_room::placeDiameterFigure(svg.paper(), near, far, lineWidth(text, kTextHeight));
        if (place.lineEnd) svg.line(far, *place.lineEnd, kThin);
        svg.standsOtherwise = svg.standsOtherwise || place.moved;
        textAlong(svg, near, far, place.t, text);
        return;
    }
    ++svg.figures;
    const std::wstring text = dimensionText(d, r, L"R");
    const double w = lineWidth(text, kTextHeight);
    if (d.has("ShelfPoint") && d.has("ShelfLength") && d.value("ShelfDirection") != 0) {
        // The figure on a shelf, as the library asked: a leader from the arc's point in the
        // direction given (degrees, from the centre), its length in sheet millimetres, then the
        // shelf to the side given carrying the figure. A radius far too small to show at the
        // view's scale (a rounded corner of a thin sheet) is named so, off the outline.
        const double ts = d.value("ShelfPoint") * kPi / 180.0;
        const Point2D out{std::cos(ts), -std::sin(ts)};  // on the picture, y down
        const Point2D tip = at(c.x + r * std::cos(ts), c.y + r * std::sin(ts));
        const double reach = d.value("ShelfLength");
        const Point2D bend{tip.x + out.x * reach, tip.y + out.y * reach};
        const double side = d.value("ShelfDirection") > 0 ? 1.0 : -1.0;
        svg.polyline({tip, bend, {bend.x + side * (w + 2.0), bend.y}}, kThin);
        svg.arrow(tip, bend);
        svg.text({bend.x + side * 1.0, bend.y - 1.0}, text, kTextHeight, side > 0 ? "start" : "end");
        return;
    }
    const double length = std::hypot(near.x - far.x, near.y - far.y);
    // From the arc towards the centre, on the picture.
    const Point2D u = length > 1e-9 ? Point2D{(near.x - far.x) / length, (near.y - far.y) / length}
                                    : Point2D{-std::cos(t), std::sin(t)};
    auto along = [&](double s) { return Point2D{far.x + s * u.x, far.y + s * u.y}; };
    if (svg.frame && !inside(*svg.frame, near) && inside(*svg.frame, far)) {
        // A centre off the sheet: the line is drawn with a jog, as a drafter draws a large radius,
        // the centre brought near the arc. The first leg carries the figure; after a right-angled
        // step aside a short leg runs on towards the centre. The figure stands nearest the arrow
        // where it crosses no other line or figure (a size line over the arc), the leg long enough
        // to carry it there.
        const Point2D n{-u.y, u.x};
        constexpr double step = 2.0, last = 6.0;
        const double room = roomInside(*svg.frame, far, u) - 1.0;
        const figure_room::RadiusPlace place = figure_room::placeJoggedRadiusFigure(svg.paper(), far, u, room, w, at.centre);
        const double start = place.start;
        const std::optional<RadiusShelf>& shelf = place.shelf;
        if (place.moved) svg.standsOtherwise = true;
        const double first = std::max(std::min(shelf ? kArrowLength + 2.0 : start + w + 1.5, room - last), 2.0);
        const Point2D bend = along(first);
        const Point2D aside{bend.x + step * n.x, bend.y + step * n.y};
        svg.polyline({far, bend, aside, {aside.x + last * u.x, aside.y + last * u.y}}, kThin);
        svg.arrow(far, bend);
        if (shelf) drawRadiusShelf(svg, far, *shelf, text, w);
        else textAlong(svg, along(start + w), along(start), 0.5, text);
    } else if (length >= w + kArrowLength + 2.0) {
        // The figure stands by the arrow, where it names the arc it points at rather than whatever
        // the line crosses on its way from the centre. Where the pattern's edge, a size's line or
        // a point's number is there, it goes along its line towards the centre to the nearest
        // clear place; with none there, out past the arc on the line drawn on to carry it, the
        // arrow still on the arc; else on a shelf led from the line past the arc.
        const figure_room::RadiusPlace place = figure_room::placeRadiusFigure(svg.paper(), far, u, length, w, at.centre);
        const double start = place.start;
        const bool outside = place.outside;
        const std::optional<RadiusShelf>& shelf = place.shelf;
        svg.standsOtherwise = svg.standsOtherwise || place.moved;
        svg.line(near, outside ? along(start - 1.0) : far, kThin);
        svg.arrow(far, near);
        if (shelf) drawRadiusShelf(svg, far, *shelf, text, w);
        else textAlong(svg, along(start + w), along(start), 0.5, text);
    } else {
        // Too short to carry the figure: the line runs on past the arc, the figure stands outside
        // and the arrow points in; where another line or figure crosses it there, the figure goes
        // on along the line until clear.
        bool moved = false;
        const double extra = figure_room::shortRadiusExtra(svg.paper(), far, u, w, moved);
        if (moved) svg.standsOtherwise = true;
        const Point2D end = along(-(w + kArrowLength + 5.0 + extra));
        svg.line(near, end, kThin);
        svg.arrow(far, end);
        textAlong(svg, along(-(kArrowLength + 3.0 + extra)), along(-(kArrowLength + 3.0 + w + extra)), 0.5, text);
    }
}

void drawLeader(Svg& svg, const DrawingItem& d, const Placement& at) {
    const Point2D s = at(d.value("X"), d.value("Y"));
    for (const LeaderBranch& b : d.branches) {
        const Point2D end = at(b.x, b.y);
        svg.line(s, end, kThin);
        svg.arrow(end, s);
    }
    auto it = d.texts.find("text");
    const std::vector<std::wstring> lines = it == d.texts.end() ? std::vector<std::wstring>{} : textLines(it->second);
    const int direction = static_cast<int>(d.value("ShelfDirection"));
    double width = 0.0;
    for (const std::wstring& line : lines) width = std::max(width, lineWidth(line, kTextHeight));
    if (direction == 0 || lines.empty()) return;
    const double shelf = width + 2.0;
    svg.line(s, {s.x + direction * shelf, s.y}, kThin);
    const double x = direction > 0 ? s.x + 1.0 : s.x - 1.0;
    for (size_t i = 0; i < lines.size(); ++i)
        svg.text({x, s.y - 1.0 - (lines.size() - 1 - i) * 6.0}, lines[i], kTextHeight, direction > 0 ? "start" : "end");
}

// A table's cell texts as they are shown: read where they stand; only a text of several rows or
// pieces is joined (into `joined`, kept as long as the texts are read).
std::vector<const std::wstring*> cellTexts(const DrawingItem& d, std::vector<std::wstring>& joined) {
    std::vector<const std::wstring*> texts;
    texts.reserve(d.cells.size());
    joined.reserve(d.cells.size());
    for (const auto& [cell, text] : d.cells) {
        const std::wstring* single = singleRowText(text);
        texts.push_back(single ? single : &joined.emplace_back(plainText(text)));
    }
    return texts;
}

// One character height for the whole table, the standard one unless a value would not fit its
// cell: a digit running into the next cell reads as another value.
double ownTableHeight(const DrawingItem& d) {
    std::vector<std::wstring> joined;
    const double h = d.value("RowHeight", 10.0), w = d.value("ColumnWidth", 17.0);
    return std::min(heightToFit(cellTexts(d, joined), w, kTextHeight), (h - 1.0) / 1.5);
}

// A table broken into blocks that continue one another (in one view, the same cells, the same
// header column written again in each) reads as one table: every block takes the height of the
// one whose values need the smallest, not a size of its own. By the tables' ids.
std::map<int, double> continuedTableHeights(const SimDrawingDocument& doc) {
    std::map<int, double> heights;
    for (const auto& view : doc.views) {
        using Key = std::tuple<double, double, std::vector<std::wstring>>;
        std::map<Key, std::vector<const DrawingItem*>> blocks;
        for (const auto& item : view->items) {
            const DrawingItem& d = item->item;
            if (d.kind != ItemKind::Table) continue;
            std::vector<std::wstring> header;
            for (const auto& [cell, text] : d.cells)
                if (cell.second == 0) header.push_back(plainText(text));
            blocks[{d.value("RowHeight", 10.0), d.value("ColumnWidth", 17.0), header}].push_back(&d);
        }
        for (const auto& [key, tables] : blocks) {
            if (tables.size() < 2 || std::get<2>(key).empty()) continue;
            double least = 1e300;
            for (const DrawingItem* d : tables) least = std::min(least, ownTableHeight(*d));
            for (const DrawingItem* d : tables) heights[d->id] = least;
        }
    }
    return heights;
}

void drawTable(Svg& svg, const DrawingItem& d, const Placement& at) {
    const Point2D origin = at(d.value("X"), d.value("Y"));
    int rows = static_cast<int>(d.value("Rows")), columns = std::max(static_cast<int>(d.value("Columns")), 1);
    for (const auto& [cell, text] : d.cells) {
        rows = std::max(rows, cell.first + 1);
        columns = std::max(columns, cell.second + 1);
    }
    const double h = d.value("RowHeight", 10.0), w = d.value("ColumnWidth", 17.0);
    // A figure or its leader over a table, even in an empty cell or across a rule only, is read
    // as the table's entry: the whole table stands in a figure's way as one block of letters.
    if (svg.collect) svg.collect->texts.push_back({Box{origin.x, origin.y, origin.x + columns * w, origin.y + rows * h}, svg.owner});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) svg.rect(origin.x + c * w, origin.y + r * h, w, h, kThin);
    std::vector<std::wstring> joined;
    const std::vector<const std::wstring*> texts = cellTexts(d, joined);
    double height = std::min(heightToFit(texts, w, kTextHeight), (h - 1.0) / 1.5);
    if (svg.tableHeights)
        if (const auto it = svg.tableHeights->find(d.id); it != svg.tableHeights->end()) height = it->second;
    size_t i = 0;
    for (const auto& [cell, text] : d.cells)
        svg.text({origin.x + (cell.second + 0.5) * w, origin.y + (cell.first + 0.5) * h + height / 2}, *texts[i++],
                 height, "middle");
}

void drawLabel(Svg& svg, const DrawingItem& d, const Placement& at) {
    auto it = d.texts.find("text");
    if (it == d.texts.end()) return;
    Point2D p = at(d.value("X"), d.value("Y"));
    for (const TextRowData& row : it->second.rows) {
        double height = kTextHeight;
        // A point's number is a row of one piece: shown as it stands.
        const bool onePiece = row.text.empty() && row.pieces.size() == 1;
        std::wstring line = onePiece ? std::wstring() : row.text;
        for (const TextPieceData& piece : row.pieces) {
            if (!onePiece) line += piece.text;
            if (piece.height > 0) height = piece.height;
        }
        svg.text(p, onePiece ? row.pieces[0].text : line, height);
        p.y += height * 1.6;
    }
}

void drawItem(Svg& svg, ItemObject& object, const Placement& at, SampledShapes& shapes) {
    const DrawingItem& d = object.item;
    switch (d.kind) {
    case ItemKind::JoinedCurve:
        return;  // its parts are drawn themselves
    case ItemKind::Point:
        svg.dot(at(d.value("X"), d.value("Y")), 0.6);
        return;
    case ItemKind::Label: return drawLabel(svg, d, at);
    case ItemKind::LineDimension:
    case ItemKind::AngularDimension:
    case ItemKind::RadiusDimension:
    case ItemKind::DiameterDimension: {
        svg.sizeLines = true;
        if (d.kind == ItemKind::LineDimension) drawLineDimension(svg, d, at);
        else if (d.kind == ItemKind::AngularDimension) drawAngularDimension(svg, d, at);
        else drawRadialDimension(svg, d, at, d.kind == ItemKind::DiameterDimension);
        svg.sizeLines = false;
        return;
    }
    case ItemKind::AxisLine:
        svg.line(at(d.value("X1"), d.value("Y1")), at(d.value("X2"), d.value("Y2")), kAxisStroke);
        return;
    case ItemKind::Leader: return drawLeader(svg, d, at);
    case ItemKind::Mark: {
        const Point2D p = at(d.value("X"), d.value("Y"));
        const double t = d.value("Angle") * kPi / 180.0;
        const Point2D tail{p.x + 8.0 * std::cos(t), p.y - 8.0 * std::sin(t)};
        svg.line(tail, p, kThin);
        svg.arrow(p, tail);
        return;
    }
    case ItemKind::Table: return drawTable(svg, d, at);
    default: {
        const std::vector<Point2D>& along = shapes.of(object, at.scale);
        std::vector<Point2D> points;
        points.reserve(along.size());
        for (const Point2D& p : along) points.push_back(at(p.x, p.y));
        svg.polyline(points, strokeOf(static_cast<int>(d.value("Style", 1))));
    }
    }
}

struct TitleCell {
    int cell;
    double x, y, w, h;  // from the block's top-left corner, mm
    double textHeight;
};

// The main title block of a drawing, 185 by 55 mm in the sheet's lower right corner.
constexpr TitleCell kTitleCells[] = {
    {2, 65, 0, 120, 15, 7.0},  {1, 65, 15, 70, 25, 5.0},  {3, 65, 40, 70, 15, 3.5},
    {4, 135, 20, 17, 15, 3.5}, {5, 152, 20, 18, 15, 3.5}, {6, 170, 20, 15, 15, 3.5},
    {7, 135, 35, 20, 5, 2.5},  {8, 155, 35, 30, 5, 2.5},  {9, 135, 40, 50, 15, 3.5},
};
constexpr const wchar_t* kTitleHeaders[] = {L"Лит.", L"Масса", L"Масштаб"};

// A scale as the title block states it: 1:10, 1:2.5, 1:1, 2:1.
std::wstring scaleText(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return L"";
    auto plain = [](double v) { return fromUtf8(fmt::format("{}", std::round(v * 1000.0) / 1000.0)); };
    return scale >= 1.0 ? plain(scale) + L":1" : L"1:" + plain(1.0 / scale);
}

struct CellText {
    std::vector<std::wstring> lines;
    double height = 0.0;
};

// The lines of a title block cell at the largest height up to the cell's own at which they fit:
// words go on to further lines where the cell is tall enough, and only then is the text made
// smaller. Rows stand 1.5 heights apart, half a millimetre clear of every side.
CellText fitCell(const std::vector<std::wstring>& paragraphs, double w, double h, double preferred) {
    for (double height = preferred; height >= 1.0; height -= 0.25) {
        std::vector<std::wstring> lines;
        for (const std::wstring& paragraph : paragraphs) {
            std::wistringstream words(paragraph);
            std::wstring word, line;
            while (words >> word) {
                const std::wstring longer = line.empty() ? word : line + L" " + word;
                if (!line.empty() && lineWidth(longer, height) > w - 1.0) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = longer;
                }
            }
            lines.push_back(line);
        }
        double widest = 0.0;
        for (const std::wstring& line : lines) widest = std::max(widest, lineWidth(line, height));
        if (widest <= w - 1.0 && height * (1.5 * static_cast<double>(lines.size()) - 0.5) <= h - 1.0)
            return {lines, height};
    }
    return {paragraphs, heightToFit(paragraphs, w, 1.0)};
}

// What a title block cell shows: the text the library put there; the name cell (1) otherwise the
// document's "Наименование" property, the scale cell (6) the scale of the first view (the main one).
std::vector<std::wstring> titleCellLines(const SimDrawingDocument& doc, int cell) {
    if (auto it = doc.titleBlock.find(cell); it != doc.titleBlock.end() && !plainText(it->second).empty())
        return textLines(it->second);
    if (cell == 1)
        for (const auto& property : doc.properties)
            if (property->id == 5 && property->value.isText() && !property->value.text().empty())
                return {property->value.text()};
    if (cell == 6 && !doc.views.empty()) return {scaleText(doc.views.front()->scale)};
    return {};
}

// The frame, the title block and the notes; what a view caption must keep clear of goes to
// `taken` (the title block and the notes, not the frame around everything).
void drawSheet(Svg& svg, const SimDrawingDocument& doc, double width, double height, std::vector<Box>& taken) {
    svg.rect(20, 5, width - 25, height - 10, {0.7, ""});
    const double bx = width - 5 - 185, by = height - 5 - 55;
    Box block;
    svg.track = &block;
    svg.rect(bx, by, 185, 55, {0.7, ""});
    svg.track = nullptr;
    taken.push_back(block);
    for (double x : {7.0, 17.0, 40.0, 55.0}) svg.line({bx + x, by}, {bx + x, by + 55}, kThin);
    for (double y = 5; y < 55; y += 5) svg.line({bx, by + y}, {bx + 65, by + y}, kThin);
    for (size_t i = 0; i < 3; ++i) {
        const TitleCell& c = kTitleCells[3 + i];
        svg.rect(bx + c.x, by + 15, c.w, 5, kThin);
        svg.text({bx + c.x + c.w / 2, by + 19}, kTitleHeaders[i], heightToFit({kTitleHeaders[i]}, c.w, 2.0), "middle");
    }
    for (const TitleCell& c : kTitleCells) {
        svg.rect(bx + c.x, by + c.y, c.w, c.h, kThin);
        const CellText text = fitCell(titleCellLines(doc, c.cell), c.w, c.h, c.textHeight);
        const double n = static_cast<double>(text.lines.size());
        for (size_t i = 0; i < text.lines.size(); ++i)
            svg.text({bx + c.x + c.w / 2,
                      by + c.y + c.h / 2 + text.height / 2 + (static_cast<double>(i) - (n - 1) / 2.0) * text.height * 1.5},
                     text.lines[i], text.height, "middle");
    }
    Box notes;
    svg.track = &notes;
    if (!doc.roughness.text.empty())
        svg.text({width - 10, 15}, L"\u221a" + doc.roughness.text + L" (\u221a)", 5.0, "end");
    const TechRequirementsData& tr = doc.techRequirements;
    const std::vector<std::wstring> rows = textLines(tr.text);
    // By hand: the frame's top edge in sheet mm from the bottom; otherwise above the title block.
    const double left = tr.autoPlacement == 0 && tr.frame.size() == 4 ? tr.frame[0] : bx;
    const double top = tr.autoPlacement == 0 && tr.frame.size() == 4 ? height - std::max(tr.frame[1], tr.frame[3])
                                                                      : by - 10 - 7.0 * static_cast<double>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Box row;
        svg.track = &row;
        svg.text({left, top + 5 + 7.0 * static_cast<double>(i)}, rows[i]);
        taken.push_back(row);
    }
    svg.track = nullptr;
    taken.push_back(notes);
}

// Where a view's caption goes: above the view's content (its shapes, dimensions and texts), else
// below it, else above its shapes (as near their top left corner as clear, on the lowest level
// clear there, under what stands higher over the view, as a table set close over it), on the
// first place that stays inside the frame and clear of everything drawn: never over a dimension,
// where a figure would be lost, and a millimetre off every table, whose rules would read as
// underlining it. With no clear place, above.
Point2D captionPlace(const std::wstring& caption, const Box& content, const Box& shapes, const std::vector<Box>& taken,
                     const std::vector<Box>& tables, double width, double height) {
    const double h = kTextHeight, w = lineWidth(caption, h), gap = 2.0, offTables = 1.0;
    auto clear = [&](Point2D at, double apart = 0.0) {
        Box box;
        box.add(Point2D{at.x, at.y - 1.15 * h});
        box.add(Point2D{at.x + w, at.y + 0.35 * h});
        Box room = box;
        room.add(Point2D{box.x0 - offTables, box.y0 - offTables});
        room.add(Point2D{box.x1 + offTables, box.y1 + offTables});
        Box kept = box;
        kept.add(Point2D{box.x0 - apart, box.y0 - apart});
        kept.add(Point2D{box.x1 + apart, box.y1 + apart});
        const bool inside = box.x0 >= 21 && box.y0 >= 6 && box.x1 <= width - 6 && box.y1 <= height - 6;
        return inside && std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.overlaps(kept); }) &&
               std::none_of(tables.begin(), tables.end(), [&](const Box& b) { return b.overlaps(room); });
    };
    const Point2D above{content.x0, content.y0 - gap - 0.35 * h};
    for (const Point2D& at : {above, Point2D{content.x0, content.y1 + gap + 1.15 * h}})
        if (clear(at)) return at;
    if (!shapes.empty())
        for (double x = shapes.x0; x <= std::max(shapes.x0, std::min(shapes.x0 + 20.0, shapes.x1 - w)); x += 0.5)
            for (double y = shapes.y0 - gap - 0.35 * h; y > above.y; y -= 0.5)
                if (clear({x, y})) return {x, y};
    // Figures standing over the view's top (a size drawn on past its end, a row of staggered
    // heights): the caption moves aside or up to the nearest clear place, never over a figure,
    // and a millimetre off it, so that it does not read run into a figure's digits.
    for (double d = 0.5; d <= 15.0; d += 0.5)
        for (double dy = 0.0; dy <= d; dy += 0.5)
            for (const double dx : {-(d - dy), d - dy})
                if (clear({above.x + dx, above.y - dy}, 1.0)) return {above.x + dx, above.y - dy};
    return above;
}

}  // namespace

namespace {

// Hands what has been written so far to the sink once it makes a piece worth a write; the text
// keeps its room for the next piece.
void spill(std::string& text, std::ostream* sink) {
    if (!sink || text.size() < (1u << 16)) return;
    sink->write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
}

struct Rendered {
    std::string svg;
    PictureExtents extents;
};

// The picture and where it put each thing, from one drawing pass. With a sink the text goes out
// there as it is made, a piece at a time, instead of into the result: a picture of megabytes then
// never stands whole in memory. Where each thing went is listed only when asked for (`extents`):
// a picture written to its file needs none of it.
Rendered render(const SimDrawingDocument& doc, std::ostream* sink, bool extents) {
    Rendered rendered;
    double width = 0.0, height = 0.0;
    const bool fragment = doc.type() == vtapi::vtDocumentTypeFragment;
    std::vector<Placement> placements;
    SampledShapes sampled;
    if (fragment) {
        // A fragment is pictured full size around its content.
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool any = false;
        for (const auto& view : doc.views)
            for (const auto& item : view->items) {
                if (!hasOutline(item->item.kind)) continue;
                for (const Point2D& p : sampled.of(*item, 1.0)) {
                    if (!any) minX = maxX = p.x, minY = maxY = p.y;
                    any = true;
                    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                }
            }
        const double margin = 10.0;
        width = maxX - minX + 2 * margin;
        height = maxY - minY + 2 * margin;
        for (size_t i = 0; i < doc.views.size(); ++i) placements.push_back({margin - minX, margin - minY, 1.0, height, {}});
    } else {
        sheetSize(doc.sheet, width, height);
        if (width <= 0 || height <= 0) width = 210, height = 297;
        for (const auto& view : doc.views) placements.push_back({view->x, view->y, view->scale, height, {}});
    }
    std::vector<Box> shapes(doc.views.size());  // each view's drawn shapes
    for (size_t i = 0; i < doc.views.size(); ++i) {
        Box& box = shapes[i];
        for (const auto& item : doc.views[i]->items) {
            if (!hasOutline(item->item.kind)) continue;
            for (const Point2D& p : sampled.of(*item, placements[i].scale)) box.add(placements[i](p.x, p.y));
        }
        placements[i].centre = box.empty() ? placements[i](0, 0) : lerp({box.x0, box.y0}, {box.x1, box.y1}, 0.5);
    }
    Svg svg;
    Box frame;
    frame.add({fragment ? 0.0 : 20.0, fragment ? 0.0 : 5.0});
    frame.add({fragment ? width : width - 5.0, fragment ? height : height - 5.0});
    rendered.extents.frame = toPictureBox(frame);
    if (fragment) svg.strokeScale = std::max(1.0, std::max(width, height) / 400.0);
    else svg.frame = &frame;
    svg.out += fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}mm\" "
        "height=\"{1}mm\" viewBox=\"0 0 {0} {1}\" font-family=\"sans-serif\">\n"
        "<rect x=\"0\" y=\"0\" width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n",
        number(width), number(height));
    // A first pass learns where every object stands at its first place, so that a figure with no
    // room at its own place can go where it crosses nothing.
    const std::map<int, double> tableHeights = continuedTableHeights(doc);
    svg.tableHeights = &tableHeights;
    Obstacles obstacles;
    {
        Svg scratch;
        scratch.emit = false;
        scratch.tableHeights = &tableHeights;
        scratch.frame = svg.frame;
        scratch.collect = &obstacles;
        for (size_t i = 0; i < doc.views.size(); ++i)
            for (const auto& item : doc.views[i]->items) {
                scratch.owner = item->item.id;
                drawItem(scratch, *item, placements[i], sampled);
            }
    }
    obstacles.index();
    svg.obstacles = &obstacles;
    if (extents) svg.listing = &rendered.extents;
    std::vector<Box> taken;
    if (!fragment) drawSheet(svg, doc, width, height, taken);
    const std::vector<Box> sheetTexts = taken;
    svg.sheetTexts = &sheetTexts;
    // A caption stands over its view's drawing; a table placed with the view is kept clear of but
    // does not move the caption away from the shapes it names.
    std::vector<Box> contents(doc.views.size()), tables(doc.views.size()), tableBoxes;
    for (size_t i = 0; i < doc.views.size(); ++i) {
        for (const auto& item : doc.views[i]->items) {
            Box box;
            svg.track = &box;
            svg.owner = item->item.id;
            drawItem(svg, *item, placements[i], sampled);
            if (svg.standsOtherwise) obstacles.moved(svg.owner, svg.drawnPieces, svg.drawnTexts);
            svg.standsOtherwise = false;
            svg.drawnPieces.clear();
            svg.drawnTexts.clear();
            svg.track = nullptr;
            svg.flush();
            spill(svg.out, sink);
            taken.push_back(box);
            if (item->item.kind == ItemKind::Table) tableBoxes.push_back(box);
            (item->item.kind == ItemKind::Table ? tables[i] : contents[i]).addBox(box);
            if (extents && !box.empty())
                rendered.extents.objects.push_back(
                    {doc.views[i]->name, item->item.id, itemKindName(item->item.kind), toPictureBox(box)});
        }
        if (contents[i].empty()) contents[i] = tables[i];
        if (contents[i].empty()) contents[i].add(placements[i](0, 0));
    }
    svg.owner = 0;  // the captions are the views', no object's
    for (size_t i = 0; i < doc.views.size() && !fragment; ++i) {
        const SimView& view = *doc.views[i];
        if (view.name.empty()) continue;
        const Point2D at = captionPlace(view.name, contents[i], shapes[i], taken, tableBoxes, width, height);
        Box box;
        svg.track = &box;
        svg.text(at, view.name, kTextHeight);
        svg.track = nullptr;
        taken.push_back(box);
        if (extents) rendered.extents.objects.push_back({view.name, 0, "caption", toPictureBox(box)});
    }
    rendered.extents.figures = svg.figures;
    rendered.extents.figureTests = obstacles.tests();
    svg.flush();
    svg.out += "</svg>\n";
    if (sink) sink->write(svg.out.data(), static_cast<std::streamsize>(svg.out.size()));
    else rendered.svg = std::move(svg.out);
    return rendered;
}

}  // namespace

std::string drawingToSvg(const SimDrawingDocument& doc) { return render(doc, nullptr, false).svg; }

void writeDrawingSvg(const SimDrawingDocument& doc, std::ostream& out) { render(doc, &out, false); }

PictureExtents pictureExtents(const SimDrawingDocument& doc) { return render(doc, nullptr, true).extents; }

double pictureTextWidth(const std::wstring& text, double height) { return lineWidth(text, height); }

}  // namespace hostsim
