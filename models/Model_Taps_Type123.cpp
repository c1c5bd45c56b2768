// The segmented elbows of round (271), rectangular (272) and polygonal (273) section: each kind's
// section and hinges for its half-sectors and its one sector file, and the assembly that inserts
// half-sector pos.2 fixed, the sector file once per sector round the bend, then half-sector pos.1.
#include <cmath>

#include "core/NumericHelpers.h"
#include "geometry/ShapedSection.h"
#include "models/ElbowPieces.h"
#include "models/Model_Taps.h"

namespace {

template <class Block>
const auto& blockOf(const Block& k, ElbowPiece piece) {
    return piece == ElbowPiece::HalfSector1 ? k.Half_Sector_1 : piece == ElbowPiece::HalfSector2 ? k.Half_Sector_2 : k.Sector;
}

template <class Part>
ComponentIdentity identityOf(const Part& block) {
    return {block.Marking, block.Obozn, block.Name, block.FileName};
}

// Every joint shares the bend, each piece's length is positive.
bool piecesHaveLength(const geometry::Elbow& e) {
    return e.halfSector1.height > 0 && e.halfSector2.height > 0 && e.sector.height > 0 && e.cut > 0 && e.cut < 90;
}

// ---- 271: round

std::optional<geometry::Elbow> checkedRound(const stParams_Taps_Type1& k) {
    auto e = k.CountSectors >= 1 ? geometry::completeElbow1(k) : std::nullopt;
    if (!e || !piecesHaveLength(*e) || !seamFits((k.D - 2.0 * k.s) / 2.0)) {
        reportElbowNotBuilt();
        return std::nullopt;
    }
    return e;
}

std::wstring roundPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, ElbowPiece piece) {
    const stParams_Taps_Type1& k = record->Params_Taps_Type1;
    const auto elbow = checkedRound(k);
    if (!elbow) return {};
    const stParams_SubPart& block = blockOf(k, piece);
    ElbowSection section;
    // The sheet grows out from the bore to D; the seam is centred on B + 180 from X.
    section.draw = [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, (k.D - 2.0 * k.s) / 2.0, block.B + 180.0); };
    section.toSide = section.halfHinge = k.D / 2.0;
    return buildElbowPiece(document, *record, piece, *elbow, section, k.s, identityOf(block));
}

// ---- 272: rectangular

struct RectOutline {
    double w = 0.0, h = 0.0, g = 0.0;  // half sides inside the sheet, half the opening
};

std::optional<std::pair<geometry::Elbow, RectOutline>> checkedRect(const stParams_Taps_Type2& k) {
    // An opening of zero is still left 0.001 wide, so the section can be developed.
    const RectOutline o{(k.A - 2.0 * k.s) / 2.0, (k.B - 2.0 * k.s) / 2.0,
                        compareDoubleValues(k.Z, 0.0, 1e-12) != 0 ? k.Z / 2.0 : 0.0005};
    const bool outlineFits = allFinite({o.w, o.h, o.g}) && o.w > 0 && o.g > 0 && o.g < o.h;
    if (k.CountSectors >= 1 && outlineFits)
        if (const auto e = geometry::completeElbow2(k); e && piecesHaveLength(*e)) return std::pair{*e, o};
    reportElbowNotBuilt();
    return std::nullopt;
}

std::wstring rectPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, ElbowPiece piece) {
    const stParams_Taps_Type2& k = record->Params_Taps_Type2;
    const auto checked = checkedRect(k);
    if (!checked) return {};
    const auto& [elbow, o] = *checked;
    ElbowSection section;
    // The inner outline, open by 2g in the middle of the side x = w.
    section.draw = [o = o](vtapi::IViewGraphics& g) {
        drawSegment(g, -o.w, -o.h, -o.w, o.h);
        drawSegment(g, -o.w, -o.h, o.w, -o.h);
        drawSegment(g, -o.w, o.h, o.w, o.h);
        drawSegment(g, o.w, -o.h, o.w, -o.g);
        drawSegment(g, o.w, o.h, o.w, o.g);
    };
    section.bendRadius = k.Rv;
    section.toSide = k.A / 2.0;
    section.halfHinge = k.B / 2.0;
    return buildElbowPiece(document, *record, piece, elbow, section, k.s, identityOf(blockOf(k, piece)));
}

// ---- 273: polygonal

// The polygon with both radii known; its face 0 on the outside of the bend, at X = -Rm.
std::optional<std::pair<geometry::Elbow, geometry::PolygonSection>> checkedPolygon(const stParams_Taps_Type3& k) {
    stParams_ShapedPipes_Polygon p;
    p.idxSposobBuild = k.idxSposobBuild;
    p.Rb = k.Rb;
    p.Rm = k.Rm;
    p.Rv = k.Rv;
    p.n = k.n;
    p.s = k.s;
    auto polygon = geometry::completePolygonSection(p);
    auto e = k.CountSectors >= 1 && polygon ? geometry::completeElbow3(k) : std::nullopt;
    if (!e || !piecesHaveLength(*e)) {
        reportElbowNotBuilt();
        return std::nullopt;
    }
    // Turned half a turn from the straight duct's: corner i at 180 + 180/n + i·360/n.
    for (Point2D& corner : polygon->corners) corner = {-corner.x, -corner.y};
    return std::pair{*e, *polygon};
}

