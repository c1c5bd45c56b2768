// The shaped pipe drawings (rectangular, polygonal, flat-oval, and the shaped elbows' pieces):
// on every row of one table of shape × cut × bend-line options the development group is the flat
// contour object for object, the mass is that group's, and the annotations are those the options
// ask for; the dimensions' readings, the bend lines' places, the views' layout, the elbows' three
// drawings, and values that make no drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>
#include <nlohmann/json.hpp>

#include "command/OutputDispatch.h"
#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/shaped/Drawing_ShapedPipes.h"
#include "drawings/support/drawing_run.h"
#include "fragments/Fragment_ShapedPipes.h"

using namespace drawing_run;
using hostsim::ItemKind;
using std::numbers::pi;

namespace {

// Picks one of the three shaped pipes; shaped() turns it into a command number with its parameter
// block, and the two functions below it turn it into the builders to compare.
enum class Shape { Rect, Polygon, FlatOval };

// Builds a record for one shape, with k 0.4 and density 7.81. The parameter blocks are filled by
// position, so a member added or moved in one of those structs shifts the values here. The tests
// below repeat these sizes as literals in their expected values, so change both together. The face
// count n and the method reach the polygon alone.
TesmarBuilder shaped(Shape shape, double C1, double C2, int bendLinePos, bool shelf, int n = 6, int method = 0) {
    TesmarBuilder r = baseRecord();
    r.K = 0.4;
    r.Ro = 7.81;
    switch (shape) {
    case Shape::Rect:
        r.Command = 231;
        r.Params_ShapedPipes_Rect = {400, 200, 600, 8, C1, C2, 4, 6, 2, bendLinePos, shelf};
        break;
    case Shape::Polygon:
        r.Command = 232;
        // The second value is the corner radius of a polygon whose faces lie 200 from its centre:
        // for six faces 200 / cos 30° = 230.94.
        r.Params_ShapedPipes_Polygon = {method, 200 / std::cos(pi / n), 200, 600, 8, C1, C2, n, 6, 2, bendLinePos, shelf};
        break;
    case Shape::FlatOval:
        r.Command = 233;
        r.Params_ShapedPipes_FlatOval = {200, 400, 600, C1, C2, 3, 12, 2, bendLinePos, shelf};
        break;
    }
    return r;
}

// Gives the builder of the whole drawing; its counterpart below gives the flat contour alone, and
// the first test sets the two results side by side. A shape added to the enum without a branch
// here would fall through to the flat oval.
Builder drawingOfShape(Shape shape) {
    if (shape == Shape::Rect) return Drawing_ShapedPipes_Rect;
    if (shape == Shape::Polygon) return Drawing_ShapedPipes_Polygon;
    return Drawing_ShapedPipes_FlatOval;
}
Builder contourOfShape(Shape shape) {
    if (shape == Shape::Rect) return Fragment_ShapedPipes_Rect;
    if (shape == Shape::Polygon) return Fragment_ShapedPipes_Polygon;
    return Fragment_ShapedPipes_FlatOval;
}

// Looks through the one view given and returns null when the id is not in it. The pointer leads
// into the view's own item, so it is good only while the document lives.
const hostsim::DrawingItem* itemById(const hostsim::SimView& v, int id) {
    for (const auto& item : v.items)
        if (item->item.id == id) return &item->item;
    return nullptr;
}

// The group's objects in the order they were drawn.
std::vector<const hostsim::DrawingItem*> groupItems(hostsim::SimDrawingDocument& d, const hostsim::SimView& dev) {
    // Takes the document's first group and throws if there is none. A member that lies outside the
    // view given comes back as null in its place, so the list keeps the group's length and the
    // caller can tell which member is missing.
    std::vector<const hostsim::DrawingItem*> items;
    for (int id : d.groups.at(0)->members) items.push_back(itemById(dev, id));
    return items;
}

// The points an object is drawn through: a segment's two ends, a curve's points.
std::vector<double> pointsOf(const hostsim::DrawingItem& item) {
    // A curve's points are a flat run of coordinates, so a curve of two points has four numbers,
    // the same length as a segment's two ends. One loop can then compare both kinds number by
    // number.
    if (item.kind == ItemKind::PointCurve) return item.points;
    return {item.value("X1"), item.value("Y1"), item.value("X2"), item.value("Y2")};
}

// Filters one kind of item by line style, keeping the order they were drawn in. The tests ask for
// segments of style 8 to get the bend lines; the contour's own objects carry style 1.
std::vector<const hostsim::DrawingItem*> styled(const hostsim::SimView& v, ItemKind kind, int style) {
    std::vector<const hostsim::DrawingItem*> found;
    for (const auto* item : itemsOf(v, kind))
        if (item->value("Style") == style) found.push_back(item);
    return found;
}

// The horizontal distance between a dimension's two points in the view's own units. It ignores any
// difference in height and which point comes first, so dimensions from a sloping cut can be
// compared with lengths along the strip.
double measured(const hostsim::DrawingItem& dim) { return std::abs(dim.value("X2") - dim.value("X1")); }

}  // namespace

