// The flat outline cut from the DXF is the development the drawing shows: for every round pipe,
// the ridge cut in each kind of seam case among them, and for every cone, the outline and its DXF
// enclose the area of the drawing's group "grSquare", the area the title block's mass is taken from;
// the round-to-rectangle transitions and the reducing elbow's conical sectors as well.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/evaluated_call.h"
#include "common/temp_folder.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/elbows/Drawing_Taps.h"
#include "drawings/transitions/Drawing_TransitionalPipes.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/Fragment_Taps.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "fragments/support/contour_run.h"
#include "geometry/Transition.h"

using namespace contour_test;
namespace fs = std::filesystem;

namespace {

// The area of the drawing's first group, "grSquare", as the title block's mass is taken from it.
double firstGroupArea(Host& host, vtapi::SmartPtr<hostsim::SimDocument>& drawing, hostsim::SimDrawingDocument& d) {
    auto result = drawing->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
    auto options = drawing->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
    // The group wanted must be the first one in the document. at() throws when there is none,
    // which is why the callers assert on groups before they come here.
    vtapi::SmartPtr<vtapi::INamedGroup> group(d.groups.at(0).get());
    host.app.GetPlaneGeometry()->CalcAreaMass({group.query<vtapi::IVortanAPIObject>()}, result, options);
    return result->GetArea();
}

// The kept DXFs read in one start-up of the reader: each one closed loop enclosing the drawn area
// beside it, traced by the name `nameOf` gives its place.
void expectDxfsEncloseDrawnAreas(const std::vector<fs::path>& dxfs, const std::vector<double>& drawn,
                                 const std::function<std::string(size_t)>& nameOf) {
    // dxfs and drawn run in parallel: place i of the readings is compared with place i of the
    // areas, so both lists must be filled together and in the same order.
    const std::vector<DxfReading> readings = readDxfs(dxfs);
    for (size_t i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE(nameOf(i));
        // A file that cannot be read ends this function and leaves the later ones uncompared,
        // while a wrong loop count or area is noted and the loop goes on.
        ASSERT_TRUE(readings[i].read) << readings[i].line;
        EXPECT_EQ(readings[i].loops, 1) << readings[i].line;
        // Looser than the 1e-9 asked of the two areas inside the host: for a drawn area of 1000000
        // the DXF may be 0.1 off.
        EXPECT_NEAR(readings[i].area, drawn[i], drawn[i] * 1e-7) << readings[i].line;
    }
}

}  // namespace

