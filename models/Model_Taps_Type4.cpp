// The reducing elbow (command 274): half-sector pos.1 of the large diameter D cut at its far end,
// half-sector pos.2 of the small diameter d cut at its base, both at q = C / (4N) about a hinge on
// the wall, and N conical sectors, each a file of its own, consecutive frusta of one cone cut at
// both ends by the planes of their joints. The assembly starts from half-sector pos.1, fixed, and
// goes round the bend by C / N a sector.
#include <cmath>
#include <optional>

#include "core/NumericHelpers.h"
#include "geometry/ReducingElbow.h"
#include "models/ConstructionMechanics.h"
#include "models/ElbowPieces.h"
#include "models/Model_Taps.h"

namespace {

std::wstring halfSector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                        const geometry::ReducingElbowFitting& elbow, int position) {
    const stParams_Taps_Type4& k = elbow.block;
    const bool first = position == 1;
    const stParams_SubPart& block = first ? k.Half_Sector_1 : k.Half_Sector_2;
    const double diameter = first ? k.D : k.d;
    const double r = diameter / 2.0;
    const double q = elbow.halves.cut;
    const double H = (first ? elbow.halves.halfSector1 : elbow.halves.halfSector2).height;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto sketch = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, (diameter - 2.0 * k.s) / 2.0, block.B + 180.0);
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{record.GetK(), H, k.s, 1, std::nullopt});
    // Pos.1 is cut at its far end, pos.2 at its base, each about a hinge tangent to the wall at
    // X = -r; the point sits in the middle of the hinge, where the cut end reaches furthest.
    if (first) {
        makeHingedCut(frame, base, {-r, -r, H, -r, r, H, H, q, 1, 0});
        makeConnectionPointAt(frame, halfSectorPointName(1), -r, 0.0, H, q, q + 90.0);
    } else {
        makeHingedCut(frame, base, {-r, -r, 0.0, -r, r, 0.0, std::nullopt, 180.0 - q, 1, 0});
        makeConnectionPointAt(frame, halfSectorPointName(2), -r, 0.0, 0.0, 180.0 - q, 90.0 - q);
    }
    return completeComponentPart(frame, record, {block.Marking, block.Obozn, block.Name, block.FileName},
                                 static_cast<double>(position));
}

}  // namespace

// Half-sectors without length, or a bore or a sector's small end narrower than the seam's chord.
std::optional<std::wstring> Model_Taps_Type4_Check(const TesmarBuilder&, const Fitting& fitting) {
    const auto& elbow = fitting.as<geometry::ReducingElbowFitting>();
    const stParams_Taps_Type4& k = elbow.block;
    if (!(elbow.halves.halfSector1.height > 0 && elbow.halves.halfSector2.height > 0)) return elbowNotBuiltText();
    if (!seamFits((k.D - 2.0 * k.s) / 2.0) || !seamFits((k.d - 2.0 * k.s) / 2.0)) return elbowNotBuiltText();
    for (const geometry::ConicalSector& c : elbow.bend.sectors)
        if (!seamFits(elbow.innerRadius(c.W2))) return elbowNotBuiltText();
    return std::nullopt;
}

std::wstring Model_Taps_Type4_HalfSector_1(ElbowDocument& document, const TesmarBuilder& record,
                                           const geometry::ReducingElbowFitting& elbow) {
    return halfSector(document, record, elbow, 1);
}

std::wstring Model_Taps_Type4_HalfSector_2(ElbowDocument& document, const TesmarBuilder& record,
                                           const geometry::ReducingElbowFitting& elbow) {
    return halfSector(document, record, elbow, 2);
}

std::wstring Model_Taps_Type4_Sector(ElbowDocument& document, const TesmarBuilder& record,
                                     const geometry::ReducingElbowFitting& elbow, int number) {
    const geometry::ConicalSector* c = elbow.sector(number);
    if (!c) return {};
    const stParams_Taps_Type4& k = elbow.block;
    const double B = k.Sector.B + 180.0;
    const double x1 = -c->W1 / 2.0, x2 = -c->W2 / 2.0;
    const auto row = static_cast<std::size_t>(number - 1);

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto large = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, elbow.innerRadius(c->W1), B);
    });
    auto smallEndPlane = makePlaneAtDistance(frame, base, 1, c->Hc);
    auto small = makeSketch(frame, smallEndPlane, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, elbow.innerRadius(c->W2), B);
    });
    makeSectionBody(frame, large, small, SectionSheet{record.GetK(), k.s, 1, std::nullopt, [](vtapi::ISheetBodyGap& gap) {
                                                          gap.SetGapFlagA(true);
                                                      }});
    // Both joints hinge on the outer generatrix, where the sector is longest.
    makeHingedCut(frame, base, {x1, x1, 0.0, x1, -x1, 0.0, std::nullopt, 180.0 - c->c1, 1, 0});
    auto p3 = makePoint(frame, x2, x2, c->Hc);
    auto p4 = makePoint(frame, x2, -x2, c->Hc);
    makeCut(frame, makePlaneAtAngle(frame, smallEndPlane, makeAxis(frame, p3, p4), c->c2, 1), 0);
    makeConnectionPointAt(frame, sectorPointName(1), x2, 0.0, c->Hc, c->c2, c->c2 + 90.0);
    makeConnectionPointAt(frame, sectorPointName(2), x1, 0.0, 0.0, 180.0 - c->c1, 90.0 - c->c1);

    // A sector beyond the recorded files (the count was raised) is saved as a new part.
    const auto& texts = k.Sector;
    const std::wstring recorded = row < texts.FileNames.size() ? texts.FileNames[row] : std::wstring();
    return completeComponentPart(frame, record, {texts.Markings[row], texts.Obozns[row], texts.Names[row], recorded},
                                 number + 2.0);
}

void Model_Taps_Type4(ElbowDocument& document, const TesmarBuilder& record, const geometry::ReducingElbowFitting& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, const std::vector<std::wstring>& sectors) {
    const stParams_Taps_Type4& k = elbow.block;
    const auto N = static_cast<std::size_t>(k.CountSectors);
    // Every sector's file comes before the assembly; a shorter list has nothing to join.
    if (sectors.size() < N) return;
    const double step = k.C / k.CountSectors;
    ElbowChain chain;
    chain.firstPath = halfSector1;
    chain.firstPoint = halfSectorPointName(1);
    chain.firstPlacement = {.x = -(k.R + k.l3), .z = -(k.l4 + k.l5), .fixed = true};
    chain.sectorPaths.assign(sectors.begin(), sectors.begin() + static_cast<std::ptrdiff_t>(N));
    chain.lastPath = halfSector2;
    chain.lastPoint = halfSectorPointName(2);
    chain.R = k.R;
    chain.step = step;
    // Its end joints are inclined by a quarter step, so it starts half a step round; half-sector
    // pos.2 ends up turned by C + step / 2.
    chain.T = step / 2.0;
    chain.P = 180.0 - step / 4.0;
    assembleElbow(document, chain, 274, {k.Marking, k.Obozn, k.Name}, macroParams(k, record));
}
