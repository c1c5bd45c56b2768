// Flat outlines of the shaped pipes, of the shaped elbows' pieces and of the reducing elbow's
// conical sectors, through the stand-in: what each case draws, its area against the neutral
// perimeter times the height at the section's centroid, and every DXF read back, all in one reader,
// as one clean loop of the same area. Values that make no pattern save nothing and say so.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/NumericHelpers.h"
#include "command/OutputDispatch.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "fragments/Fragment_Taps.h"
#include "fragments/support/contour_run.h"
#include "text.h"
#include "common/evaluated_call.h"

using namespace contour_test;
using std::numbers::pi;
namespace fs = std::filesystem;

namespace {

// Counts of what a fragment holds.
struct Drawn {
    // The style flag starts true and stays so for an empty document, so it means something only
    // together with the counts. The points are kept per curve, in drawing order.
    size_t segments = 0, curves = 0, other = 0;
    std::vector<size_t> curvePoints;
    bool allContourStyle = true;
};

// Sorts the items into segments, point curves and the rest; a test that expects `other` to be 0
// thereby rules out stray objects.
Drawn drawnIn(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    Drawn d;
    for (const auto* item : itemsOf(doc)) {
        d.allContourStyle = d.allContourStyle && item->value("Style") == 1;
        if (item->kind == hostsim::ItemKind::Segment) ++d.segments;
        else if (item->kind == hostsim::ItemKind::PointCurve) {
            ++d.curves;
            d.curvePoints.push_back(pointsOf(*item).size());
        } else ++d.other;
    }
    return d;
}

// The DXF a document's last save wrote, by the dialog that answered it.
fs::path lastDxf(const hostsim::SimApplication& app) {
    // Searches from the newest dialog back, because one host may serve many cases and its list
    // keeps growing. With no DXF dialog the path is empty.
    for (auto it = app.saveDialogs().rbegin(); it != app.saveDialogs().rend(); ++it)
        if (it->pattern == L"*.dxf") return fs::path(hostsim::toUtf8(it->answer));
    return {};
}

// The strip's height over a point of the section `depth` below the high side's neutral line.
double heightAt(double H, double e, double C1, double C2, double depth) {
    // The height falls evenly with depth, so its mean round the section is the height at the
    // centroid; that is why the areas below are perimeter times one height. The neutral line
    // starts e below the outer surface. With H 600, e 1.8, cuts of 30 and 0 and depth 148.2, the
    // loss is 0.57735 * 150 and the height 513.4.
    const double t = std::tan(degToRad(C1)) + std::tan(degToRad(C2));
    return H - e * t - t * depth;
}

// An expected count of curves is for the whole outline, while `points` must hold for every one of
// them.
struct ContourCase {
    std::string what;
    Builder builder;
    TesmarBuilder record;
    size_t segments, curves;
    size_t points;  // of each curve
    double area;    // 0: the stand-in's own reading of the outline is the reference
};

// Four pairs of cuts, two step counts and five sections (rectangle, flat oval and three polygons)
// make 40 cases.
std::vector<ContourCase> shapedCases() {
    std::vector<ContourCase> cases;
    // The neutral layer lies 0.4 of the wall from the inside, so e, its depth from the outside, is
    // 0.6 * 3 = 1.8.
    const double k = 0.4, s = 3, e = (1 - k) * s, H = 600;
    const std::pair<double, double> cuts[] = {{0, 0}, {30, 0}, {0, 25}, {20, 35}};
    for (auto [C1, C2] : cuts) {
        // Each comparison counts as 0 or 1, giving the number of slanted ends, from which the
        // expected segments and curves follow.
        const size_t cutEnds = (C1 > 0) + (C2 > 0);
        for (int steps : {6, 13}) {
            const std::string how = " C1 " + std::to_string(int(C1)) + " C2 " + std::to_string(int(C2)) + ", " +
                                    std::to_string(steps) + " steps";
            TesmarBuilder r = baseRecord();
            r.K = k;
            {
                // The straight sides lose the outer corner radius 8 + 3 = 11 at both ends, and the
                // corners are bent at the neutral radius 8 + 0.4 * 3 = 9.2: 1000 - 88 + 57.8 gives
                // a perimeter of about 969.8.
                const double A = 300, B = 200, Rv = 8, Z = 4, rn = Rv + k * s;
                const double P = 2 * (A + B) - 8 * (Rv + s) + 2 * pi * rn;
                r.Params_ShapedPipes_Rect = {A, B, H, Rv, C1, C2, Z, steps, s, 0, false};
                // A square end is one segment; a slanted one is six segments and four corner
                // curves. With the two sides that makes 4, 9 or 14 segments. The gap Z is taken
                // off at the low side, at depth A - 2e, where the strip is shortest: about 427.8
                // high for cuts of 30 and 0.
                cases.push_back({"rectangle" + how, Fragment_ShapedPipes_Rect, r,
                                 cutEnds == 0 ? 4u : cutEnds == 2 ? 14u : 9u, 4 * cutEnds, size_t(steps + 1),
                                 P * heightAt(H, e, C1, C2, (A - 2 * e) / 2) - Z * heightAt(H, e, C1, C2, A - 2 * e)});
            }
            {
                // Two flats of 420 - 180 = 240 and two half circles at the neutral radius 90 - 1.8
                // = 88.2, about 1034.2 round.
                const double rn = 90 - e, P = 2 * (420 - 180) + 2 * pi * rn;
                // Each curve here covers half a turn instead of a quarter, so it is given twice
                // the steps, and the points expected are 13 or 27.
                r.Params_ShapedPipes_FlatOval = {180, 420, H, C1, C2, 3, 2 * steps, s, 0, false};
                cases.push_back({"flat oval" + how, Fragment_ShapedPipes_FlatOval, r,
                                 cutEnds == 0 ? 4u : cutEnds == 2 ? 10u : 7u, 2 * cutEnds, size_t(2 * steps + 1),
                                 P * heightAt(H, e, C1, C2, rn) - 3 * heightAt(H, e, C1, C2, 2 * rn)});
            }
            // Three, four and seven faces cover odd and even sections.
            for (int n : {3, 4, 7}) {
                // The neutral layer is 150 - 3 + 1.2 = 148.2 from the centre to a face, and the
                // corners bend at 10 + 1.2 = 11.2.
                const double Rm = 150, ri = Rm - s + k * s, rv = 10 + k * s;
                // Each face keeps its length between the corner arcs, and the arcs add up to one
                // full turn. For four faces: 8 * 137 + 70.4, about 1166.4.
                const double P = n * 2 * (ri - rv) * std::tan(pi / n) + 2 * pi * rv;
                // The method alternates with n, while the two radii describe the same polygon
                // (212.1 and 150 for four faces), so one expected area serves both methods.
                r.Params_ShapedPipes_Polygon = {n % 2, Rm / std::cos(pi / n), Rm, H, 10, C1, C2, n, steps, s, 0, false};
                // A slanted end takes n + 2 segments and n curves. With two sides and one square
                // end that is n + 5; with both ends slanted, 2n + 6, which is where the 4 taken
                // off comes from.
                cases.push_back({"polygon of " + std::to_string(n) + how, Fragment_ShapedPipes_Polygon, r,
                                 cutEnds == 0 ? 4u : cutEnds * size_t(n + 5) - (cutEnds == 2 ? 4u : 0u),
                                 size_t(n) * cutEnds, size_t(steps + 1), P * heightAt(H, e, C1, C2, ri)});
            }
        }
    }
    return cases;
}

// The reducing elbow, its sectors drawn one by one.
TesmarBuilder reducingElbow(int sectors, double B, int steps) {
    // The larger diameter must exceed the smaller for the sectors to be cones; the refusal test
    // below makes them equal on purpose.
    TesmarBuilder r = baseRecord();
    r.Command = 274;
    auto& k = r.Params_Taps_Type4;
    k.C = 90;
    k.d = 200;
    k.D = 400;
    k.R = 600;
    k.l1 = k.l4 = 100;
    k.CountSectors = sectors;
    k.s = 2;
    k.Sector.B = B;
    k.Sector.CountPoints = steps;
    // Every sector needs its own entry in all three lists. The designations start at 03, so the
    // first sector of three is TSM.274.03 and the last TSM.274.05.
    for (int i = 1; i <= sectors; ++i) {
        k.Sector.Markings.push_back(L"ТСМ.274.0" + std::to_wstring(i + 2));
        k.Sector.Obozns.push_back(L"TSM.274.0" + std::to_wstring(i + 2));
        k.Sector.Names.push_back(L"Сектор " + std::to_wstring(i));
    }
    return r;
}

// Fixes the sector number at compile time, so that one sector can be drawn through the same
// two-argument form as the other builders.
template <int I>
void sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::evaluated<Fragment_Taps_Type4_Sector>(document, record, I);
}

