// A written DXF read back by dxflib and by ezdxf: the entity kinds and layers, the point
// curve's exact B-spline, the outline's loop with the same area as the stand-in's, and the same
// curve of every spline in the reader as in the drawing.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include <dxflib/dl_creationadapter.h>
#include <fmt/format.h>
#include <dxflib/dl_dxf.h>

#include "hostsim/geometry/area_mass.h"
#include "hostsim/geometry/dxf_writer.h"
#include "hostsim/geometry/occt.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

// Everything dxflib reports, by entity kind and layer.
struct Reader : DL_CreationAdapter {
    std::map<std::string, int> kinds;
    std::map<std::string, int> layers;
    std::vector<DL_SplineData> splines;
    std::vector<double> knots;
    std::vector<DL_ControlPointData> controlPoints;
    std::vector<DL_ArcData> arcs;
    std::vector<DL_EllipseData> ellipses;

    void count(const char* kind) {
        ++kinds[kind];
        ++layers[getAttributes().getLayer()];
    }
    void addLine(const DL_LineData&) override { count("LINE"); }
    void addArc(const DL_ArcData& d) override { count("ARC"), arcs.push_back(d); }
    void addCircle(const DL_CircleData&) override { count("CIRCLE"); }
    void addEllipse(const DL_EllipseData& d) override { count("ELLIPSE"), ellipses.push_back(d); }
    void addSpline(const DL_SplineData& d) override { count("SPLINE"), splines.push_back(d); }
    void addKnot(const DL_KnotData& d) override { knots.push_back(d.k); }
    void addControlPoint(const DL_ControlPointData& d) override { controlPoints.push_back(d); }
};

std::filesystem::path scratch(const char* name) {
    return std::filesystem::path(TESMAR_BUILD_DIR) / "host_geometry_out" / name;
}

// Outline of a development: bottom and sides straight, the top edge a point curve, a clockwise
// arc notch at one corner; plus a bend line, a circle and an ellipse on other layers.
struct Fixture {
    std::vector<hostsim::DxfItem> outline;
    std::vector<hostsim::DxfItem> marks;
};

Fixture development() {
    auto g = geometry();
    std::vector<Point2D> top;
    for (int i = 0; i <= 24; ++i) top.push_back({200.0 - i * 200.0 / 24, 60 + 15 * std::cos(i * M_PI / 12)});
    Fixture f;
    f.outline = {
        {g->MakeSegment(10, 0, 200, 0), 1},
        {g->MakeSegment(200, 0, 200, 75), 1},
        {hostsim::makePointCurve(top, false), 1},
        {g->MakeSegment(0, 75, 0, 10), 1},
        {g->MakeArc(0, 0, 10, 90, 0, 1), 1},  // corner notch, clockwise from (0,10) to (10,0)
    };
    f.marks = {
        {g->MakeSegment(100, 0, 100, 40), 8},
        {g->MakeCircle(150, 30, 5), 2},
        {g->MakeEllipseArc(50, 30, 12, 6, 0, 0, 180, 1), 2},
    };
    return f;
}

double standInArea(const std::vector<hostsim::DxfItem>& items) {
    std::vector<SmartPtr<vtapi::IVortanAPIObject>> objects;
    for (const auto& item : items) objects.push_back(item.curve.query<vtapi::IVortanAPIObject>());
    auto result = hostsim::makeAreaMassResult();
    geometry()->CalcAreaMass(objects, result, hostsim::makeAreaMassOptions());
    return result->GetArea();
}