TEST(ContourAgainstDrawing, CylinderOutlinesAndTheirDxfEncloseTheDrawnDevelopmentsArea) {
    struct Case {
        const char* what;
        Builder fragment;
        Builder drawing;
        // Rows that leave out seam and C2 get 0 and 20. Both values go into the Type4 records
        // alone, and C2 = 0 stands for the pipe or cone with one cut.
        double seam = 0.0;  // of the ridge cut
        double C2 = 20.0;
    } cases[] = {
        {"straight", Fragment_CylindricalPipes_Type1, Drawing_CylindricalPipes_Type1},
        {"one inclined end", Fragment_CylindricalPipes_Type2, Drawing_CylindricalPipes_Type2},
        {"both ends cut", Fragment_CylindricalPipes_Type3, Drawing_CylindricalPipes_Type3},
        {"ridge, seam on the ridge", Fragment_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type4, 90},
        {"ridge, seam on the C2 half", Fragment_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type4, 30},
        {"ridge, seam on the C1 half", Fragment_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type4, 200},
        {"ridge, one cut, seam on the ridge", Fragment_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type4, 270, 0},
        {"ridge, one cut, seam on the square half", Fragment_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type4, 300, 0},
        {"ridge, one cut, seam on the cut half", Fragment_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type4, 135, 0},
        {"inclined axis", Fragment_CylindricalPipes_Type5, Drawing_CylindricalPipes_Type5},
        {"whole cone", Fragment_ConicalPipes_Type1, Drawing_ConicalPipes_Type1},
        {"truncated cone", Fragment_ConicalPipes_Type2, Drawing_ConicalPipes_Type2},
        {"cone cut by a plane", Fragment_ConicalPipes_Type3, Drawing_ConicalPipes_Type3},
        {"oblique cone", Fragment_ConicalPipes_Type5, Drawing_ConicalPipes_Type5},
        {"leaning cone", Fragment_ConicalPipes_Type6, Drawing_ConicalPipes_Type6},
        {"cone, ridge, seam on the C1 half", Fragment_ConicalPipes_Type4, Drawing_ConicalPipes_Type4, 200},
        {"cone, one cut, seam on the square half", Fragment_ConicalPipes_Type4, Drawing_ConicalPipes_Type4, 30, 0},
    };
    // Asked once, before the loop. Without ezdxf the loop still compares outline and drawing for
    // every row, and only the DXF readings fall away.
    const bool dxf = haveEzdxf();
    testhost::TempFolder kept("tesmar-drawing-match");
    std::vector<fs::path> dxfs;
    std::vector<double> drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row fills all the parameter sets, and its fragment and drawing are both run from
        // this one record. Only C2 and seam change from row to row.
        TesmarBuilder r = baseRecord();
        r.Sheet.Format = vtapi::vtFormatA3;
        r.Sheet.Multiplicity = 1;
        r.Params_CylindricalPipes_Type1 = {400, 800, 2};
        r.Params_CylindricalPipes_Type2 = {0, 30, 400, 500, 0, 45, 12, 2, 0, 0};
        r.Params_CylindricalPipes_Type3 = {15, 20, 400, 600, 90, 180, 13, 3, 0, 0};
        r.Params_CylindricalPipes_Type4 = {0, 30, c.C2, 400, 500, 0, 0, c.seam, 24, 2, 0, 12};
        r.Params_CylindricalPipes_Type5 = {0, 25, 15, 400, 600, 0, 75, 30, 12, 2, 0, 0};
        r.Params_ConicalPipes_Type1 = {0, 400, 300, 0, 2};
        r.Params_ConicalPipes_Type2 = {0, 200, 400, 500, 0, 2};
        r.Params_ConicalPipes_Type3 = {0, 40, 600, 200, 300, 0, 70, 13, 2, 0, 12};
        r.Params_ConicalPipes_Type5 = {0, 300, 600, 400, 120, 0, 30, 12, 2, 0, 12};
        r.Params_ConicalPipes_Type6 = {1, 0, 10, 300, 600, 100, 400, 70, 12, 2, 0, 12};
        r.Params_ConicalPipes_Type4 = {0, 30, c.C2, 0, 600, 40, 300, 0, 0, c.seam, 24, 2, 0, 12};
        Host host;
        const double outline = outlineOf(host.draw(c.fragment, r)).area;
        // The outline is saved twice, as a fragment and then as a DXF, so the last answer is the
        // DXF's path. It is taken before the drawing runs on the same host, so that no later
        // dialog can stand in its place.
        ASSERT_EQ(host.app.saveDialogs().size(), 2u);
        const fs::path written = host.app.saveDialogs().back().answer;
        auto drawing = host.app.addDocument(vtapi::vtDocumentTypeDrawing);
        host.run(c.drawing, r, drawing);
        auto& d = dynamic_cast<hostsim::SimDrawingDocument&>(*drawing.get());
        // Only the first group is measured and others may follow it; the transition and sector
        // tests ask for exactly one.
        ASSERT_FALSE(d.groups.empty());
        const double area = firstGroupArea(host, drawing, d);
        // The tolerance is relative: 1e-9 of an area of 1000000 is 0.001.
        EXPECT_NEAR(area, outline, outline * 1e-9);
        if (!dxf) continue;
        // The host's folder goes with it; the DXF is kept for the one reading of them all.
        dxfs.push_back(kept.path / (std::to_string(dxfs.size()) + ".dxf"));
        fs::copy_file(written, dxfs.back());
        // Added together with the file above. A failed ASSERT leaves the whole test, so no row is
        // passed over and entry i belongs to cases[i], which the naming at the end relies on.
        drawn.push_back(area);
    }
    // Stands after the loop so that the comparisons within the host have already been made; the
    // skip returns from the test, so the reading below is not reached.
    if (!dxf) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3: the DXF areas are not read";
    expectDxfsEncloseDrawnAreas(dxfs, drawn, [&](size_t i) { return std::string(cases[i].what); });
}