// Draws five shapes under four pairs of cuts and four option sets, 80 drawings in all. Each is
// checked against the contour drawn separately from the same values, then against a mass worked
// out from the area of its group, then against the counts its row and options call for.
TEST(ShapedDrawings, EveryCaseDrawsItsContourAsTheGroupWeighsItAndAnnotatesAsAsked) {
    struct Options {
        int bendLinePos;
        bool shelf;
    };
    // Position 0 shows the bend lines with their dimensions, 1 drops them but keeps the general
    // annotations, and 2 drops both. Shelf text is varied under 0, where it adds leaders, and left
    // on under 1, where it must add none.
    const Options options[] = {{0, true}, {0, false}, {1, true}, {2, false}};
    const std::pair<double, double> cuts[] = {{0, 0}, {30, 0}, {0, 25}, {20, 20}};
    struct ShapeRow {
        const char* what;
        Shape shape;
        int n;
        size_t bendLines, dimensions, bendLeaders;  // with the bend lines shown
        bool axis;
    };
    // A polygon has one bend line a face, and its axis goes with an even face count. The 6 in the
    // rectangle and flat oval rows is a filler that shaped() does not read for them.
    const ShapeRow shapes[] = {{"rectangle", Shape::Rect, 6, 4, 3, 2, true},
                               {"hexagon", Shape::Polygon, 6, 6, 4, 1, true},
                               {"pentagon", Shape::Polygon, 5, 5, 4, 1, false},
                               {"triangle", Shape::Polygon, 3, 3, 4, 1, false},
                               {"flat oval", Shape::FlatOval, 6, 2, 2, 1, true}};
    Host host;
    for (const ShapeRow& sh : shapes)
        for (auto [C1, C2] : cuts)
            for (const Options& o : options) {
                SCOPED_TRACE(::testing::Message() << sh.what << " C1 " << C1 << " C2 " << C2 << " bend lines "
                                                  << o.bendLinePos << (o.shelf ? " with shelf text" : ""));
                TesmarBuilder r = shaped(sh.shape, C1, C2, o.bendLinePos, o.shelf, sh.n);
                auto doc = host.draw(drawingOfShape(sh.shape), r);
                EXPECT_TRUE(host.app.messages().empty());
                auto& d = drawingOf(doc);
                ASSERT_EQ(d.views.size(), 3u);
                auto& dev = viewNamed(d, L"Развертка");

                // The group is the flat contour, object for object and point for point.
                auto fragment = host.app.addDocument(vtapi::vtDocumentTypeFragment);
                vtapi::SmartPtr<vtapi::IVortanDocument> target(static_cast<vtapi::IVortanDocument*>(fragment.get()));
                TesmarBuilder copy = r;
                contourOfShape(sh.shape)(target, copy);
                auto& contourView = *drawingOf(fragment).views.at(0);
                const auto group = groupItems(d, dev);
                // The sizes must agree before the loop, which uses one index for both lists. The
                // order matters too: a contour drawn in another sequence fails here even if the
                // outline is the same.
                ASSERT_EQ(group.size(), contourView.items.size());
                for (size_t i = 0; i < group.size(); ++i) {
                    const hostsim::DrawingItem& contour = contourView.items[i]->item;
                    // Null means that the group holds an object that is not in the development
                    // view; stopping here keeps the lines below from reading through it.
                    ASSERT_NE(group[i], nullptr);
                    EXPECT_EQ(group[i]->kind, contour.kind) << i;
                    EXPECT_EQ(group[i]->value("Style"), 1) << i;
                    const auto a = pointsOf(*group[i]), b = pointsOf(contour);
                    ASSERT_EQ(a.size(), b.size()) << i;
                    for (size_t j = 0; j < a.size(); ++j) EXPECT_DOUBLE_EQ(a[j], b[j]) << i << " " << j;
                }
                const double area = developmentArea(host.app, doc);
                EXPECT_GT(area, 0);
                const double s = 2, ro = 7.81;
                // Area in mm² over a million gives m², and m² times mm times g/cm³ gives
                // kilograms. An uncut rectangle of about 1171.29 × 600 is 0.7028 m², so 0.7028 ×
                // 7.81 × 2 is about 10.98 before rounding. The three products are grouped
                // differently on purpose of an exact match: regrouping can change the last bit of
                // a double, and so the rounded result when it lies at a rounding boundary.
                const double mass = sh.shape == Shape::Polygon  ? massaRound(((area / 1000000.0) * ro) * s)
                                    : sh.shape == Shape::Rect ? massaRound(s * (ro * (area / 1000000.0)))
                                                              : massaRound(s * ro * area / 1000000.0);
                EXPECT_EQ(cell(d, 5), fmt::format(L"{}", mass));

                // Bend lines, their dimensions and their leaders follow the first flag; the length
                // dimension, the marks and one general leader follow the second, which also holds
                // at position 1.
                const bool shown = o.bendLinePos == 0, annotated = o.bendLinePos == 0 || o.bendLinePos == 1;
                EXPECT_EQ(styled(dev, ItemKind::Segment, 8).size(), shown ? sh.bendLines : 0u);
                EXPECT_EQ(itemsOf(dev, ItemKind::LineDimension).size(), shown ? sh.dimensions : annotated ? 1u : 0u);
                // For a rectangle with shelf text this gives 1 + 2 = 3 leaders at position 0, 1 at
                // position 1 and none at position 2.
                const size_t leaders = (annotated ? 1u : 0u) + (shown && o.shelf ? sh.bendLeaders : 0u);
                EXPECT_EQ(itemsOf(dev, ItemKind::Leader).size(), leaders);
                EXPECT_EQ(itemsOf(dev, ItemKind::Mark).size(), annotated ? 2u : 0u);
                // The axis depends on the shape alone, so it is expected even where the options
                // drop the other annotations.
                EXPECT_EQ(itemsOf(dev, ItemKind::AxisLine).size(), sh.axis ? 1u : 0u);
                // The length, last of the dimensions, always reads the strip's developed length.
                if (annotated) {
                    const auto dims = itemsOf(dev, ItemKind::LineDimension);
                    EXPECT_EQ(hostsim::plainText(dims.back()->texts.at("suffix")), L"*");
                }
                EXPECT_EQ(dev.state, 1);
            }
}

