// Flat outlines of the tee pipes end to end: each builder's cases draw only contour lines in the
// counts their seam case gives, close into the sheet's loops, keep the area wherever the seam lies,
// save under the component's own names, and build nothing but one message from values that cannot
// be built.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/OutputDispatch.h"
#include "fragments/Fragment_Tees.h"
#include "fragments/support/contour_run.h"
#include "text.h"

using namespace contour_test;
namespace fs = std::filesystem;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double kNoClosedForm = -1;

TesmarBuilder tee3(int version, double B, double c) {
    TesmarBuilder r = baseRecord();
    r.Command = 253;
    auto& t = r.Params_Tee_Type3;
    t.idxIsp = version, t.A = 60, t.d = 200, t.D = 400, t.L1 = 900, t.L2 = 450, t.L3 = 500;
    t.L4 = 2, t.L5 = 10, t.c = c;
    t.BranchPipe.B = B, t.BranchPipe.CountPoints = 24, t.BranchPipe.s = 2, t.BranchPipe.k = 0.4;
    t.BranchPipe.Obozn = L"Т3.01", t.BranchPipe.Name = L"Отвод";
    t.Pipe.B = B, t.Pipe.CountPoints = 24, t.Pipe.s = 3, t.Pipe.k = 0.45;
    t.Pipe.Obozn = L"Т3.02", t.Pipe.Name = L"Труба";
    return r;
}

struct Case {
    std::string what;
    Builder builder;
    TesmarBuilder record;
    int arcs;
    std::vector<size_t> points;  // of each point curve in order
    int segments;
    int loops;
    std::string sheet;          // cases of one sheet, the seam elsewhere, enclose one area
    double area = kNoClosedForm;
};

std::vector<Case> cases() {
    std::vector<Case> c;
    for (int version : {0, 1})
        for (double c0 : {0.0, 40.0}) {
            const std::string v = "tee 3 version " + std::to_string(version + 1) + " offset " + std::to_string(int(c0));
            for (double B : {0.0, 120.0})
                c.push_back({v + " branch, seam at " + std::to_string(int(B)), Fragment_Tee_Type3_BranchPipe,
                             tee3(version, B, c0), 0, {25}, 3, 1, v + " branch"});
            // The seam clear of the hole (rectangle and hole), through it, and on the other side.
            c.push_back({v + " main pipe, seam at 0", Fragment_Tee_Type3_Pipe, tee3(version, 0, c0), 0, {25}, 4, 2, v + " main"});
            c.push_back({v + " main pipe, seam at 90", Fragment_Tee_Type3_Pipe, tee3(version, 90, c0), 0, {25, 25}, 6, 1, v + " main"});
            c.push_back({v + " main pipe, seam at 200", Fragment_Tee_Type3_Pipe, tee3(version, 200, c0), 0, {25}, 4, 2, v + " main"});
        }
    return c;
}

}  // namespace

TEST(TeeContours, EveryCaseClosesIntoItsSheet) {
    const std::vector<Case> all = cases();
    std::map<std::string, double> sheetArea;
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        EXPECT_TRUE(host.app.messages().empty());
        int arcs = 0, segments = 0;
        std::vector<size_t> points;
        for (const auto* item : itemsOf(doc)) {
            EXPECT_EQ(item->value("Style"), 1);
            switch (item->kind) {
            case hostsim::ItemKind::Arc: ++arcs; break;
            case hostsim::ItemKind::Segment: ++segments; break;
            case hostsim::ItemKind::PointCurve: points.push_back(item->points.size() / 2); break;
            default: ADD_FAILURE() << "a " << hostsim::itemKindName(item->kind) << " in a flat outline";
            }
        }
        EXPECT_EQ(arcs, c.arcs);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(segments, c.segments);
        const hostsim::OutlineArea outline = outlineOf(doc);
        ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, c.loops);
        if (c.area != kNoClosedForm) {
            EXPECT_NEAR(outline.area, c.area, c.area * 5e-5);
        }
        // Where the seam lies does not change how much sheet the pipe takes: only where the
        // curves are sampled, a few parts in 10^5 at 24 points a turn.
        auto [first, fresh] = sheetArea.emplace(c.sheet, outline.area);
        if (!fresh) {
            EXPECT_NEAR(outline.area, first->second, first->second * 1e-4);
        }

        EXPECT_EQ(host.app.saveDialogsShown(), 2);
    }
}