namespace {

// The area of the development's loop through its points, straight between neighbouring fan
// points: the neutral surface's less the thin slivers a smooth curve through them gives back.
double chordedArea(const geometry::TransitionLayout& l) {
    // The loop must go one way round: the right half's fans are walked backwards from second to
    // first, then the left half's forwards from first to second, and the last point joins FL
    // again.
    std::vector<vtapi::Point2D> loop{l.FL, l.FR, l.right.K, l.right.M};
    loop.insert(loop.end(), l.right.second.rbegin(), l.right.second.rend());
    // The + 1 here and below leaves out the point a fan shares with the run before it, which is
    // already in the loop. It needs fans that are not empty.
    loop.insert(loop.end(), l.right.first.rbegin() + 1, l.right.first.rend());
    loop.insert(loop.end(), l.left.first.begin() + 1, l.left.first.end());
    loop.insert(loop.end(), l.left.second.begin() + 1, l.left.second.end());
    loop.push_back(l.left.M);
    loop.push_back(l.left.K);
    // Sums the cross products of neighbouring points, which gives twice the area with a sign for
    // the direction. For corners (0, 0), (100, 0), (100, 50), (0, 50) the terms are 0, 5000, 5000
    // and 0, so the area is 5000.
    double twice = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const auto& a = loop[i];
        const auto& b = loop[(i + 1) % loop.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

// The round-to-rectangle transitions: the drawing's group, the flat outline and its DXF enclose
// one area, the neutral surface's within what a smooth curve through the fan points adds or takes.
TEST(ContourAgainstDrawing, TransitionOutlinesAndTheirDxfEncloseTheDrawnDevelopmentsArea) {
    struct Case {
        const char* what;
        Builder fragment;
        Builder drawing;
        // Both kinds share one parameter struct, so the kind is given beside it and must match the
        // builders: RoundInside with Type1, RoundWider with Type12.
        geometry::TransitionKind kind;
        stParams_TransitionalPipes_Type1 p;
        // Goes to the builders through r.K and straight to developTransition; two different values
        // would compare areas of different layers.
        double k;
        double smooth = 1e-3;  // what the smooth curve changes, relative; more with fewer points
    } cases[] = {
        {"221 offset", Fragment_TransitionalPipes_Type1, Drawing_TransitionalPipes_Type1,
         geometry::TransitionKind::RoundInside, {400, 300, 200, 250, 30, 20, 12, 2, true, 12, false}, 0.4},
        {"221 centred", Fragment_TransitionalPipes_Type1, Drawing_TransitionalPipes_Type1,
         geometry::TransitionKind::RoundInside, {400, 300, 200, 300, 0, 0, 6, 2, false, 12, false}, 0.5},
        {"221 past both sides", Fragment_TransitionalPipes_Type1, Drawing_TransitionalPipes_Type1,
         geometry::TransitionKind::RoundInside, {400, 300, 300, 250, 60, 10, 10, 2, true, 12, true}, 0.5},
        {"221 dipping below its base", Fragment_TransitionalPipes_Type1, Drawing_TransitionalPipes_Type1,
         geometry::TransitionKind::RoundInside, {400, 300, 300, 50, 0, 150, 6, 1, false, 12, false}, 0.5, 3e-3},
        {"223 centred", Fragment_TransitionalPipes_Type12, Drawing_TransitionalPipes_Type12,
         geometry::TransitionKind::RoundWider, {200, 200, 500, 400, 0, 0, 12, 2, true, 12, false}, 0.4},
        {"223 offset", Fragment_TransitionalPipes_Type12, Drawing_TransitionalPipes_Type12,
         geometry::TransitionKind::RoundWider, {300, 200, 260, 300, 25, 15, 10, 3, true, 12, true}, 0.3},
        {"223 elongated", Fragment_TransitionalPipes_Type12, Drawing_TransitionalPipes_Type12,
         geometry::TransitionKind::RoundWider, {100, 400, 150, 200, 0, 0, 12, 2, false, 12, false}, 0.4},
    };
    const bool dxf = haveEzdxf();
    testhost::TempFolder kept("tesmar-transition-match");
    std::vector<fs::path> dxfs;
    std::vector<double> drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TesmarBuilder r = baseRecord();
        r.K = c.k;
        r.Sheet.Format = vtapi::vtFormatA3;
        r.Sheet.Multiplicity = 1;
        r.Params_TransitionalPipes_Type1 = c.p;
        Host host;
        const double outline = outlineOf(host.draw(c.fragment, r)).area;
        const fs::path written = host.app.saveDialogs().back().answer;
        auto drawing = host.app.addDocument(vtapi::vtDocumentTypeDrawing);
        host.run(c.drawing, r, drawing);
        auto& d = dynamic_cast<hostsim::SimDrawingDocument&>(*drawing.get());
        ASSERT_EQ(d.groups.size(), 1u);
        const double area = firstGroupArea(host, drawing, d);
        EXPECT_NEAR(area, outline, outline * 1e-9);
        // Gives a figure taken from the layout's points and not from what was drawn, so an outline
        // and a drawing that agree with each other but not with the layout still fail.
        const auto development = geometry::developTransition(*geometry::completeTransition(c.p, c.kind), c.k);
        ASSERT_TRUE(development);
        const double neutral = chordedArea(development->layout);
        // With smooth at 1e-3 an area of 500000 may stand 500 away from the chorded one, and at
        // 3e-3 it may stand 1500 away.
        EXPECT_NEAR(area / neutral, 1.0, c.smooth) << neutral;
        if (!dxf) continue;
        // The name is the count before the push, so the files are 0.dxf, 1.dxf and so on and
        // cannot overwrite each other.
        dxfs.push_back(kept.path / (std::to_string(dxfs.size()) + ".dxf"));
        fs::copy_file(written, dxfs.back());
        drawn.push_back(area);
    }
    if (!dxf) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3: the DXF areas are not read";
    expectDxfsEncloseDrawnAreas(dxfs, drawn, [&](size_t i) { return std::string(cases[i].what); });
}

namespace {

// A builder is handed only a document and a record, so the sector's number reaches the two
// functions below through this variable.
int sectorNumber = 1;

// Fits the sector call, which takes a number as well, to the shape host.draw expects. The number
// is read at the time of the call.
void sectorOutline(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::evaluated<Fragment_Taps_Type4_Sector>(document, record, sectorNumber);
}

void sectorDrawing(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::evaluated<Drawing_Taps_Type4_Sector>(document, record, sectorNumber);
}

}  // namespace

// Each conical sector of the reducing elbow: its flat outline and the DXF cut from it enclose the
// area of the drawing's group, whatever the seam, on the neutral layer of a 2 mm sheet.
TEST(ContourAgainstDrawing, SectorOutlinesAndTheirDxfEncloseTheDrawnDevelopmentsArea) {
    const bool dxf = haveEzdxf();
    testhost::TempFolder kept("tesmar-sector-match");
    std::vector<fs::path> dxfs;
    std::vector<double> drawn;
    // Three seams by three sectors make nine pairs; i counts from 1 up to the CountSectors = 3 set
    // below.
    for (double B : {180.0, 0.0, 250.0})
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(::testing::Message() << "sector " << i << ", seam at " << B);
            TesmarBuilder r = baseRecord();
            // Puts the neutral layer 0.8 from the inner surface of the 2 mm sheet, off its middle,
            // so if only one of the two builders used the middle their areas would differ.
            r.K = 0.4;
            stParams_Taps_Type4& k = r.Params_Taps_Type4;
            k.C = 90, k.d = 300, k.D = 500, k.R = 1000, k.CountSectors = 3, k.s = 2;
            k.Sector = {B, 120, {L"S1", L"S2", L"S3"}, {L"S1", L"S2", L"S3"}, {L"S1", L"S2", L"S3"}, r.Sheet, 0, 12, {}};
            // Must be set before both the draw and the run, so that outline and drawing are of the
            // same sector.
            sectorNumber = i;
            Host host;
            const double outline = outlineOf(host.draw(sectorOutline, r)).area;
            const fs::path written = host.app.saveDialogs().back().answer;
            auto drawing = host.app.addDocument(vtapi::vtDocumentTypeDrawing);
            host.run(sectorDrawing, r, drawing);
            auto& d = dynamic_cast<hostsim::SimDrawingDocument&>(*drawing.get());
            ASSERT_EQ(d.groups.size(), 1u);
            const double area = firstGroupArea(host, drawing, d);
            EXPECT_NEAR(area, outline, outline * 1e-9);
            if (!dxf) continue;
            dxfs.push_back(kept.path / (std::to_string(dxfs.size()) + ".dxf"));
            fs::copy_file(written, dxfs.back());
            drawn.push_back(area);
        }
    if (!dxf) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3: the DXF areas are not read";
    // The name is only the running index, three sectors to a seam: index 4 is the second seam, 0,
    // and its second sector.
    expectDxfsEncloseDrawnAreas(dxfs, drawn, [](size_t i) { return std::to_string(i); });
}