// Works out each developed length from the neutral layer and compares it with the distance between
// the dimensions' points. The cuts vary within each shape while the expected widths do not,
// because cutting the ends slopes the strip's edges without changing its length.
TEST(ShapedDrawings, DimensionsReadTheStripsSizes) {
    Host host;
    const double k = 0.4, s = 2;
    {
        SCOPED_TRACE("rectangle");
        // The neutral radius is 8 + 0.4 × 2 = 8.8. Each flat loses the inner radius and the sheet
        // at both ends, so 400 leaves 380 and 200 leaves 180.
        const double rn = 8 + k * s, fA = 400 - 2 * (8 + s), fB = 200 - 2 * (8 + s);
        // Four quarter bends make one full circle of the neutral radius: 760 + 360 − 4 + 55.29 =
        // 1171.29.
        const double L = 2 * fA + 2 * fB - 4 + 2 * pi * rn;
        for (auto [C1, C2] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {0.0, 25.0}, {20.0, 35.0}}) {
            TesmarBuilder r = shaped(Shape::Rect, C1, C2, 0, true);
            auto doc = host.draw(Drawing_ShapedPipes_Rect, r);
            auto& dev = viewNamed(drawingOf(doc), L"Развертка");
            const auto dims = itemsOf(dev, ItemKind::LineDimension);
            ASSERT_EQ(dims.size(), 3u);
            // Between the two inner bend lines lie one short flat and half a bend at either end:
            // 180 + 13.82 = 193.82.
            EXPECT_NEAR(measured(*dims[0]), fB + pi / 2 * rn, 1e-9) << C1 << " " << C2;
            // The outer pair spans long, short and long flats with three quarter bends, 180 + 760
            // + 41.47 = 981.47. What is left of the strip is the other short face, split between
            // its two ends.
            EXPECT_NEAR(measured(*dims[1]), fB + 2 * fA + 3 * pi / 2 * rn, 1e-9);
            EXPECT_NEAR(measured(*dims[2]), L, 1e-9);
            // Dimension rows are set off in paper millimetres, so dividing by the scale gives the
            // view's own units: at 1:10 a row 15 mm below the strip stands at −150.
            EXPECT_NEAR(dims[0]->value("Y3"), -15 / drawingOf(doc).views[0]->scale, 1e-9);
            EXPECT_NEAR(dims[2]->value("Y3"), -45 / drawingOf(doc).views[0]->scale, 1e-9);
            // Symmetric about the strip's middle.
            std::vector<double> xs;
            for (const auto* b : styled(dev, ItemKind::Segment, 8)) xs.push_back(b->value("X1"));
            std::sort(xs.begin(), xs.end());
            // Once sorted, the first bend line pairs with the last and so on inwards; in a
            // symmetric strip the two positions of a pair add up to its length.
            for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i] + xs[xs.size() - 1 - i], L, 1e-9);
        }
    }
    {
        SCOPED_TRACE("flat oval");
        // The outer radius is 100, so the neutral one is 100 − 0.6 × 2 = 98.8. Two half circles
        // and two flats of 200, less 3, make 620.78 + 400 − 3 = 1017.78.
        const double rn = 100 - (1 - k) * s, L = 2 * pi * rn + 2 * 200 - 3;
        for (auto [C1, C2] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {0.0, 25.0}, {20.0, 35.0}}) {
            TesmarBuilder r = shaped(Shape::FlatOval, C1, C2, 0, false);
            auto doc = host.draw(Drawing_ShapedPipes_FlatOval, r);
            const auto dims = itemsOf(viewNamed(drawingOf(doc), L"Развертка"), ItemKind::LineDimension);
            ASSERT_EQ(dims.size(), 2u);
            EXPECT_NEAR(measured(*dims[0]), 200 + pi * rn, 1e-9) << C1 << " " << C2;
            EXPECT_NEAR(measured(*dims[1]), L, 1e-9);
        }
    }
    {
        SCOPED_TRACE("polygons");
        // n bend lines a step apart from f/2 + a/2; the run over them in so many rounded steps.
        struct Case {
            // An empty value means that the run's text is not compared; the three-face row then
            // checks that there is no prefix, while the rows of four, five and seven check lengths
            // alone.
            int n, method;
            double C1, C2;
            std::wstring prefix, value;  // of the run; empty below four faces
        };
        // For six faces the neutral radius is 199.5 and the bend radius 1.5, so the flat is 2 ×
        // 198 × tan 30° = 228.63 and the bend 1.57. The step of 230.20 reads 230.2, and five of
        // them, 1151.01, read 1151.
        const Case cases[] = {{6, 0, 0, 0, L"5x230.2=", L"1151"}, {6, 1, 30, 0, L"5x230.2=", L"1151"},
                              {5, 0, 0, 25, L"", L""},              {4, 0, 20, 20, L"", L""},
                              {7, 1, 0, 0, L"", L""},               {3, 0, 20, 20, L"", L""}};
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.n << " faces, C1 " << c.C1 << " C2 " << c.C2);
            TesmarBuilder r = shaped(Shape::Polygon, c.C1, c.C2, 0, true, c.n, c.method);
            if (c.n == 6) {
                // The panel's defaults: Rm 200, Rv 1, sheet 1, k 0.5.
                r.K = 0.5;
                r.Params_ShapedPipes_Polygon.Rv = 1;
                r.Params_ShapedPipes_Polygon.s = 1;
            }
            auto doc = host.draw(Drawing_ShapedPipes_Polygon, r);
            auto& dev = viewNamed(drawingOf(doc), L"Развертка");
            const auto& p = r.Params_ShapedPipes_Polygon;
            const double kk = r.K, rn = p.Rm - p.s + kk * p.s, rho = p.Rv + kk * p.s;
            // The flat runs between the points where the corner roundings begin, at distance rn −
            // rho from the rounding centres to the axis; each corner then adds an arc of one n-th
            // of a full turn. Their sum is the spacing of the bend lines.
            const double f = 2 * (rn - rho) * std::tan(pi / c.n), a = rho * 2 * pi / c.n, step = f + a;
            std::vector<double> xs;
            for (const auto* b : styled(dev, ItemKind::Segment, 8)) xs.push_back(b->value("X1"));
            std::sort(xs.begin(), xs.end());
            ASSERT_EQ(xs.size(), size_t(c.n));
            // The strip starts in the middle of a face, so the first bend line lies half a step
            // in. With six faces they stand at 115.10, 345.30 and so on to 1266.11.
            for (int i = 0; i < c.n; ++i) EXPECT_NEAR(xs[size_t(i)], f / 2 + a / 2 + i * step, 1e-9) << i;
            const auto dims = itemsOf(dev, ItemKind::LineDimension);
            ASSERT_EQ(dims.size(), 4u);
            // In the order drawn: the edge to the first bend line, one step, the run from first to
            // last, and the whole strip. For six faces these are 115.10, 230.20, 1151.01 and
            // 1381.21.
            EXPECT_NEAR(measured(*dims[0]), f / 2 + a / 2, 1e-9);
            EXPECT_NEAR(measured(*dims[1]), step, 1e-9);
            EXPECT_NEAR(measured(*dims[2]), (c.n - 1) * step, 1e-9);
            EXPECT_NEAR(measured(*dims[3]), c.n * step, 1e-9);
            if (!c.value.empty()) {
                EXPECT_EQ(hostsim::plainText(dims[2]->texts.at("prefix")), c.prefix);
                EXPECT_EQ(hostsim::plainText(dims[2]->texts.at("value")), c.value);
            } else if (c.n < 4) {
                EXPECT_FALSE(dims[2]->texts.count("prefix"));
            }
            // Even faces: the strip is its own mirror image about its axis; odd: face 0's middle lies
            // a face and a corner left of the strip's middle, and there is no axis.
            const auto axes = itemsOf(dev, ItemKind::AxisLine);
            if (c.n % 2 == 0) {
                ASSERT_EQ(axes.size(), 1u);
                EXPECT_NEAR(axes[0]->value("X1"), c.n * step / 2, 1e-9);
                for (int i = 0; i < c.n; ++i) EXPECT_NEAR(xs[size_t(i)] + xs[size_t(c.n - 1 - i)], c.n * step, 1e-9);
            } else {
                EXPECT_TRUE(axes.empty());
            }
        }
    }
}