std::wstring polygonPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, ElbowPiece piece) {
    const stParams_Taps_Type3& k = record->Params_Taps_Type3;
    const auto checked = checkedPolygon(k);
    if (!checked) return {};
    const auto& [elbow, polygon] = *checked;
    ElbowSection section;
    section.draw = [&polygon = polygon](vtapi::IViewGraphics& g) {
        const auto& P = polygon.corners;
        const int n = static_cast<int>(P.size());
        for (int i = 0; i < n; ++i) {
            const Point2D& from = P[(i + n - 1) % n];
            if (i == polygon.seamFace)
                drawOpenSegment(g, from, P[i]);
            else
                drawSegment(g, from.x, from.y, P[i].x, P[i].y);
        }
    };
    section.bendRadius = polygon.bendRadius;
    section.toSide = polygon.block.Rm;
    section.halfHinge = polygon.block.Rb;
    // Its far mitre is written as the plane at a, cutting side 0: the same wedge as 180 + a, side 1.
    section.farTurn = 0.0;
    section.farSide = 0;
    return buildElbowPiece(document, *record, piece, elbow, section, k.s, identityOf(blockOf(k, piece)));
}

// ---- The assembly of 271-273: half-sector pos.2 fixed at (-R, 0, -L2), the one sector file N
// times, half-sector pos.1 last; the step is the bend over N + 1 joints.

template <class Block>
void assemble(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const Block& k, double bend, int command,
              const std::wstring& halfSector1, const std::wstring& halfSector2, const std::wstring& sector,
              const MacroParams& params) {
    const double step = bend / (k.CountSectors + 1.0);
    ElbowChain chain;
    chain.firstPath = halfSector2;
    chain.firstPoint = halfSectorPointName(2);
    chain.firstPlacement = {.x = -k.R, .z = -k.L2, .fixed = true};
    chain.sectorPaths.assign(static_cast<std::size_t>(k.CountSectors), sector);
    chain.lastPath = halfSector1;
    chain.lastPoint = halfSectorPointName(1);
    chain.R = k.R;
    chain.step = step;
    chain.T = step;
    chain.P = 180.0 - 0.5 * step;
    assembleElbow(document, chain, command, {k.Marking, k.Obozn, k.Name}, params);
}

}  // namespace

bool Model_Taps_Type1_Check(TesmarBuilder* record) { return checkedRound(record->Params_Taps_Type1).has_value(); }
bool Model_Taps_Type2_Check(TesmarBuilder* record) { return checkedRect(record->Params_Taps_Type2).has_value(); }
bool Model_Taps_Type3_Check(TesmarBuilder* record) { return checkedPolygon(record->Params_Taps_Type3).has_value(); }

// clang-format off
std::wstring Model_Taps_Type1_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return roundPiece(d, r, ElbowPiece::HalfSector1); }
std::wstring Model_Taps_Type1_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return roundPiece(d, r, ElbowPiece::HalfSector2); }
std::wstring Model_Taps_Type1_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return roundPiece(d, r, ElbowPiece::Sector); }
std::wstring Model_Taps_Type2_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return rectPiece(d, r, ElbowPiece::HalfSector1); }
std::wstring Model_Taps_Type2_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return rectPiece(d, r, ElbowPiece::HalfSector2); }
std::wstring Model_Taps_Type2_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return rectPiece(d, r, ElbowPiece::Sector); }
std::wstring Model_Taps_Type3_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return polygonPiece(d, r, ElbowPiece::HalfSector1); }
std::wstring Model_Taps_Type3_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return polygonPiece(d, r, ElbowPiece::HalfSector2); }
std::wstring Model_Taps_Type3_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) { return polygonPiece(d, r, ElbowPiece::Sector); }
// clang-format on

void Model_Taps_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1,
                      std::wstring halfSector2, std::wstring sector) {
    const stParams_Taps_Type1& k = record->Params_Taps_Type1;
    if (!checkedRound(k)) return;
    assemble(document, k, k.A, 271, halfSector1, halfSector2, sector, macroParams(k, *record));
}

void Model_Taps_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1,
                      std::wstring halfSector2, std::wstring sector) {
    const stParams_Taps_Type2& k = record->Params_Taps_Type2;
    if (!checkedRect(k)) return;
    assemble(document, k, k.C, 272, halfSector1, halfSector2, sector, macroParams(k, *record));
}

void Model_Taps_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1,
                      std::wstring halfSector2, std::wstring sector) {
    const auto checked = checkedPolygon(record->Params_Taps_Type3);
    if (!checked) return;
    // Both radii are stored, whichever the method gave.
    stParams_Taps_Type3 k = record->Params_Taps_Type3;
    k.Rb = checked->second.block.Rb;
    k.Rm = checked->second.block.Rm;
    assemble(document, k, k.C, 273, halfSector1, halfSector2, sector, macroParams(k, *record));
}
