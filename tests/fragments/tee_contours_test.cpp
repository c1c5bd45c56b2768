// Flat outlines of the tee pipes end to end: each builder's cases draw only contour lines in the
// counts their seam case gives, close into the sheet's loops (in the fragment and read back from
// the DXF), keep the area wherever the seam lies, save under the component's own names, and build
// nothing but one message from values that cannot be built.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "command/OutputDispatch.h"
#include "fragments/Fragment_Tees.h"
#include "fragments/support/contour_run.h"
#include "text.h"

using namespace contour_test;
namespace fs = std::filesystem;

namespace {

using std::numbers::pi;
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

TesmarBuilder tee2(double B, int n) {
    TesmarBuilder r = baseRecord();
    r.Command = 252;
    auto& t = r.Params_Tee_Type2;
    t.D = 300, t.L1 = 400, t.L2 = 450, t.L3 = 500, t.s = 2;
    int i = 1;
    for (stParams_SubPart* p : {&t.Pipe_1, &t.Pipe_2, &t.Pipe_3}) {
        p->B = B, p->CountPoints = n, p->Obozn = L"Т2.0" + std::to_wstring(i++), p->Name = L"Патрубок";
    }
    return r;
}

TesmarBuilder tee4(double B) {
    TesmarBuilder r = baseRecord();
    r.Command = 254;
    auto& t = r.Params_Tee_Type4;
    t.idxSposobBuild = 0, t.A = 25, t.d = 200, t.D = 400, t.L1 = 500, t.s = 2;
    t.Left_Pipe.B = B, t.Left_Pipe.CountPoints = 24, t.Left_Pipe.Obozn = L"Т4.01", t.Left_Pipe.Name = L"Левый";
    t.Right_Pipe.B = B, t.Right_Pipe.CountPoints = 24, t.Right_Pipe.Obozn = L"Т4.02", t.Right_Pipe.Name = L"Правый";
    return r;
}

TesmarBuilder tee5(double B) {
    TesmarBuilder r = baseRecord();
    r.Command = 255;
    r.K = 0.4;
    auto& t = r.Params_Tee_Type5;
    t.idxSposobBuild = 0, t.Ar = 45, t.Lp = 500, t.D = 500, t.dtr = 300, t.dp = 200, t.Ltr = 600, t.s = 3;
    t.Trunk.B = B, t.Trunk.CountPoints = 36, t.Trunk.Obozn = L"Т5.01", t.Trunk.Name = L"Ствол";
    t.Branch.B = B, t.Branch.CountPoints = 36, t.Branch.Obozn = L"Т5.02", t.Branch.Name = L"Ответвление";
    return r;
}

template <auto Build, int Number>
void numbered(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::withNumber<Build, Number>(document, record);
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
    // Tee 2: the seam off the kinks (three curves) and on one (two halves); the strip's area is
    // the pipe's neutral surface less what the two 45° cuts take, 2πrL − 2√2·r².
    const Builder tee2Pipes[] = {numbered<Fragment_Tee_Type2_Pipe, 1>, numbered<Fragment_Tee_Type2_Pipe, 2>,
                                 numbered<Fragment_Tee_Type2_Pipe, 3>};
    const double r = 150 - 2 + 0.5 * 2, lengths[] = {400, 450, 500};
    for (int i = 0; i < 3; ++i)
        for (auto [B, points] : {std::pair{0.0, std::vector<size_t>{10, 13, 4}}, {200.0, {9, 13, 5}}, {315.0, {13, 13}}}) {
            const std::string what = "tee 2 pipe " + std::to_string(i + 1);
            c.push_back({what + ", seam at " + std::to_string(int(B)), tee2Pipes[i], tee2(B, 24), 0, points, 3, 1, what,
                         2 * pi * r * lengths[i] - 2 * std::sqrt(2.0) * r * r});
        }
    // Tee 4: two curves with the seam on a meeting line of the planes, three elsewhere.
    const Builder tee4Pipes[] = {numbered<Fragment_Tee_Type4_Pipe, 1>, numbered<Fragment_Tee_Type4_Pipe, 2>};
    for (int i = 0; i < 2; ++i)
        for (auto [B, points] : {std::pair{0.0, std::vector<size_t>{7, 13, 7}}, {90.0, {13, 13}}, {135.0, {10, 13, 4}},
                                 {270.0, {13, 13}}}) {
            const std::string what = i == 0 ? "tee 4 left pipe" : "tee 4 right pipe";
            c.push_back({what + ", seam at " + std::to_string(int(B)), tee4Pipes[i], tee4(B), 1, points, 2, 1, "tee 4"});
        }
    // Tee 5: the trunk's rim and cut, the branch's large-end section and cut.
    for (auto [B, trunk, branch] :
         {std::tuple{0.0, std::vector<size_t>{11, 17, 11}, std::vector<size_t>{11, 17, 11}},
          {180.0, {9, 21, 9}, {9, 21, 9}}}) {
        c.push_back({"tee 5 trunk, seam at " + std::to_string(int(B)), Fragment_Tee_Type5_Trunk, tee5(B), 1, trunk, 2, 1,
                     "tee 5 trunk"});
        c.push_back({"tee 5 branch, seam at " + std::to_string(int(B)), Fragment_Tee_Type5_Branch, tee5(B), 1, branch, 2,
                     1, "tee 5 branch"});
    }
    return c;
}

}  // namespace