TEST(ShapedDrawings, BendLinesRunTheGeneratricesTrueLengths) {
    // On the neutral layer a generatrix at depth u below the high side runs from t2·u to
    // H − e·(t1 + t2) − t1·u: the bend lines in the corners' middles measure exactly that.
    Host host;
    // Here e is the distance from the neutral layer out to the sheet's outer surface, 0.6 × 2 =
    // 1.2; it carries the cuts' slopes from the outer size to the layer the strip is measured on.
    const double k = 0.4, s = 2, e = (1 - k) * s, H = 600;
    for (auto [C1, C2] : {std::pair{30.0, 0.0}, {0.0, 25.0}, {20.0, 20.0}, {15.0, 35.0}}) {
        SCOPED_TRACE(::testing::Message() << "C1 " << C1 << " C2 " << C2);
        const double t1 = std::tan(degToRad(C1)), t2 = std::tan(degToRad(C2));
        TesmarBuilder r = shaped(Shape::Rect, C1, C2, 0, false);
        auto doc = host.draw(Drawing_ShapedPipes_Rect, r);
        const auto bends = styled(viewNamed(drawingOf(doc), L"Развертка"), ItemKind::Segment, 8);
        ASSERT_EQ(bends.size(), 4u);
        const double rn = 8 + k * s, fA = 400 - 2 * (8 + s);
        // Depth is measured across the long side from the high edge, to the middle of each
        // corner's arc: 8.8 × (1 − cos 45°) = 2.58 for the near pair and 8.8 + 380 + 6.22 = 395.02
        // for the far one. The bend lines are taken in the order drawn, unsorted, so the near pair
        // must be drawn first.
        const double depths[] = {rn * (1 - std::cos(pi / 4)), rn * (1 - std::cos(pi / 4)),
                                 rn + fA + rn * std::sin(pi / 4), rn + fA + rn * std::sin(pi / 4)};
        for (size_t i = 0; i < 4; ++i) {
            const double top = std::max(bends[i]->value("Y1"), bends[i]->value("Y2"));
            const double bottom = std::min(bends[i]->value("Y1"), bends[i]->value("Y2"));
            // With C1 of 30° and C2 of 0° the near lines reach 600 − 0.69 − 1.49 = 597.82 and the
            // far ones 600 − 0.69 − 228.07 = 371.24, while their lower ends stay at 0.
            EXPECT_NEAR(top, H - e * (t1 + t2) - t1 * depths[i], 1e-9) << i;
            EXPECT_NEAR(bottom, t2 * depths[i], 1e-9) << i;
            // Both ends cut alike: each bend line is centred on mid-height.
            if (C1 == C2) {
                // With equal slopes the depth cancels out of the sum, leaving one value for all
                // four lines: at 20° it is 600 − 0.87 = 599.13.
                EXPECT_NEAR(top + bottom, H - 2 * e * t1, 1e-9);
            }
        }
    }
}