TEST(Dxf, ReadBackByDxflibWithLayersAndTheExactSpline) {
    const Fixture f = development();
    std::vector<hostsim::DxfItem> all = f.outline;
    all.insert(all.end(), f.marks.begin(), f.marks.end());
    const auto file = scratch("development.dxf");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(hostsim::writeDxf(file, all));

    Reader reader;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(file.string(), &reader));
    EXPECT_EQ(reader.kinds, (std::map<std::string, int>{{"ARC", 1}, {"CIRCLE", 1}, {"ELLIPSE", 1}, {"LINE", 4}, {"SPLINE", 1}}));
    EXPECT_EQ(reader.layers, (std::map<std::string, int>{{"BEND", 1}, {"CONTOUR", 5}, {"THIN", 2}}));

    ASSERT_EQ(reader.splines.size(), 1u);
    const DL_SplineData& spline = reader.splines[0];
    const auto pieces = hostsim::curvePieces(f.outline[2].curve.get());
    ASSERT_EQ(pieces.size(), 1u);
    const auto bspline = Handle(Geom2d_BSplineCurve)::DownCast(pieces[0]);
    ASSERT_FALSE(bspline.IsNull());
    EXPECT_EQ(spline.degree, 3u);
    EXPECT_EQ(spline.nKnots, spline.nControl + spline.degree + 1);
    ASSERT_EQ(reader.knots.size(), size_t(spline.nKnots));
    EXPECT_EQ(reader.knots.front(), bspline->FirstParameter());
    EXPECT_EQ(reader.knots.back(), bspline->LastParameter());
    ASSERT_EQ(reader.controlPoints.size(), size_t(bspline->NbPoles()));
    for (int i = 1; i <= bspline->NbPoles(); ++i) {
        EXPECT_NEAR(reader.controlPoints[i - 1].x, bspline->Pole(i).X(), 1e-9) << i;
        EXPECT_NEAR(reader.controlPoints[i - 1].y, bspline->Pole(i).Y(), 1e-9) << i;
    }

    // The clockwise notch is written counter-clockwise from its far end.
    ASSERT_EQ(reader.arcs.size(), 1u);
    EXPECT_NEAR(reader.arcs[0].angle1, 0, 1e-9);
    EXPECT_NEAR(reader.arcs[0].angle2, 90, 1e-9);
    ASSERT_EQ(reader.ellipses.size(), 1u);
    EXPECT_NEAR(reader.ellipses[0].ratio, 0.5, 1e-12);
}

// The text dxflib gives a real: sixteen decimals, trailing zeros cut down to one.
std::string asDxflibWritesIt(double v) {
    std::array<char, 400> text{};
    const auto r = std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed, 16);
    std::string s(text.data(), r.ptr);
    while (s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    return s;
}

// A group code's line and its value's line, as the file holds them.
std::string codeLine(int code, const std::string& value) {
    return fmt::format("{:>3}\n{}\n", code, value);
}

// Every real the writer works out in whole numbers reads as dxflib's own text: ties at the
// sixteenth decimal (to even, down and up), fractions of every size, the ends of the whole-number
// range, and those it hands on (subnormal, huge, minute), with their signs; then a seeded sweep of
// random mantissas at every power of two from 2^-60 to 2^52 and of odd multiples of 2^-17, each
// exactly half way at the sixteenth decimal. The lines, gathered before they reach the file, are
// those dxflib writes one call per value: a spline's knots and control points among them.
TEST(Dxf, NumbersReadAsDxflibWritesThem) {
    std::vector<double> values = {0.00000762939453125, 0.00002288818359375, 0.0, 0.99999999999999994, 123.456,
                                  459.24056128626, 1370.7279543294487212, 2251799813685248.5, 9007199254740991.0,
                                  9007199254740992.0, 1e20, 5e-324, 1e-30, 2.2250738585072014e-308, 1e-16, 5e-17};
    std::mt19937_64 random(17);
    for (int i = 0; i < 10000; ++i) {
        const double mantissa = 1.0 + static_cast<double>(random() >> 12) * 0x1p-52;
        values.push_back(std::ldexp(mantissa, -60 + i % 113));
        values.push_back(std::ldexp(static_cast<double>(random() >> 24 | 1), -17));
    }
    std::vector<hostsim::DxfItem> items;
    std::vector<double> centres;
    for (double v : values)
        for (double x : {v, -v}) {
            items.push_back({geometry()->MakeCircle(x, 0.5, 2.0), 1});
            centres.push_back(x);
        }
    const Fixture f = development();
    items.push_back(f.outline[2]);  // the point curve
    const auto file = scratch("numbers.dxf");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(hostsim::writeDxf(file, items));
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The circles in the order written: each centre's x follows its entity's first " 10" line.
    size_t at = 0, circle = 0;
    int differing = 0;
    while ((at = text.find("\nCIRCLE\n", at)) != std::string::npos && circle < centres.size() && differing < 10) {
        const size_t x = text.find("\n 10\n", at) + 5;
        const std::string written = text.substr(x, text.find('\n', x) - x);
        const std::string want = asDxflibWritesIt(centres[circle++]);
        if (written != want) ++differing, ADD_FAILURE() << written << " instead of " << want;
        at = x;
    }
    EXPECT_EQ(circle, centres.size());
    // Codes of one, two and three places, a negative integer, handles in upper-case hexadecimal.
    EXPECT_EQ(text.rfind("999\ndxflib ", 0), 0u);
    for (const char* lines : {"  0\nSECTION\n  2\nHEADER\n", "370\n-1\n", " 62\n256\n", "  5\n1F\n", "  5\nABC\n",
                              "  0\nEOF\n"})
        EXPECT_NE(text.find(lines), std::string::npos) << lines;
    const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(hostsim::curvePieces(f.outline[2].curve.get())[0]);
    ASSERT_FALSE(spline.IsNull());
    std::string lines;
    for (int i = 1; i <= spline->NbKnots(); ++i)
        for (int m = 0; m < spline->Multiplicity(i); ++m) lines += codeLine(40, asDxflibWritesIt(spline->Knot(i)));
    for (int i = 1; i <= spline->NbPoles(); ++i)
        lines += codeLine(10, asDxflibWritesIt(spline->Pole(i).X())) + codeLine(20, asDxflibWritesIt(spline->Pole(i).Y())) +
                 codeLine(30, "0.0");
    EXPECT_NE(text.find("AcDbSpline\n"), std::string::npos);
    EXPECT_NE(text.find(lines + "  0\n"), std::string::npos);
}

