// Areas of outlines drawn as loose pieces in any order and direction, as a development is.
#include <algorithm>
#include <cmath>

#include "hostsim/geometry/area_mass.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

using vtapi::IVortanAPIObject;

// A named group as the drawing area offers it: members that give their curves.
class Group : public hostsim::SimObject, public hostsim::OutlineSource {
public:
    explicit Group(std::vector<SmartPtr<ICurve2D>> members) : members_(std::move(members)) {}
    std::vector<SmartPtr<ICurve2D>> outlineCurves() override { return members_; }

private:
    std::vector<SmartPtr<ICurve2D>> members_;
};

struct Measured {
    double area = 0;
    bool failed = false;
};

Measured measure(const std::vector<SmartPtr<IVortanAPIObject>>& objects) {
    auto result = hostsim::makeAreaMassResult();
    auto options = hostsim::makeAreaMassOptions();
    options->SetOption(1);
    geometry()->CalcAreaMass(objects, result, options);
    return {result->GetArea(), hostsim::implOf<hostsim::SimAreaMassResult>(result)->failed()};
}

Measured measureGroup(std::vector<SmartPtr<ICurve2D>> members) {
    return measure({hostsim::makeObject<Group>(std::move(members)).query<IVortanAPIObject>()});
}

// Rectangle 100 × 40 with a half disc of radius 20 on each short side: the right one an arc,
// the left one a point curve through 33 points of the half circle.
std::vector<SmartPtr<ICurve2D>> slotOutline(bool reversedPieces) {
    auto g = geometry();
    std::vector<Point2D> left;
    for (int i = 0; i <= 32; ++i) {
        const double t = M_PI / 2 + M_PI * i / 32;
        left.push_back({20 * std::cos(t), 20 + 20 * std::sin(t)});
    }
    if (reversedPieces) std::reverse(left.begin(), left.end());
    return {
        reversedPieces ? g->MakeSegment(0, 40, 100, 40) : g->MakeSegment(100, 40, 0, 40),
        hostsim::makePointCurve(left, false),
        reversedPieces ? g->MakeArc(100, 20, 20, 90, -90, 1) : g->MakeArc(100, 20, 20, -90, 90, 0),
        g->MakeSegment(0, 0, 100, 0),
    };
}

TEST(Area, OutlineOfMixedPiecesInAnyOrderAndDirection) {
    const double exact = 4000 + 400 * M_PI;
    for (bool reversed : {false, true}) {
        const auto pieces = slotOutline(reversed);
        std::vector<size_t> order{0, 1, 2, 3};
        do {  // every drawing order of the four pieces
            std::vector<SmartPtr<ICurve2D>> members;
            for (size_t i : order) members.push_back(pieces[i]);
            const Measured m = measureGroup(members);
            ASSERT_FALSE(m.failed);
            EXPECT_NEAR(m.area, exact, exact * 1e-6);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// A curve's own integral is kept on it once worked out: the same half-disc edge weighed alone
// with its chord, then in the whole slot where the loop runs it the other way round, and then
// alone again, gives each outline's own area.
TEST(Area, OneEdgeInTwoOutlinesEachWayRound) {
    auto g = geometry();
    const SmartPtr<ICurve2D> edge = slotOutline(false)[1];
    const double halfDisc = 200 * M_PI, slot = 4000 + 400 * M_PI;
    EXPECT_NEAR(measureGroup({edge, g->MakeSegment(0, 0, 0, 40)}).area, halfDisc, halfDisc * 1e-6);
    EXPECT_NEAR(measureGroup({g->MakeSegment(0, 40, 100, 40), g->MakeArc(100, 20, 20, -90, 90, 0),
                              g->MakeSegment(0, 0, 100, 0), edge})
                    .area,
                slot, slot * 1e-6);
    EXPECT_NEAR(measureGroup({g->MakeSegment(0, 0, 0, 40), edge}).area, halfDisc, halfDisc * 1e-6);
}

TEST(Area, PointCurveThroughCirclePoints) {
    const double exact = M_PI * 250 * 250;
    // Closed through 64 points, and open with the first point repeated at the end.
    EXPECT_NEAR(measureGroup({hostsim::makePointCurve(circlePoints(10, 20, 250, 64, false), true)}).area,
                exact, exact * 1e-4);
    EXPECT_NEAR(measureGroup({hostsim::makePointCurve(circlePoints(10, 20, 250, 64, true), false)}).area,
                exact, exact * 1e-4);
}

TEST(Area, BareCurvesAndAHoleInsideTheSheet) {
    auto g = geometry();
    std::vector<SmartPtr<IVortanAPIObject>> sheet;
    for (auto& c : {g->MakeSegment(0, 0, 50, 0), g->MakeSegment(50, 0, 50, 50), g->MakeSegment(0, 50, 50, 50),
                    g->MakeSegment(0, 0, 0, 50), g->MakeCircle(25, 25, 10)})
        sheet.push_back(c.query<IVortanAPIObject>());
    const Measured m = measure(sheet);
    EXPECT_FALSE(m.failed);
    EXPECT_NEAR(m.area, 2500 - 100 * M_PI, 1e-9);
}

TEST(Area, OutlineThatDoesNotCloseIsARecordedFailure) {
    auto g = geometry();
    const struct {
        const char* name;
        std::vector<SmartPtr<ICurve2D>> members;
    } cases[] = {
        {"gap of a tenth", {g->MakeSegment(0, 0, 10, 0), g->MakeSegment(10, 0, 10, 10), g->MakeSegment(10, 10, 0.1, 0)}},
        {"a single segment", {g->MakeSegment(0, 0, 10, 0)}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Measured m = measureGroup(c.members);
        EXPECT_TRUE(m.failed);
        EXPECT_EQ(m.area, 0.0);
    }
}

}  // namespace
}  // namespace geometry_test