TEST(ShapedDrawings, ThreeViewsAtOneScaleSideBySide) {
    Host host;
    const struct {
        Shape shape;
        // The hexagon is 400 across its faces in the front view but 461.88 across its corners in
        // the top view, so the two sizes use different radii.
        double width, topHeight;  // the front view's width and the top view's height at 1:1
    } cases[] = {{Shape::Rect, 400, 200}, {Shape::FlatOval, 200, 400}, {Shape::Polygon, 400, 2 * 200 / std::cos(pi / 6)}};
    for (const auto& c : cases) {
        TesmarBuilder r = shaped(c.shape, 20, 10, 0, true);
        auto doc = host.draw(drawingOfShape(c.shape), r);
        auto& d = drawingOf(doc);
        ASSERT_EQ(d.views.size(), 3u);
        EXPECT_EQ(d.views[0]->name, L"Главный вид");
        EXPECT_EQ(d.views[1]->name, L"Вид сверху");
        EXPECT_EQ(d.views[2]->name, L"Развертка");
        const double m = d.views[0]->scale;
        EXPECT_EQ(d.views[1]->scale, m);
        EXPECT_EQ(d.views[2]->scale, m);
        EXPECT_NEAR(d.views[1]->x, d.views[0]->x, 1e-9);
        // Gaps of 40 and 65 are paper millimetres and stay fixed, while the view's size shrinks
        // with the scale. At 1:10 the rectangle's top view would sit 40 + 20 = 60 below the front
        // view and its development 40 + 65 = 105 to the right.
        EXPECT_NEAR(d.views[1]->y, d.views[0]->y - 40 - c.topHeight * m, 1e-9);
        EXPECT_NEAR(d.views[2]->x, d.views[0]->x + c.width * m + 65, 1e-9);
        EXPECT_NEAR(d.views[2]->y, d.views[0]->y, 1e-9);
        // The front view dimensions the height and both cut angles.
        auto& main = viewNamed(d, L"Главный вид");
        EXPECT_EQ(itemsOf(main, ItemKind::AngularDimension).size(), 2u);
        EXPECT_EQ(itemsOf(main, ItemKind::LineDimension).size(), 1u);
    }
}

