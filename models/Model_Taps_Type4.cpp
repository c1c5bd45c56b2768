// The reducing elbow (command 274): half-sector pos.1 of the large diameter D cut at its far end,
// half-sector pos.2 of the small diameter d cut at its base, both at q = C / (4N) about a hinge on
// the wall, and N conical sectors, each a file of its own, consecutive frusta of one cone cut at
// both ends by the planes of their joints. The assembly starts from half-sector pos.1, fixed, and
// goes round the bend by C / N a sector.
#include <cmath>

#include "core/NumericHelpers.h"
#include "geometry/ReducingElbow.h"
#include "models/ConstructionMechanics.h"
#include "models/ElbowPieces.h"
#include "models/Model_Taps.h"

namespace {

struct Reducing {
    geometry::ReducingElbow halves;
    geometry::ReducingElbowSectors sectors;
};

// A section of a sector sketched on the cone's inner surface, so the sheet grows out to it.
double innerRadius(double outerDiameter, double s, double halfAngle) {
    return outerDiameter / 2.0 - s / std::cos(degToRad(halfAngle));
}

std::optional<Reducing> checkedElbow(const stParams_Taps_Type4& k) {
    const auto fail = [] {
        reportElbowNotBuilt();
        return std::nullopt;
    };
    const int N = k.CountSectors;
    if (N < 1) return fail();
    auto halves = geometry::completeElbow4(k);
    auto sectors = geometry::completeReducingElbowSectors(k);
    if (!halves || !sectors || !(halves->halfSector1.height > 0 && halves->halfSector2.height > 0)) return fail();
    if (!seamFits((k.D - 2.0 * k.s) / 2.0) || !seamFits((k.d - 2.0 * k.s) / 2.0)) return fail();
    for (const geometry::ConicalSector& c : sectors->sectors)
        if (!seamFits(innerRadius(c.W2, k.s, sectors->halfAngle))) return fail();
    // Each sector takes its texts from its own row; a row missing is nothing to name a part by.
    const auto rows = static_cast<std::size_t>(N);
    const auto& texts = k.Sector;
    if (texts.Markings.size() < rows || texts.Obozns.size() < rows || texts.Names.size() < rows) {
        reportModelNotBuilt(L"Не заданы обозначения и наименования всех секторов отвода.");
        return std::nullopt;
    }
    return Reducing{*halves, *sectors};
}

std::wstring halfSector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int position) {
    const stParams_Taps_Type4& k = record->Params_Taps_Type4;
    const auto elbow = checkedElbow(k);
    if (!elbow) return {};
    const bool first = position == 1;
    const stParams_SubPart& block = first ? k.Half_Sector_1 : k.Half_Sector_2;
    const double diameter = first ? k.D : k.d;
    const double r = diameter / 2.0;
    const double q = elbow->halves.cut;
    const double H = (first ? elbow->halves.halfSector1 : elbow->halves.halfSector2).height;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto sketch = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, (diameter - 2.0 * k.s) / 2.0, block.B + 180.0);
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{record->GetK(), H, k.s, 1, std::nullopt});
    // Pos.1 is cut at its far end, pos.2 at its base, each about a hinge tangent to the wall at
    // X = -r; the point sits in the middle of the hinge, where the cut end reaches furthest.
    if (first) {
        makeHingedCut(frame, base, {-r, -r, H, -r, r, H, H, q, 1, 0});
        makeConnectionPointAt(frame, halfSectorPointName(1), -r, 0.0, H, q, q + 90.0);
    } else {
        makeHingedCut(frame, base, {-r, -r, 0.0, -r, r, 0.0, std::nullopt, 180.0 - q, 1, 0});
        makeConnectionPointAt(frame, halfSectorPointName(2), -r, 0.0, 0.0, 180.0 - q, 90.0 - q);
    }
    return completeComponentPart(frame, *record, {block.Marking, block.Obozn, block.Name, block.FileName},
                                 static_cast<double>(position));
}

}  // namespace

bool Model_Taps_Type4_Check(TesmarBuilder* record) { return checkedElbow(record->Params_Taps_Type4).has_value(); }

std::wstring Model_Taps_Type4_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    return halfSector(document, record, 1);
}

std::wstring Model_Taps_Type4_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    return halfSector(document, record, 2);
}

std::wstring Model_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number) {
    const stParams_Taps_Type4& k = record->Params_Taps_Type4;
    const auto elbow = checkedElbow(k);
    if (!elbow) return {};
    const geometry::ConicalSector* c = elbow->sectors.sector(number);
    if (!c) {
        reportElbowNotBuilt();
        return {};
    }
    const double h = elbow->sectors.halfAngle;
    const double B = k.Sector.B + 180.0;
    const double x1 = -c->W1 / 2.0, x2 = -c->W2 / 2.0;
    const auto row = static_cast<std::size_t>(number - 1);

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto large = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, innerRadius(c->W1, k.s, h), B);
    });
    auto smallEndPlane = makePlaneAtDistance(frame, base, 1, c->Hc);
    auto small = makeSketch(frame, smallEndPlane, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, innerRadius(c->W2, k.s, h), B);
    });
    makeSectionBody(frame, large, small, SectionSheet{record->GetK(), k.s, 1, std::nullopt, [](vtapi::ISheetBodyGap& gap) {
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
    return completeComponentPart(frame, *record, {texts.Markings[row], texts.Obozns[row], texts.Names[row], recorded},
                                 number + 2.0);
}

void Model_Taps_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1,
                      std::wstring halfSector2, const std::vector<std::wstring>& sectors) {
    const stParams_Taps_Type4& k = record->Params_Taps_Type4;
    if (!checkedElbow(k)) return;
    const auto N = static_cast<std::size_t>(k.CountSectors);
    if (sectors.size() < N) {
        reportModelNotBuilt(L"Не сохранены файлы всех секторов отвода.");
        return;
    }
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
    assembleElbow(document, chain, 274, {k.Marking, k.Obozn, k.Name}, macroParams(k, *record));
}