TEST(TeeContours, EveryCaseClosesIntoItsSheet) {
    const std::vector<Case> all = cases();
    std::map<std::string, double> sheetArea;
    // One host for the whole table; each case's DXF is kept under a name of its own and all are
    // read back by one reader at the end.
    Host host;
    std::vector<fs::path> dxfs;
    std::vector<double> areas;
    for (size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        SCOPED_TRACE(c.what);
        const size_t dialogs = host.app.saveDialogsShown();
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

        ASSERT_EQ(host.app.saveDialogsShown(), dialogs + 2);
        const fs::path dxf = hostsim::toUtf8(host.app.saveDialogs().back().answer);
        const fs::path kept = host.folder / ("case-" + std::to_string(i) + ".dxf");
        fs::copy_file(dxf, kept, fs::copy_options::overwrite_existing);
        dxfs.push_back(kept);
        areas.push_back(outline.area);
    }
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const std::vector<DxfReading> readings = readDxfs(dxfs);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].what);
        const DxfReading& dxf = readings[i];
        ASSERT_TRUE(dxf.read) << dxf.line;
        EXPECT_TRUE(dxf.chained) << dxf.line;
        EXPECT_EQ(dxf.errors, 0) << dxf.line;
        EXPECT_EQ(dxf.loops, all[i].loops) << dxf.line;
        if (all[i].loops == 1) {
            EXPECT_NEAR(dxf.area, areas[i], areas[i] * 1e-6) << dxf.line;
        }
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
        // The three tee-2 pipes may share a name: each file carries the pipe's number.
        {"tee 2 pipe 1", numbered<Fragment_Tee_Type2_Pipe, 1>, tee2(0, 24), L"Патрубок_1 _ Т2.01"},
        {"tee 2 pipe 3", numbered<Fragment_Tee_Type2_Pipe, 3>, tee2(0, 24), L"Патрубок_3 _ Т2.03"},
        {"tee 2 pipe without a name", numbered<Fragment_Tee_Type2_Pipe, 2>,
         [] {
             TesmarBuilder r = tee2(0, 24);
             r.Params_Tee_Type2.Pipe_2.Name.clear();
             return r;
         }(),
         L"_2 _ Т2.02"},
        {"tee 4 left pipe", numbered<Fragment_Tee_Type4_Pipe, 1>, tee4(0), L"Левый _ Т4.01"},
        {"tee 4 right pipe", numbered<Fragment_Tee_Type4_Pipe, 2>, tee4(0), L"Правый _ Т4.02"},
        {"tee 5 trunk", Fragment_Tee_Type5_Trunk, tee5(0), L"Ствол _ Т5.01"},
        {"tee 5 branch", Fragment_Tee_Type5_Branch, tee5(0), L"Ответвление _ Т5.02"},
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
    // Through the command table: the first pipe into the fragment given, each next into a new one,
    // each saved under its own texts; tee 4's pipes told apart by their place, not their names.
    struct Expect {
        const char* what;
        TesmarBuilder record;
        std::vector<std::wstring> proposed;
        std::vector<size_t> curves;
    };
    const Expect expects[] = {
        {"tee 2", tee2(0, 24), {L"Патрубок_1 _ Т2.01", L"Патрубок_2 _ Т2.02", L"Патрубок_3 _ Т2.03"}, {3, 3, 3}},
        {"tee 3", tee3(0, 90, 0), {L"Отвод _ Т3.01", L"Труба _ Т3.02"}, {1, 2}},
        {"tee 4", tee4(90), {L"Левый _ Т4.01", L"Правый _ Т4.02"}, {2, 2}},
        {"tee 5", tee5(0), {L"Ствол _ Т5.01", L"Ответвление _ Т5.02"}, {3, 3}},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.what);
        Host host;
        vtapi::SmartPtr<vtapi::IVortanDocument> given(
            static_cast<vtapi::IVortanDocument*>(host.app.addDocument(vtapi::vtDocumentTypeFragment).get()));
        TesmarBuilder record = e.record;
        CreateFragment(given, &record);
        EXPECT_TRUE(host.app.messages().empty());
        const auto& docs = host.app.documents();
        ASSERT_EQ(docs.size(), e.proposed.size());
        ASSERT_EQ(host.app.saveDialogsShown(), 2 * static_cast<int>(e.proposed.size()));
        for (size_t i = 0; i < docs.size(); ++i) {
            EXPECT_EQ(host.app.saveDialogs()[2 * i].proposedName, e.proposed[i] + L".zfg");
            EXPECT_EQ(host.app.saveDialogs()[2 * i + 1].proposedName, e.proposed[i] + L".dxf");
            size_t drawn = 0;
            for (const auto* item : itemsOf(docs[i])) drawn += item->kind == hostsim::ItemKind::PointCurve;
            EXPECT_EQ(drawn, e.curves[i]) << i;
            EXPECT_TRUE(outlineOf(docs[i]).closed) << i;
        }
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
    add("tee 2: a pipe shorter than its cut", numbered<Fragment_Tee_Type2_Pipe, 1>, tee2(0, 24),
        [](auto& r) { r.Params_Tee_Type2.L1 = 100; });
    add("tee 4: a cone that does not widen", numbered<Fragment_Tee_Type4_Pipe, 1>, tee4(0),
        [](auto& r) { r.Params_Tee_Type4.d = 400; });
    add("tee 5: a trunk too short for its sheet", Fragment_Tee_Type5_Trunk, tee5(0),
        [](auto& r) { r.Params_Tee_Type5.Ltr = 1.05; });
    add("tee 5: a branch that cannot narrow", Fragment_Tee_Type5_Branch, tee5(0), [](auto& r) {
        auto& t = r.Params_Tee_Type5;
        t.D = 400, t.dtr = 300, t.Ltr = 500, t.s = 0, t.dp = 399;
    });
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        EXPECT_TRUE(itemsOf(doc).empty());
        EXPECT_EQ(host.app.saveDialogsShown(), 0);
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
    // A pipe the tee does not have is not guessed at, whatever the dispatch hands over: nothing is
    // drawn or saved, and the sound values leave nothing to refuse.
    const std::vector<Refused> notPipes = {{"tee 2: pipe 0", numbered<Fragment_Tee_Type2_Pipe, 0>, tee2(0, 24)},
                                           {"tee 2: pipe 4", numbered<Fragment_Tee_Type2_Pipe, 4>, tee2(0, 24)},
                                           {"tee 4: pipe 3", numbered<Fragment_Tee_Type4_Pipe, 3>, tee4(0)}};
    for (const Refused& c : notPipes) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        EXPECT_TRUE(itemsOf(doc).empty());
        EXPECT_EQ(host.app.saveDialogsShown(), 0);
        EXPECT_TRUE(host.app.messages().empty());
    }
}
