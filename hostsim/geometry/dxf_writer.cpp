// DXF R2000 output of plane curves through dxflib. Arcs and elliptical arcs that run clockwise
// are written from their far end, since DXF arcs always turn counter-clockwise.
#include "dxf_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

#include <dxflib/dl_dxf.h>

#include "decimal_digits.h"
#include "occt.h"
#include "sim_curves.h"

namespace hostsim {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct StyleLayer {
    int style;
    const char* name;
    int colour;
};

// Contour lines are what the cutter follows; thin and bend lines are only marked.
constexpr std::array<StyleLayer, 5> kLayers{{
    {1, "CONTOUR", 7},
    {2, "THIN", 8},
    {3, "STYLE_3", 3},
    {4, "STYLE_4", 5},
    {8, "BEND", 1},
}};

int colourOf(const std::string& layer) {
    for (const auto& l : kLayers)
        if (layer == l.name) return l.colour;
    return 7;
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Direction of a conic's frame: true when its parameter runs counter-clockwise.
bool counterClockwise(const gp_Ax22d& axes) {
    return axes.XDirection().Crossed(axes.YDirection()) > 0;
}

// A real as dxflib writes it: sixteen decimals, correctly rounded (half to even), trailing zeros
// cut down to one. Below 2^53 the digits are worked out in whole numbers, at a tenth of the cost
// of a formatted print: the double is a whole number of 2^-shift, and its fraction times 10^16
// fits 128 bits. Larger numbers and the smallest fractions go to std::to_chars. `out` has room
// for 400 characters; answers the end, or null when the number cannot be written.
char* dxfRealText(char* out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const int shift = 1075 - biased;  // |value| = whole * 2^-shift for a normal number
    if (biased == 0x7FF || biased == 0 || shift < 0 || shift > 120) {
        if (biased == 0 && (bits << 1) == 0) {  // zero keeps its sign: "-0.0"
            if (bits != 0) *out++ = '-';
            *out++ = '0', *out++ = '.', *out++ = '0';
            return out;
        }
        const auto [end, error] = std::to_chars(out, out + 399, value, std::chars_format::fixed, 16);
        if (error != std::errc()) return nullptr;
        char* last = end - 1;
        while (*last == '0' && last[-1] != '.') --last;
        return last + 1;
    }
    constexpr std::uint64_t kTen16 = 10'000'000'000'000'000;
    const std::uint64_t whole = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    __extension__ typedef unsigned __int128 Wide;
    std::uint64_t units = shift >= 64 ? 0 : whole >> shift;
    const Wide below = shift >= 64 ? Wide(whole) : Wide(whole) & ((Wide(1) << shift) - 1);
    const Wide scaled = below * kTen16;
    auto fraction = static_cast<std::uint64_t>(scaled >> shift);
    if (shift > 0) {
        const Wide rest = scaled & ((Wide(1) << shift) - 1), half = Wide(1) << (shift - 1);
        if (rest > half || (rest == half && (fraction & 1) != 0)) ++fraction;
    }
    if (fraction == kTen16) ++units, fraction = 0;
    if (bits >> 63) *out++ = '-';
    out = std::to_chars(out, out + 24, units).ptr;
    *out++ = '.';
    char decimals[16];
    eightDigitsBefore(decimals + 8, static_cast<std::uint32_t>(fraction / 100'000'000));
    eightDigitsBefore(decimals + 16, static_cast<std::uint32_t>(fraction % 100'000'000));
    int kept = 16;
    while (kept > 1 && decimals[kept - 1] == '0') --kept;
    return std::copy(decimals, decimals + kept, out);
}

// dxflib's writer with its lines gathered in memory and handed to the file through dxflib's own
// writer some kilobytes at a time: the stream's work per line cost more than the line, and an
// outline is thousands of lines (a spline's knots and control points). Each line is formatted as
// dxflib formats it: the group code right-aligned in three places, then the value, reals by
// `dxfRealText`, integers in decimal, handles in upper-case hexadecimal. `flush()` before closing.
class LineWriter : public DL_WriterA {
public:
    using DL_WriterA::DL_WriterA;
    void dxfReal(int gc, double value) const override {
        char number[400];
        char* end = dxfRealText(number, value);
        if (!end) {
            flush();
            DL_WriterA::dxfReal(gc, value);
            return;
        }
        line(gc, std::string_view(number, static_cast<size_t>(end - number)));
    }
    void dxfInt(int gc, int value) const override {
        char number[16];
        line(gc, std::string_view(number, static_cast<size_t>(std::to_chars(number, std::end(number), value).ptr - number)));
    }
    void dxfHex(int gc, int value) const override {
        char number[16];
        char* end = std::to_chars(number, std::end(number), static_cast<unsigned>(value), 16).ptr;
        std::transform(number, end, number, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
        line(gc, std::string_view(number, static_cast<size_t>(end - number)));
    }
    void dxfString(int gc, const char* value) const override { line(gc, value ? value : ""); }
    void dxfString(int gc, const std::string& value) const override { line(gc, value); }

    // Hands what is gathered to the file as one value of dxflib's writer, which puts the first
    // group code before it and a line end after it.
    void flush() const {
        if (text_.empty()) return;
        text_.pop_back();
        DL_WriterA::dxfString(first_, text_.c_str());
        text_.clear();
    }

private:
    void line(int gc, std::string_view value) const {
        if (text_.empty()) {
            first_ = gc;
        } else {
            if (gc < 10) text_ += "  ";
            else if (gc < 100) text_ += ' ';
            char code[16];
            text_.append(code, std::to_chars(code, std::end(code), gc).ptr);
            text_ += '\n';
        }
        text_.append(value);
        text_ += '\n';
        if (text_.size() >= (1u << 16)) flush();
    }

    mutable std::string text_;
    mutable int first_ = 0;
};

class EntityWriter {
public:
    EntityWriter(DL_Dxf& dxf, DL_WriterA& dw) : dxf_(dxf), dw_(dw) {}

    void piece(const Handle(Geom2d_Curve)& c, const std::string& layer) {
        const DL_Attributes at(layer, 256, -1, "BYLAYER", 1.0);
        if (auto circle = Handle(Geom2d_Circle)::DownCast(c)) {
            const gp_Pnt2d o = circle->Location();
            dxf_.writeCircle(dw_, DL_CircleData(o.X(), o.Y(), 0, circle->Radius()), at);
        } else if (auto ellipse = Handle(Geom2d_Ellipse)::DownCast(c)) {
            ellipseArc(ellipse, ellipse->FirstParameter(), ellipse->LastParameter(), at);
        } else if (auto spline = Handle(Geom2d_BSplineCurve)::DownCast(c)) {
            splineOf(spline, at);
        } else if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(c)) {
            trimmedOf(trimmed, at);
        }
    }

private:
    void trimmedOf(const Handle(Geom2d_TrimmedCurve)& t, const DL_Attributes& at) {
        const Handle(Geom2d_Curve) basis = t->BasisCurve();
        const gp_Pnt2d a = t->StartPoint(), b = t->EndPoint();
        if (Handle(Geom2d_Line)::DownCast(basis)) {
            dxf_.writeLine(dw_, DL_LineData(a.X(), a.Y(), 0, b.X(), b.Y(), 0), at);
        } else if (auto circle = Handle(Geom2d_Circle)::DownCast(basis)) {
            const gp_Pnt2d o = circle->Location();
            double a1 = degrees(std::atan2(a.Y() - o.Y(), a.X() - o.X()));
            double a2 = degrees(std::atan2(b.Y() - o.Y(), b.X() - o.X()));
            if (!counterClockwise(circle->Circ2d().Axis())) std::swap(a1, a2);
            if (std::abs(t->LastParameter() - t->FirstParameter() - kTurn) < 1e-12) {
                dxf_.writeCircle(dw_, DL_CircleData(o.X(), o.Y(), 0, circle->Radius()), at);
                return;
            }
            dxf_.writeArc(dw_, DL_ArcData(o.X(), o.Y(), 0, circle->Radius(), a1, a2), at);
        } else if (auto ellipse = Handle(Geom2d_Ellipse)::DownCast(basis)) {
            ellipseArc(ellipse, t->FirstParameter(), t->LastParameter(), at);
        } else if (auto spline = Handle(Geom2d_BSplineCurve)::DownCast(basis)) {
            Handle(Geom2d_BSplineCurve) copy = Handle(Geom2d_BSplineCurve)::DownCast(spline->Copy());
            copy->Segment(t->FirstParameter(), t->LastParameter());
            splineOf(copy, at);
        }
    }

    // DXF measures an ellipse's parameters counter-clockwise from its major axis.
    void ellipseArc(const Handle(Geom2d_Ellipse)& e, double u1, double u2, const DL_Attributes& at) {
        const gp_Elips2d el = e->Elips2d();
        const gp_Pnt2d o = el.Location();
        const gp_Dir2d major = el.XAxis().Direction();
        const gp_Dir2d minor(-major.Y(), major.X());
        auto dxfParameter = [&](double u) {
            const gp_Vec2d v(o, e->Value(u));
            return std::atan2(v.Dot(gp_Vec2d(minor)) / el.MinorRadius(), v.Dot(gp_Vec2d(major)) / el.MajorRadius());
        };
        double p1 = 0, p2 = kTurn;
        if (std::abs(u2 - u1 - kTurn) > 1e-12) {
            p1 = dxfParameter(u1);
            p2 = dxfParameter(u2);
            if (!counterClockwise(el.Axis())) std::swap(p1, p2);
            if (p1 < 0) p1 += kTurn;
            while (p2 <= p1) p2 += kTurn;
        }
        dxf_.writeEllipse(dw_, DL_EllipseData(o.X(), o.Y(), 0, major.X() * el.MajorRadius(),
                                              major.Y() * el.MajorRadius(), 0,
                                              el.MinorRadius() / el.MajorRadius(), p1, p2), at);
    }

    // The spline exactly as the curve is defined: a periodic one is first unrolled into its
    // clamped form, which is the same curve.
    void splineOf(Handle(Geom2d_BSplineCurve) spline, const DL_Attributes& at) {
        if (spline->IsPeriodic()) {
            spline = Handle(Geom2d_BSplineCurve)::DownCast(spline->Copy());
            spline->SetNotPeriodic();
        }
        TColStd_Array1OfReal knots(1, spline->NbKnots());
        TColStd_Array1OfInteger mults(1, spline->NbKnots());
        spline->Knots(knots);
        spline->Multiplicities(mults);
        std::vector<double> flat;
        for (int i = knots.Lower(); i <= knots.Upper(); ++i)
            for (int m = 0; m < mults(i); ++m) flat.push_back(knots(i));
        const int poles = spline->NbPoles();
        const bool rational = spline->IsRational();
        const int flags = 8 | (rational ? 4 : 0);
        dxf_.writeSpline(dw_, DL_SplineData(spline->Degree(), static_cast<int>(flat.size()), poles, 0, flags), at);
        for (double k : flat) dxf_.writeKnot(dw_, DL_KnotData(k));
        for (int i = 1; i <= poles; ++i) {
            const gp_Pnt2d p = spline->Pole(i);
            dxf_.writeControlPoint(dw_, DL_ControlPointData(p.X(), p.Y(), 0, rational ? spline->Weight(i) : 1.0));
        }
    }

    DL_Dxf& dxf_;
    DL_WriterA& dw_;
};

}  // namespace

std::string dxfLayerName(int style) {
    for (const auto& l : kLayers)
        if (l.style == style) return l.name;
    return "STYLE_" + std::to_string(style);
}

bool writeDxf(const std::filesystem::path& target, const std::vector<DxfItem>& items) {
    DL_Dxf dxf;
    // The file's version is the one the writer object starts with: no need to ask dxflib to open it.
    LineWriter* lines = nullptr;
    std::unique_ptr<DL_WriterA> dw;
    if (dxf.getVersion() == DL_Codes::AC1015) {
        auto own = std::make_unique<LineWriter>(target.string().c_str(), DL_Codes::AC1015);
        lines = own.get();
        dw = std::move(own);
    } else {
        dw.reset(dxf.out(target.string().c_str(), DL_Codes::AC1015));
    }
    if (!dw || dw->openFailed()) return false;

    std::set<std::string> layers{"0"};
    for (const auto& item : items) layers.insert(dxfLayerName(item.style));

    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 4);  // millimetres
    dw->dxfString(9, "$MEASUREMENT");
    dw->dxfInt(70, 1);  // metric
    dw->sectionEnd();

    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(3);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw->tableEnd();
    dw->tableLayers(static_cast<int>(layers.size()));
    for (const auto& name : layers)
        dxf.writeLayer(*dw, DL_LayerData(name, 0), DL_Attributes("", colourOf(name), 100, "CONTINUOUS", 1.0));
    dw->tableEnd();
    dw->tableStyle(1);
    // The dimension style points at the text style named exactly "Standard"; under any other
    // name the writer leaves that handle unset and the file would carry a dangling reference.
    dxf.writeStyle(*dw, DL_StyleData("Standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(*dw);
    dw->tableEnd();
    dw->sectionEnd();

    dw->sectionBlocks();
    dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Model_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space0");
    dw->sectionEnd();

    dw->sectionEntities();
    EntityWriter entities(dxf, *dw);
    for (const auto& item : items) {
        if (curveKind(item.curve.get()) == CurveKind::Line) continue;
        for (const auto& piece : curvePieces(item.curve.get())) entities.piece(piece, dxfLayerName(item.style));
    }
    dw->sectionEnd();

    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    if (lines) lines->flush();
    dw->close();
    // A file that could not be written whole (a full disk) is no outline to cut by: it goes, and
    // the caller hears that nothing was written.
    if (dw->openFailed()) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
        return false;
    }
    return true;
}

}  // namespace hostsim
