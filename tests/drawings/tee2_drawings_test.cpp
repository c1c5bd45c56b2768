// The tee-2 pipe drawings: the cut edge in two or three curves by the seam, the strip's area
// against the neutral cylinder between the free end and the two 45° planes, each pipe under its
// own texts and proposed as "Name_i", the dimensioning modes by what each leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/support/drawing_run.h"
#include "drawings/tees/Drawing_Tees.h"

using namespace drawing_run;
using hostsim::ItemKind;

namespace {

using std::numbers::pi;

// D 400, L 500 for every pipe, s 1, k 0.5.
TesmarBuilder teeRecord() {
    TesmarBuilder r = baseRecord();
    stParams_Tee_Type2& t = r.Params_Tee_Type2;
    t.D = 400, t.L1 = 500, t.L2 = 500, t.L3 = 500, t.s = 1;
    int n = 0;
    for (stParams_SubPart* p : {&t.Pipe_1, &t.Pipe_2, &t.Pipe_3}) {
        ++n;
        p->B = 0, p->CountPoints = 72, p->Marking = fmt::format(L"M{}", n), p->Obozn = fmt::format(L"OB.{}", n);
        p->Name = L"Pipe", p->Sheet = r.Sheet, p->idxDimMethod = 0, p->CountDims = 12;
    }
    return r;
}

template <int N>
void drawPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::withNumber<Drawing_Tee_Type2_Pipe, N>(document, record);
}

}  // namespace

// The strip between the free end and the two planes: rn·(2π·L − 2√2·rn) whatever the seam, the
// cut in two curves with the seam on a kink and three otherwise, both seam edges equally high.
TEST(Tee2Drawings, TheCutsPiecesFollowTheSeamAndTheAreaDoesNot) {
    const double rn = 199.5, L = 500;
    const double area = rn * (2 * pi * L - 2 * std::sqrt(2.0) * rn);
    EXPECT_NEAR(area, 514176, 1);
    const struct {
        double B;
        size_t curves;
    } cases[] = {{0, 3}, {90, 3}, {134.9, 3}, {135, 2}, {200, 3}, {315, 2}, {359, 3}};
    Host host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        TesmarBuilder r = teeRecord();
        r.Params_Tee_Type2.Pipe_2.B = c.B;
        auto doc = host.draw(drawPipe<2>, r);
        auto& d = drawingOf(doc);
        ASSERT_EQ(d.views.size(), 4u);
        const auto curves = itemsOf(*d.views[3], ItemKind::PointCurve);
        ASSERT_EQ(curves.size(), c.curves);
        // The seam's height on both edges: L + rn·min(cos B', −sin B') of the cut at the seam.
        const double yRight = curves.front()->points[1];
        const double yLeft = curves.back()->points.back();
        EXPECT_NEAR(yRight, yLeft, 1e-9);
        EXPECT_NEAR(developmentArea(host.app, doc), area, 2e-4 * area);
        EXPECT_EQ(cell(d, 5), fmt::format(L"{}", massaRound(area * 7.85 / 1e6)));
        EXPECT_EQ(cell(d, 2), L"M2");
    }
}

TEST(Tee2Drawings, EachPipeIsProposedUnderItsNameAndNumber) {
    Host host;
    TesmarBuilder r = teeRecord();
    auto doc = host.draw(drawPipe<1>, r);
    EXPECT_NE(doc->GetPathName().find(L"Pipe_1"), std::wstring::npos);
    r.Params_Tee_Type2.Pipe_3.Name = L"";
    auto third = host.draw(drawPipe<3>, r);
    EXPECT_NE(third->GetPathName().find(L"_3"), std::wstring::npos);
    EXPECT_EQ(cell(drawingOf(third), 2), L"M3");
}

// The list without the auxiliary line: a chain, a table, or the width alone (with no count).
TEST(Tee2Drawings, ModesDrawTheirDimensions) {
    const struct {
        int mode, count;
        size_t tables, dims;
    } cases[] = {{0, 12, 0, 1 + 11 + 2}, {1, 12, 1, 2}, {2, 0, 0, 1}, {5, 12, 0, 0}};
    Host host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TesmarBuilder r = teeRecord();
        r.Params_Tee_Type2.Pipe_1.idxDimMethod = c.mode;
        r.Params_Tee_Type2.Pipe_1.CountDims = c.count;
        auto doc = host.draw(drawPipe<1>, r);
        const auto& dev = *drawingOf(doc).views[3];
        EXPECT_EQ(itemsOf(dev, ItemKind::Table).size(), c.tables);
        EXPECT_EQ(itemsOf(dev, ItemKind::LineDimension).size(), c.dims);
        for (const auto* dim : itemsOf(dev, ItemKind::LineDimension))
            for (const char* key : {"X1", "Y1", "X2", "Y2"}) EXPECT_TRUE(std::isfinite(dim->value(key)));
    }
}

TEST(Tee2Drawings, APipeTheTeeDoesNotHaveIsNotDrawn) {
    Host host;
    TesmarBuilder r = teeRecord();
    auto doc = host.draw(drawPipe<4>, r);
    EXPECT_TRUE(drawingOf(doc).views.empty());
    // The values are sound: nothing is refused, and no pipe 4 is guessed at.
    EXPECT_TRUE(host.app.messages().empty());
}