TEST(TeeContours, EachComponentSavesUnderItsOwnNames) {
    struct Expect {
        const char* what;
        Builder builder;
        TesmarBuilder record;
        std::wstring proposed;  // name + " _ " + designation in the host's default mode
    };
    const Expect cases[] = {
        {"tee 3 branch", Fragment_Tee_Type3_BranchPipe, tee3(0, 0, 0), L"Отвод _ Т3.01"},
        {"tee 3 main pipe", Fragment_Tee_Type3_Pipe, tee3(0, 0, 0), L"Труба _ Т3.02"},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        host.draw(c.builder, c.record);
        ASSERT_EQ(host.app.saveDialogsShown(), 2);
        EXPECT_EQ(host.app.saveDialogs()[0].proposedName, c.proposed + L".zfg");
        EXPECT_EQ(host.app.saveDialogs()[1].proposedName, c.proposed + L".dxf");
    }
}

TEST(TeeContours, TheCommandOutlinesEachPipeInItsOwnFragment) {
    // Through the command table: the branch into the fragment given, the main pipe into a new one.
    Host host;
    vtapi::SmartPtr<vtapi::IVortanDocument> given(
        static_cast<vtapi::IVortanDocument*>(host.app.addDocument(vtapi::vtDocumentTypeFragment).get()));
    TesmarBuilder record = tee3(0, 90, 0);
    CreateFragment(given, &record);
    EXPECT_TRUE(host.app.messages().empty());
    const auto& docs = host.app.documents();
    ASSERT_EQ(docs.size(), 2u);
    ASSERT_EQ(host.app.saveDialogsShown(), 4);
    const std::wstring proposed[] = {L"Отвод _ Т3.01", L"Труба _ Т3.02"};
    const size_t curves[] = {1, 2};
    for (size_t i = 0; i < docs.size(); ++i) {
        EXPECT_EQ(host.app.saveDialogs()[2 * i].proposedName, proposed[i] + L".zfg");
        EXPECT_EQ(host.app.saveDialogs()[2 * i + 1].proposedName, proposed[i] + L".dxf");
        size_t drawn = 0;
        for (const auto* item : itemsOf(docs[i])) drawn += item->kind == hostsim::ItemKind::PointCurve;
        EXPECT_EQ(drawn, curves[i]) << i;
        EXPECT_TRUE(outlineOf(docs[i]).closed) << i;
    }
}

TEST(TeeContours, ValuesThatCannotBeBuiltSaveNothingAndSayOnce) {
    struct Refused {
        const char* what;
        Builder builder;
        TesmarBuilder record;
    };
    std::vector<Refused> refused;
    auto add = [&](const char* what, Builder builder, TesmarBuilder r, auto change) {
        change(r);
        refused.push_back({what, builder, r});
    };
    add("tee 3: a branch wider than the main pipe", Fragment_Tee_Type3_BranchPipe, tee3(1, 0, 0),
        [](auto& r) { r.Params_Tee_Type3.d = 500; });
    add("tee 3: an offset past the main pipe", Fragment_Tee_Type3_Pipe, tee3(1, 0, 0),
        [](auto& r) { r.Params_Tee_Type3.c = 300; });
    add("tee 3: no step round the hole", Fragment_Tee_Type3_Pipe, tee3(1, 0, 0),
        [](auto& r) { r.Params_Tee_Type3.Pipe.CountPoints = -3; });
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        EXPECT_TRUE(itemsOf(doc).empty());
        EXPECT_EQ(host.app.saveDialogsShown(), 0);
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}
