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

std::wstring roundPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                        const geometry::RoundElbow& elbow, ElbowPiece piece) {
    const stParams_Taps_Type1& k = elbow.block;
    const stParams_SubPart& block = blockOf(k, piece);
    ElbowSection section;
    // The sheet grows out from the bore to D; the seam is centred on B + 180 from X.
    section.draw = [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, elbow.bore, block.B + 180.0); };
    section.toSide = section.halfHinge = k.D / 2.0;
    section.drop = elbow.mitreDrop;
    return buildElbowPiece(document, record, piece, elbow.elbow, section, k.s, identityOf(block));
}

// ---- 272: rectangular

std::wstring rectPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                       const geometry::RectElbow& elbow, ElbowPiece piece) {
    const stParams_Taps_Type2& k = elbow.block;
    ElbowSection section;
    // The inner outline, open by 2g in the middle of the side x = w.
    section.draw = [w = elbow.halfWidth, h = elbow.halfHeight, g = elbow.halfGap](vtapi::IViewGraphics& view) {
        drawSegment(view, -w, -h, -w, h);
        drawSegment(view, -w, -h, w, -h);
        drawSegment(view, -w, h, w, h);
        drawSegment(view, w, -h, w, -g);
        drawSegment(view, w, h, w, g);
    };
    section.bendRadius = k.Rv;
    section.toSide = k.A / 2.0;
    section.halfHinge = k.B / 2.0;
    section.drop = elbow.mitreDrop;
    return buildElbowPiece(document, record, piece, elbow.elbow, section, k.s, identityOf(blockOf(k, piece)));
}

// ---- 273: polygonal

std::wstring polygonPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                          const geometry::PolygonElbow& elbow, ElbowPiece piece) {
    // The model's check has refused a polygon that does not close.
    if (!elbow.section) return {};
    const geometry::PolygonSection& polygon = *elbow.section;
    ElbowSection section;
    section.draw = [&polygon](vtapi::IViewGraphics& g) {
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
    section.drop = elbow.mitreDrop;
    // Its far mitre is written as the plane at a, cutting side 0: the same wedge as 180 + a, side 1.
    section.farTurn = 0.0;
    section.farSide = 0;
    return buildElbowPiece(document, record, piece, elbow.elbow, section, elbow.block.s,
                           identityOf(blockOf(elbow.block, piece)));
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

// A bend without sectors, a piece without length, a bore narrower than the seam's chord.
std::optional<std::wstring> Model_Taps_Type1_Check(const TesmarBuilder&, const Fitting& fitting) {
    const auto& elbow = fitting.as<geometry::RoundElbow>();
    if (elbow.block.CountSectors >= 1 && piecesHaveLength(elbow.elbow) && seamFits(elbow.bore)) return std::nullopt;
    return elbowNotBuiltText();
}

// ...an inner outline without room, or opened wider than its side.
std::optional<std::wstring> Model_Taps_Type2_Check(const TesmarBuilder&, const Fitting& fitting) {
    const auto& e = fitting.as<geometry::RectElbow>();
    const bool outlineFits = allFinite({e.halfWidth, e.halfHeight, e.halfGap}) && e.halfWidth > 0 && e.halfGap > 0 &&
                             e.halfGap < e.halfHeight;
    if (e.block.CountSectors >= 1 && outlineFits && piecesHaveLength(e.elbow)) return std::nullopt;
    return elbowNotBuiltText();
}

// ...a polygon that does not close.
std::optional<std::wstring> Model_Taps_Type3_Check(const TesmarBuilder&, const Fitting& fitting) {
    const auto& e = fitting.as<geometry::PolygonElbow>();
    if (e.block.CountSectors >= 1 && e.section && piecesHaveLength(e.elbow)) return std::nullopt;
    return elbowNotBuiltText();
}

// clang-format off
std::wstring Model_Taps_Type1_HalfSector_1(ElbowDocument& d, const TesmarBuilder& r, const geometry::RoundElbow& e) { return roundPiece(d, r, e, ElbowPiece::HalfSector1); }
std::wstring Model_Taps_Type1_HalfSector_2(ElbowDocument& d, const TesmarBuilder& r, const geometry::RoundElbow& e) { return roundPiece(d, r, e, ElbowPiece::HalfSector2); }
std::wstring Model_Taps_Type1_Sector(ElbowDocument& d, const TesmarBuilder& r, const geometry::RoundElbow& e) { return roundPiece(d, r, e, ElbowPiece::Sector); }
std::wstring Model_Taps_Type2_HalfSector_1(ElbowDocument& d, const TesmarBuilder& r, const geometry::RectElbow& e) { return rectPiece(d, r, e, ElbowPiece::HalfSector1); }
std::wstring Model_Taps_Type2_HalfSector_2(ElbowDocument& d, const TesmarBuilder& r, const geometry::RectElbow& e) { return rectPiece(d, r, e, ElbowPiece::HalfSector2); }
std::wstring Model_Taps_Type2_Sector(ElbowDocument& d, const TesmarBuilder& r, const geometry::RectElbow& e) { return rectPiece(d, r, e, ElbowPiece::Sector); }
std::wstring Model_Taps_Type3_HalfSector_1(ElbowDocument& d, const TesmarBuilder& r, const geometry::PolygonElbow& e) { return polygonPiece(d, r, e, ElbowPiece::HalfSector1); }
std::wstring Model_Taps_Type3_HalfSector_2(ElbowDocument& d, const TesmarBuilder& r, const geometry::PolygonElbow& e) { return polygonPiece(d, r, e, ElbowPiece::HalfSector2); }
std::wstring Model_Taps_Type3_Sector(ElbowDocument& d, const TesmarBuilder& r, const geometry::PolygonElbow& e) { return polygonPiece(d, r, e, ElbowPiece::Sector); }
// clang-format on

void Model_Taps_Type1(ElbowDocument& document, const TesmarBuilder& record, const geometry::RoundElbow& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, std::wstring sector) {
    const stParams_Taps_Type1& k = elbow.block;
    assemble(document, k, k.A, 271, halfSector1, halfSector2, sector, macroParams(k, record));
}

void Model_Taps_Type2(ElbowDocument& document, const TesmarBuilder& record, const geometry::RectElbow& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, std::wstring sector) {
    const stParams_Taps_Type2& k = elbow.block;
    assemble(document, k, k.C, 272, halfSector1, halfSector2, sector, macroParams(k, record));
}

void Model_Taps_Type3(ElbowDocument& document, const TesmarBuilder& record, const geometry::PolygonElbow& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, std::wstring sector) {
    if (!elbow.section) return;
    // Both radii are stored, whichever the method gave.
    stParams_Taps_Type3 k = elbow.block;
    k.Rb = elbow.section->block.Rb;
    k.Rm = elbow.section->block.Rm;
    assemble(document, k, k.C, 273, halfSector1, halfSector2, sector, macroParams(k, record));
}
