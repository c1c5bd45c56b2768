// The property panel of the rectangular segmented elbow (command 272): the elbow's sizes, then each
// piece's view (rows in core/ParamFields_Taps.h), one material for the whole elbow, and each
// piece's texts, sheet and bend lines. The elbow frame runs it; the rules, what a piece shows and
// the pictures are here.
#include "panels/Tap_2.h"

#include "core/ParamFields_Taps.h"
#include "geometry/Elbow.h"
#include "panels/PanelOpeners.h"
#include "panels/ShapedPipes.h"

namespace {

constexpr int kElbow2Command = 272;

using fields::Elbow2Block;
using fields::ShapedSector;

const auto kElbow2Pieces = elbowPieces<Elbow2Block, ShapedSector>(398, 402);

// Each piece shows the elbow's section, its cut angles and its height along the outer side.
void showPiece(const PanelControls& controls, const Elbow2Block& e, ElbowPiece piece) {
    const auto elbow = geometry::completeElbow2(e);
    if (!elbow) return;
    const fields::RectPieceBoxes& boxes = fields::kRectPieceBoxes[static_cast<int>(piece)];
    showBox(controls, boxes.A, e.A);
    showBox(controls, boxes.B, e.B);
    showShapedCut(controls, boxes, pieceSegment(*elbow, piece), e.Rv);
    showBox(controls, boxes.Z, e.Z);
}

const ElbowKind<Elbow2Block, ShapedSector> kElbow2Kind = {
    .shell = {.command = kElbow2Command,
              .record = &TesmarBuilder::Params_Taps_Type2,
              .rows = fields::kElbow2Fields,
              .components = {.partList = 365, .wholeItem = L"Отвод", .designation = 397, .name = 401,
                             .parts = kElbow2Pieces, .documents = {337, 338, 339}},
              .material = MaterialIds{329, 330, 332, 333, 334, 335, 336},
              .typePicture = 328,
              .errorLink = {347, 348},
              .drawingPage = L"Линии сгибов"},
    .check = checkElbow2,
    .showPiece = showPiece,
    .typePicture = elbow2TypePicture,
};

}  // namespace

ErrorList checkElbow2(const stParams_Taps_Type2& e) {
    ErrorList errors;
    checkRectSection(errors, e.A, e.B, e.Rv, e.Z, e.s);
    if (!(e.R > 0.5 * e.A)) errors.add(L"Радиус R должен быть больше", 0.5 * e.A);
    return errors;
}

std::wstring elbow2TypePicture(const std::wstring& folder, int part, int, vtapi::vtThemeEnum theme) {
    return elbowPartPicture(folder, {L"Type2", L"Tap_Type_2_Tap", L"Tap_Type_2_HalfSector", L"Tap_Type_2_Sector"}, part,
                            themeEnding(theme));
}

void openElbow2Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tap_2 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tap_2::Tap_2(bool isEditMode, int command, TesmarBuilder* record) : Panel(kElbow2Kind, isEditMode, command, record) {}