std::vector<ContourCase> sectorCases() {
    std::vector<ContourCase> cases;
    for (double B : {0.0, 90.0, 215.0})
        for (int steps : {12, 25}) {
            const TesmarBuilder r = reducingElbow(3, B, steps);
            const std::string how = ", seam at " + std::to_string(int(B)) + ", " + std::to_string(steps) + " steps";
            cases.push_back({"sector 1 of 3" + how, sector<1>, r, 2, 2, size_t(steps + 1), 0});
            cases.push_back({"sector 2 of 3" + how, sector<2>, r, 2, 2, size_t(steps + 1), 0});
            cases.push_back({"sector 3 of 3" + how, sector<3>, r, 2, 2, size_t(steps + 1), 0});
        }
    cases.push_back({"the only sector", sector<1>, reducingElbow(1, 30, 24), 2, 2, 25, 0});
    return cases;
}

}  // namespace

TEST(ShapedAndSectorContour, EveryCaseDrawsItsPiecesAndItsDxfReadsBackAsOneLoopOfItsArea) {
    std::vector<ContourCase> cases = shapedCases();
    // Marks where the sectors begin; below it the records carry no sector names to change.
    const size_t shapedCount = cases.size();  // the sectors follow
    for (ContourCase& c : sectorCases()) cases.push_back(std::move(c));
    // One host serves all the cases, so its list of dialogs keeps growing and must be counted from
    // where each case began.
    Host host;
    std::vector<fs::path> dxfs;
    std::vector<double> areas;
    for (size_t i = 0; i < cases.size(); ++i) {
        ContourCase& c = cases[i];
        SCOPED_TRACE(c.what);
        // One fragment per case, each under a name of its own.
        c.record.Name = L"Case " + std::to_wstring(i);
        // A sector is saved under its entry in Sector.Names, so the record's own name would not
        // keep the cases apart: a later sector 1 could land on the file of an earlier one before
        // the DXFs are read.
        if (i >= shapedCount)
            for (std::wstring& name : c.record.Params_Taps_Type4.Sector.Names) name += L" case " + std::to_wstring(i);
        const size_t before = host.app.saveDialogs().size();
        auto doc = host.draw(c.builder, c.record);
        const Drawn d = drawnIn(doc);
        EXPECT_EQ(d.segments, c.segments);
        EXPECT_EQ(d.curves, c.curves);
        EXPECT_EQ(d.other, 0u);
        EXPECT_TRUE(d.allContourStyle);
        for (size_t points : d.curvePoints) EXPECT_EQ(points, c.points);
        const hostsim::OutlineArea outline = outlineOf(doc);
        ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, 1);
        // Only the shaped pipes have a computed area. For a sector the closed single loop is
        // checked here and its area only against the DXF.
        if (c.area > 0) {
            EXPECT_NEAR(outline.area, c.area, c.area * 1e-5);
        }
        // Exactly one fragment and one DXF were asked for, so lastDxf cannot return the file of an
        // earlier case.
        ASSERT_EQ(host.app.saveDialogs().size(), before + 2);
        EXPECT_TRUE(host.app.messages().empty());
        dxfs.push_back(lastDxf(host.app));
        areas.push_back(c.area > 0 ? c.area : outline.area);
    }
    // Reading back comes after the loop, so the drawing checks run for every case even without
    // ezdxf.
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const std::vector<DxfReading> readings = readDxfs(dxfs);
    // The lists are matched by index, so a missing reading must stop the test here.
    ASSERT_EQ(readings.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const DxfReading& dxf = readings[i];
        ASSERT_TRUE(dxf.read) << dxf.line;
        EXPECT_TRUE(dxf.chained) << dxf.line;
        EXPECT_EQ(dxf.errors, 0) << dxf.line;
        EXPECT_EQ(dxf.loops, 1) << dxf.line;
        EXPECT_NEAR(dxf.area, areas[i], areas[i] * 1e-5) << dxf.line;
    }
}