TEST(ShapedDrawings, ElbowPiecesEachInTheirOwnDrawing) {
    // The rectangular and the polygonal elbow: the half-sectors cut at one end, the sector at both,
    // each drawn with its own texts into a drawing of its own.
    auto part = [](const std::wstring& obozn, const std::wstring& name, int steps) {
        stParams_SubPartShaped p;
        p.CountPoints = steps;
        p.Obozn = obozn;
        p.Name = name;
        p.Sheet.Format = vtapi::vtFormatA3;
        p.Sheet.Multiplicity = 1;
        return p;
    };
    std::vector<TesmarBuilder> elbows;
    {
        TesmarBuilder r = baseRecord();
        r.Command = 272;
        // The braces leave the three pieces empty; they are filled by name just below, each with
        // its own designation, name and step count, so that a mix-up of pieces shows in the
        // results.
        r.Params_Taps_Type2 = {90, 300, 200, 8, 4, 600, 100, 120, 2, L"", L"", L"", 3, {}, {}, {}};
        r.Params_Taps_Type2.Half_Sector_1 = part(L"E2.01", L"Half1", 6);
        r.Params_Taps_Type2.Half_Sector_2 = part(L"E2.02", L"Half2", 7);
        r.Params_Taps_Type2.Sector = part(L"E2.03", L"Sector", 8);
        elbows.push_back(r);
    }
    {
        TesmarBuilder r = baseRecord();
        r.Command = 273;
        r.Params_Taps_Type3 = {0, 120, 160, 150, 100, 120, 600, 8, 7, 3, L"", L"", L"", 2, {}, {}, {}};
        r.Params_Taps_Type3.Half_Sector_1 = part(L"E3.01", L"Half1", 6);
        r.Params_Taps_Type3.Half_Sector_2 = part(L"E3.02", L"Half2", 6);
        r.Params_Taps_Type3.Sector = part(L"E3.03", L"Sector", 6);
        elbows.push_back(r);
    }
    // Objects in the development group for the two half-sectors and the sector, a row for each
    // elbow. In the first elbow 6 and 7 steps both give 13 objects, so the step count does not add
    // objects to the group.
    const std::vector<size_t> objects[] = {{13, 13, 22}, {19, 19, 34}};
    for (size_t e = 0; e < elbows.size(); ++e) {
        SCOPED_TRACE(elbows[e].Command);
        // A new host for each elbow, so the documents and save dialogs counted below belong to
        // this one alone.
        Host host;
        auto given = host.app.addDocument(vtapi::vtDocumentTypeDrawing);
        Document document(static_cast<vtapi::IVortanDocument*>(given.get()));
        TesmarBuilder record = elbows[e];
        CreateDrawing(document, &record);
        EXPECT_TRUE(host.app.messages().empty());
        std::vector<vtapi::SmartPtr<hostsim::SimDocument>> drawings;
        for (const auto& doc : host.app.documentHistory())
            if (doc->GetType() == vtapi::vtDocumentTypeDrawing) drawings.push_back(doc);
        ASSERT_EQ(drawings.size(), 3u);
        ASSERT_EQ(host.app.saveDialogs().size(), 3u);
        const wchar_t* names[] = {L"Half1", L"Half2", L"Sector"};
        for (size_t i = 0; i < 3; ++i) {
            auto& d = drawingOf(drawings[i]);
            ASSERT_EQ(d.views.size(), 3u) << i;
            EXPECT_EQ(groupItems(d, viewNamed(d, L"Развертка")).size(), objects[e][i]) << i;
            // The i-th drawing and the i-th save dialog must belong to the same piece, so the
            // pieces have to be drawn and saved in the order first half, second half, sector.
            EXPECT_NE(host.app.saveDialogs()[i].proposedName.find(names[i]), std::wstring::npos) << i;
        }
    }
}

