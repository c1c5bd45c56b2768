// The property panel of the polygonal segmented elbow (command 273): the elbow's method and sizes,
// then each piece's view (rows in core/ParamFields_Taps.h), one material for the whole elbow, and
// each piece's texts, sheet and bend lines. The elbow frame runs it; the rules, what a piece shows
// and the pictures are here.
#include "panels/Tap_3.h"

#include <cmath>

#include "core/ParamFields_Taps.h"
#include "geometry/Elbow.h"
#include "panels/PanelOpeners.h"
#include "panels/ShapedPipes.h"

namespace {

constexpr int kElbow3Command = 273;

using fields::Elbow3Block;
using fields::ShapedSector;

const auto kElbow3Pieces = elbowPieces<Elbow3Block, ShapedSector>(451, 455);

// Each piece shows both radii as the elbow's boxes hold them (the method shows one), the corner
// radius, the number of faces, its cut angles and its height along the outer side.
void showPiece(const PanelControls& controls, const Elbow3Block& e, ElbowPiece piece) {
    const auto elbow = geometry::completeElbow3(e);
    if (!elbow) return;
    const fields::PolygonPieceBoxes& boxes = fields::kPolygonPieceBoxes[static_cast<int>(piece)];
    showBox(controls, boxes.Rm, e.Rm);
    showBox(controls, boxes.Rb, e.Rb);
    showShapedCut(controls, boxes, pieceSegment(*elbow, piece), e.Rv);
    if (auto faces = controls.get<vtapi::INumericEditControl>(boxes.n)) faces->SetIntValue(e.n);
}

const ElbowKind<Elbow3Block, ShapedSector> kElbow3Kind = {
    .shell = {.command = kElbow3Command,
              .record = &TesmarBuilder::Params_Taps_Type3,
              .rows = fields::kElbow3Fields,
              .components = {.partList = 417, .wholeItem = L"Отвод", .designation = 450, .name = 454,
                             .parts = kElbow3Pieces, .documents = {337, 338, 339}},
              .material = MaterialIds{329, 330, 332, 333, 334, 335, 336},
              .typePicture = 328,
              .errorLink = {347, 348},
              .drawingPage = L"Линии сгибов"},
    .check = checkElbow3,
    .showPiece = showPiece,
    .typePicture = elbow3TypePicture,
};

}  // namespace

ErrorList checkElbow3(const stParams_Taps_Type3& e) {
    ShapedEntries section;
    section.method = e.idxSposobBuild;
    section.Rm = e.Rm;
    section.Rb = e.Rb;
    section.n = e.n;
    const PolygonRadii radii = polygonRadii(section);
    ErrorList errors;
    checkPolygonSection(errors, radii, e.Rv, e.s);
    // Across the bend the section reaches a corner with an odd count of faces, a face with an even one.
    const double half = std::round(100.0 * (e.n % 2 == 0 ? radii.Rm : radii.Rb)) / 100.0;
    if (!(e.R > half)) errors.add(L"Радиус R должен быть больше", half);
    return errors;
}

std::wstring elbow3TypePicture(const std::wstring& folder, int part, int method, vtapi::vtThemeEnum theme) {
    if (method != 0 && method != 1) return folder + L"/Images/Params/Taps/Type3/96/";
    return elbowPartPicture(folder, {L"Type3", L"Tap_Type_3_Tap", L"Tap_Type_3_HalfSector", L"Tap_Type3_Sector"}, part,
                            L"_var" + std::to_wstring(method + 1) + themeEnding(theme));
}

void openElbow3Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tap_3 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tap_3::Tap_3(bool isEditMode, int command, TesmarBuilder* record) : Panel(kElbow3Kind, isEditMode, command, record) {}