namespace {

// The number of steps changes the points of a curve, not the number of objects, so the pieces can
// be given different steps without touching the expected counts.
stParams_SubPartShaped shapedPart(const std::wstring& obozn, const std::wstring& name, int steps) {
    stParams_SubPartShaped part;
    part.CountPoints = steps;
    part.Obozn = obozn;
    part.Name = name;
    return part;
}

stParams_SubPart roundPart(const std::wstring& obozn, const std::wstring& name) {
    stParams_SubPart part;
    part.CountPoints = 24;
    part.Obozn = obozn;
    part.Name = name;
    return part;
}

// The fragments a flat run made, in order: the one it was given, then those it added.
std::vector<vtapi::SmartPtr<hostsim::SimDocument>> fragmentsOf(const hostsim::SimApplication& app) {
    // Other document types in the history are passed over; the order kept is what lets fragment i
    // be matched with the texts and dialogs of piece i.
    std::vector<vtapi::SmartPtr<hostsim::SimDocument>> fragments;
    for (const auto& doc : app.documentHistory())
        if (doc->GetType() == vtapi::vtDocumentTypeFragment) fragments.push_back(doc);
    return fragments;
}

}  // namespace

// The elbows' flat run: every piece into a fragment of its own, saved under that piece's texts,
// and each DXF the outline of its own fragment.
TEST(ElbowContour, EveryPieceInAFragmentOfItsOwnUnderItsOwnTexts) {
    struct Case {
        const char* what;
        TesmarBuilder record;
        std::vector<size_t> objects;  // per fragment
        std::vector<std::wstring> names;
    };
    std::vector<Case> cases;
    {
        TesmarBuilder r = baseRecord();
        r.Command = 272;
        auto& k = r.Params_Taps_Type2;
        k = {90, 300, 200, 8, 4, 600, 100, 120, 2, L"", L"", L"", 3, {}, {}, {}};
        k.Half_Sector_1 = shapedPart(L"E2.01", L"Полусектор 1", 6);
        k.Half_Sector_2 = shapedPart(L"E2.02", L"Полусектор 2", 7);
        k.Sector = shapedPart(L"E2.03", L"Сектор", 8);
        // A half-sector is slanted at one end: 9 segments and 4 curves, 13 objects. A sector is
        // slanted at both: 14 and 8, so 22.
        cases.push_back({"rectangular elbow", r, {13, 13, 22},
                         {L"Полусектор 1 _ E2.01", L"Полусектор 2 _ E2.02", L"Сектор _ E2.03"}});
    }
    // Both methods must give the same pieces. For seven faces a half-sector has 12 segments and 7
    // curves, 19 objects, and a sector 20 and 14, so 34.
    for (int method : {0, 1}) {
        TesmarBuilder r = baseRecord();
        r.Command = 273;
        auto& k = r.Params_Taps_Type3;
        k = {method, 120, 160, 150, 100, 120, 600, 8, 7, 3, L"", L"", L"", 2, {}, {}, {}};
        k.Half_Sector_1 = shapedPart(L"E3.01", L"Полусектор 1", 6);
        k.Half_Sector_2 = shapedPart(L"E3.02", L"Полусектор 2", 6);
        k.Sector = shapedPart(L"E3.03", L"Сектор", 6);
        cases.push_back({"polygonal elbow", r, {19, 19, 34},
                         {L"Полусектор 1 _ E3.01", L"Полусектор 2 _ E3.02", L"Сектор _ E3.03"}});
    }
    {
        TesmarBuilder r = reducingElbow(3, 45, 24);
        r.Params_Taps_Type4.Half_Sector_1 = roundPart(L"E4.01", L"Полусектор 1");
        r.Params_Taps_Type4.Half_Sector_2 = roundPart(L"E4.02", L"Полусектор 2");
        // Unlike the elbows above, each sector here is a piece of its own, so three sectors and
        // two half-sectors make five fragments of two segments and two curves each.
        cases.push_back({"reducing elbow", r, {4, 4, 4, 4, 4},
                         {L"Полусектор 1 _ E4.01", L"Полусектор 2 _ E4.02", L"Сектор 1 _ TSM.274.03",
                          L"Сектор 2 _ TSM.274.04", L"Сектор 3 _ TSM.274.05"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        // The run is handed a single fragment; the first piece goes into it and the others into
        // fragments the run adds.
        auto given = host.app.addDocument(vtapi::vtDocumentTypeFragment);
        Document document(static_cast<vtapi::IVortanDocument*>(given.get()));
        // CreateFragment takes a pointer to a record it may change, so it gets a copy and the case
        // stays as written.
        TesmarBuilder record = c.record;
        CreateFragment(document, &record);
        EXPECT_TRUE(host.app.messages().empty());
        const auto fragments = fragmentsOf(host.app);
        ASSERT_EQ(fragments.size(), c.objects.size());
        // Each piece asks for its fragment and then its DXF, so piece i owns dialogs 2i and 2i +
        // 1. Both counts are asserted before that indexing is used.
        ASSERT_EQ(host.app.saveDialogs().size(), 2 * c.objects.size());
        std::vector<fs::path> dxfs;
        for (size_t i = 0; i < fragments.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(itemsOf(fragments[i]).size(), c.objects[i]);
            EXPECT_EQ(host.app.saveDialogs()[2 * i].proposedName, c.names[i] + L".zfg");
            EXPECT_EQ(host.app.saveDialogs()[2 * i + 1].proposedName, c.names[i] + L".dxf");
            dxfs.push_back(hostsim::toUtf8(host.app.saveDialogs()[2 * i + 1].answer));
        }
        // Goes on to the next elbow instead of skipping the test, so the fragments and names of
        // the remaining elbows are still checked.
        if (!haveEzdxf()) continue;
        const auto readings = readDxfs(dxfs);
        for (size_t i = 0; i < fragments.size(); ++i) {
            SCOPED_TRACE(i);
            // The DXF is compared with the fragment of the same index; an export taken from
            // another piece's document would show up as a different area.
            const hostsim::OutlineArea outline = outlineOf(fragments[i]);
            ASSERT_TRUE(readings[i].read) << readings[i].line;
            EXPECT_EQ(readings[i].loops, 1) << readings[i].line;
            EXPECT_NEAR(readings[i].area, outline.area, outline.area * 1e-6) << readings[i].line;
        }
    }
}

// Values that make no pattern: nothing drawn, nothing saved, and the user told once.
TEST(ShapedAndSectorContour, ValuesThatMakeNoPatternSaveNothingAndSaySo) {
    struct Case {
        const char* what;
        Builder builder;
        void (*fill)(TesmarBuilder&);
    };
    // Each entry fills in a whole set of values and spoils one thing: an angle, a step count, the
    // method, the number of faces, the texts or the taper.
    const Case cases[] = {
        {"rectangle with its upper end leaning back", Fragment_ShapedPipes_Rect,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_Rect = {100, 60, 200, 5, -15, 0, 2, 6, 2, 0, false}; }},
        {"rectangle's cut corners in no step", Fragment_ShapedPipes_Rect,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_Rect = {100, 60, 200, 5, 15, 15, 2, 0, 2, 0, false}; }},
        {"flat oval with its lower end leaning back", Fragment_ShapedPipes_FlatOval,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_FlatOval = {60, 160, 200, 10, -5, 2, 12, 2, 0, false}; }},
        {"polygon of no known method", Fragment_ShapedPipes_Polygon,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_Polygon = {2, 100, 80, 200, 5, 30, 0, 6, 12, 2, 0, false}; }},
        {"polygon of no faces", Fragment_ShapedPipes_Polygon,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_Polygon = {0, 0, 80, 200, 5, 30, 0, 0, 12, 2, 0, false}; }},
        {"polygon's cut corners in no step", Fragment_ShapedPipes_Polygon,
         [](TesmarBuilder& r) { r.Params_ShapedPipes_Polygon = {0, 0, 80, 200, 5, 30, 0, 6, 0, 2, 0, false}; }},
        {"sector without its texts", sector<3>,
         [](TesmarBuilder& r) {
             // The record is replaced first and spoiled after, or the new one would bring the name
             // back. Two names are left for three sectors, and the sector drawn is the third, the
             // one without a name.
             r = reducingElbow(3, 0, 24);
             r.Params_Taps_Type4.Sector.Names.pop_back();
         }},
        {"sector's curves in no step", sector<1>, [](TesmarBuilder& r) { r = reducingElbow(3, 0, 0); }},
        {"elbow that does not narrow", sector<1>,
         [](TesmarBuilder& r) {
             // With both diameters at 400 the sectors have no taper, so there is no cone to
             // unroll.
             r = reducingElbow(3, 0, 24);
             r.Params_Taps_Type4.d = r.Params_Taps_Type4.D;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TesmarBuilder r = baseRecord();
        c.fill(r);
        // A new host for each case, so the one message expected can only come from this case.
        Host host;
        expectRefused(host, host.draw(c.builder, r));
    }
    // A sector past the last of an elbow that is whole: nothing to draw, nothing refused.
    Host host;
    // The values are good and only the number 4 is beyond the three sectors, so this must end
    // quietly: no items, no dialogs and, unlike the cases above, no message.
    const auto doc = host.draw(sector<4>, reducingElbow(3, 0, 24));
    EXPECT_TRUE(itemsOf(doc).empty());
    EXPECT_TRUE(host.app.saveDialogs().empty());
    EXPECT_TRUE(host.app.messages().empty());
}