TEST(Dxf, EzdxfAuditsCleanAndTheOutlineIsOneLoopOfTheSameArea) {
    const Fixture f = development();
    const auto file = scratch("outline.dxf");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(hostsim::writeDxf(file, f.outline));

    const std::string command = "/usr/bin/python3 " + std::string(TESMAR_SOURCE_DIR) +
                                "/tests/common/dxf_loops.py " + file.string();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::array<char, 512> line{};
    ASSERT_NE(fgets(line.data(), line.size(), pipe.get()), nullptr);
    std::istringstream in(line.data());
    std::string chained;
    int errors = -1, loops = -1;
    double area = -1;
    in >> chained >> errors >> loops >> area;
    EXPECT_EQ(chained, "chained") << line.data();
    EXPECT_EQ(errors, 0) << line.data();
    EXPECT_EQ(loops, 1) << line.data();
    const double ours = standInArea(f.outline);
    EXPECT_GT(ours, 10000);
    EXPECT_NEAR(area, ours, ours * 1e-7) << line.data();
}

// A reader makes the same curve of each SPLINE as the drawing shows: an open developed cut, an
// ellipse quarter at unequal steps and a closed ring, read by ezdxf (one run for all three) and
// compared with the stand-in's curve at the same knot values.
TEST(Dxf, EzdxfMakesTheSameCurveOfEverySplineAsTheDrawing) {
    std::vector<Point2D> cut, quarter;
    for (int i = 0; i <= 12; ++i) cut.push_back({i * 3141.6 / 12, 600 + 600 * std::cos(i * M_PI / 6 + M_PI / 2)});
    for (double t : {0.0, 0.1, 0.3, 0.4, 0.7, 0.8, 1.2, 1.3, M_PI / 2}) quarter.push_back({300 * std::cos(t), 100 * std::sin(t)});
    const std::vector<hostsim::DxfItem> items{{hostsim::makePointCurve(cut, false), 1},
                                              {hostsim::makePointCurve(quarter, false), 1},
                                              {hostsim::makePointCurve(circlePoints(0, 0, 80, 10, false), true), 2}};
    const auto file = scratch("splines.dxf");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(hostsim::writeDxf(file, items));

    const std::string command = "/usr/bin/python3 " + std::string(TESMAR_SOURCE_DIR) +
                                "/tests/host_geometry/dxf_spline_points.py " + file.string() + " 16";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::array<char, 512> line{};
    std::map<size_t, int> count;
    std::map<size_t, double> apart;
    while (fgets(line.data(), line.size(), pipe.get())) {
        std::istringstream in(line.data());
        size_t index = 0;
        double t = 0, x = 0, y = 0;
        ASSERT_TRUE(in >> index >> t >> x >> y) << line.data();
        ASSERT_LT(index, items.size());
        const auto pieces = hostsim::curvePieces(items[index].curve.get());
        ASSERT_EQ(pieces.size(), 1u);
        const gp_Pnt2d ours = pieces[0]->Value(t);
        apart[index] = std::max(apart[index], std::hypot(ours.X() - x, ours.Y() - y));
        ++count[index];
    }
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(count[i], 8 * 17);
        EXPECT_LT(apart[i], 1e-8);
    }
}

}  // namespace
}  // namespace geometry_test