TEST(ShapedDrawings, ValuesThatMakeNoDrawingSaveNothingAndSaySo) {
    struct Case {
        const char* what;
        Shape shape;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each spoils a record that is otherwise fit to draw.
        void (*change)(TesmarBuilder&);
    };
    const Case cases[] = {
        {"rectangle with its upper end leaning back", Shape::Rect,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_Rect.C1 = -15; }},
        {"flat oval with its lower end leaning back", Shape::FlatOval,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_FlatOval.C2 = -15; }},
        {"polygon of no known method", Shape::Polygon, [](TesmarBuilder& r) { r.Params_ShapedPipes_Polygon.idxSposobBuild = 2; }},
        {"polygon's cut corners in no step", Shape::Polygon,
         [](TesmarBuilder& r) {
             // The record starts uncut, so the cut is set together with the zero step count to get
             // cut corners with no steps to draw them in.
             r.Params_ShapedPipes_Polygon.C1 = 30;
             r.Params_ShapedPipes_Polygon.CountPoints = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = shaped(c.shape, 0, 0, 0, true);
        c.change(r);
        auto doc = host.draw(drawingOfShape(c.shape), r);
        // The refusal must come before the first view is made and before any dialog opens, and
        // with exactly one message, hence a fresh host for each case.
        EXPECT_TRUE(drawingOf(doc).views.empty());
        EXPECT_TRUE(host.app.saveDialogs().empty());
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}

TEST(ShapedDrawings, OneStepACornerIsAChordWithItsBendLineAndASharpBoreStillDraws) {
    Host host;
    for (Shape shape : {Shape::Rect, Shape::Polygon, Shape::FlatOval}) {
        for (double Rv : {8.0, 0.0}) {
            SCOPED_TRACE(Rv);
            TesmarBuilder r = shaped(shape, 30, 20, 0, true, 5);
            // Sets the step count in all three blocks whatever the shape, since the command reads
            // its own. The flat oval gets no radius below, so both passes of the radius loop draw
            // it alike.
            r.Params_ShapedPipes_Rect.CountPoints = 1;
            r.Params_ShapedPipes_Polygon.CountPoints = 1;
            r.Params_ShapedPipes_FlatOval.CountPoints = 1;
            // No inner corner radius: the roundings keep the sheet's thickness outside, a sharp bore.
            r.Params_ShapedPipes_Rect.Rv = Rv;
            r.Params_ShapedPipes_Polygon.Rv = Rv;
            auto doc = host.draw(drawingOfShape(shape), r);
            EXPECT_TRUE(host.app.messages().empty());
            auto& d = drawingOf(doc);
            auto& dev = viewNamed(d, L"Развертка");
            for (const auto* item : groupItems(d, dev))
                if (item->kind == ItemKind::PointCurve) {
                    // Four numbers are two points: with one step a corner's curve shrinks to a
                    // straight chord between its ends.
                    EXPECT_EQ(item->points.size(), 4u);
                }
            EXPECT_FALSE(styled(dev, ItemKind::Segment, 8).empty());
            EXPECT_GT(developmentArea(host.app, doc), 0);
        }
    }
}

// Through tesmar-run from a part with "Чертеж" ticked: the model and a new drawing, saved through the
// dialog, its title block weighing the panel's default strip with the default density 7.81.
TEST(ShapedDrawings, FromAPartTheCommandSavesANewDrawing) {
    namespace fs = std::filesystem;
    const fs::path run = fs::path(TESMAR_BUILD_DIR) / "tesmar-run", library = fs::path(TESMAR_BUILD_DIR) / "Tesmar.zlb";
    // Both files come from other build targets, so a build without them skips this test instead of
    // failing it.
    if (!fs::exists(run) || !fs::exists(library)) GTEST_SKIP() << "tesmar-run and Tesmar.zlb are not built";
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("tesmar-run-shaped-drawings-" + std::to_string(::getpid()));
    const struct {
        int command;
        const char* mass;
    } cases[] = {{231, "5.6"}, {232, "6.5"}, {233, "4.8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Cleared before each command, so the report read below cannot be one left by the command
        // before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Single quotes keep a path or an option with spaces as one shell argument. The program's
        // own output is dropped; the test judges it by its exit status and the report.
        const std::string line = "'" + run.string() + "' --library '" + library.string() + "' --doc part --out '" +
                                 (dir / "out").string() + "' --report '" + (dir / "report.json").string() +
                                 "' --set 'Контур DXF=0' " + std::to_string(c.command) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0);
        std::ifstream in(dir / "report.json");
        const nlohmann::json report = nlohmann::json::parse(in);
        EXPECT_EQ(report.at("result"), "ok");
        std::vector<std::string> types;
        fs::path drawing;
        for (const auto& doc : report.at("documents")) {
            types.push_back(doc.at("type").get<std::string>());
            if (doc.at("type") == "drawing") drawing = doc.at("path").get<std::string>();
        }
        // Order counts as well as content: the part comes first, then the one new drawing, and no
        // further document may appear.
        EXPECT_EQ(types, (std::vector<std::string>{"part", "drawing"}));
        ASSERT_FALSE(drawing.empty());
        std::ifstream saved(drawing);
        const nlohmann::json zdr = nlohmann::json::parse(saved);
        // The mass is compared as text, so its rounding and number format are checked along with
        // its value.
        EXPECT_EQ(zdr.at("titleBlock").at("5"), c.mass);
    }
    fs::remove_all(dir);
}
