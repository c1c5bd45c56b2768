// The property panel of the round segmented elbow (command 271): the elbow's sizes, then each
// piece's view (rows in core/ParamFields_Taps.h), one material for the whole elbow, and each
// piece's texts, sheet and dimensioning. The elbow frame runs it; the rules, what a piece shows and
// the pictures are here.
#include "panels/Tap_1.h"

#include "core/ParamFields_Taps.h"
#include "geometry/Elbow.h"
#include "panels/CylindricalPipes.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kElbow1Command = 271;

using fields::Elbow1Block;

const auto kElbow1Pieces = elbowPieces<Elbow1Block, stParams_SubPart>(349, 352, {{{344, 345}, {361, 363}, {362, 364}}},
                                                                   kDimMethodsFull);

// Each piece shows its cut angle, the elbow's diameter and its height along the outer side.
void showPiece(const PanelControls& controls, const Elbow1Block& e, ElbowPiece piece) {
    const auto elbow = geometry::completeElbow1(e);
    if (!elbow) return;
    switch (piece) {
    case ElbowPiece::HalfSector1:
        showBox(controls, 312, elbow->cut);
        showBox(controls, 313, e.D);
        showBox(controls, 314, shownValue(elbow->halfSector1.height));
        break;
    case ElbowPiece::HalfSector2:
        showBox(controls, 317, elbow->cut);
        showBox(controls, 318, e.D);
        showBox(controls, 319, shownValue(elbow->halfSector2.height));
        break;
    case ElbowPiece::Sectors:
        showBox(controls, 322, e.D);
        showBox(controls, 323, shownValue(elbow->sector.height));
        showBox(controls, 324, elbow->sector.cut1);
        showBox(controls, 325, elbow->sector.cut2);
        break;
    }
}

const ElbowKind<Elbow1Block, stParams_SubPart> kElbow1Kind = {
    .shell = {.command = kElbow1Command,
              .record = &TesmarBuilder::Params_Taps_Type1,
              .rows = fields::kElbow1Fields,
              .components = {.partList = 305, .wholeItem = L"Отвод", .designation = 340, .name = 341,
                             .parts = kElbow1Pieces, .documents = {337, 338, 339}, .dimPicture = 346},
              .material = MaterialIds{329, 330, 332, 333, 334, 335, 336},
              .typePicture = 328,
              .errorLink = {347, 348}},
    .check = checkElbow1,
    .showPiece = showPiece,
    .typePicture = elbow1TypePicture,
    .dimPicture = elbow1DimPicture,
};

}  // namespace

ErrorList checkElbow1(const stParams_Taps_Type1& e) {
    ErrorList errors;
    if (!(2 * e.s < e.D)) errors.add(L"Должно выполняться условие: (D>2*s).");
    if (!(e.D * 0.5 < e.R)) errors.add(L"Радиус R должен быть больше", e.D * 0.5);
    return errors;
}

// The half-sectors are drawn as round pipes cut at one end, the sector as one cut at both ends.
std::wstring elbow1TypePicture(const std::wstring& folder, int part, int, vtapi::vtThemeEnum theme) {
    switch (part) {
    case -1: return folder + L"/Images/Params/Taps/Type1/96/Tap_type_1" + themeEnding(theme);
    case 0:
    case 1: return cylinderTypePicture(folder, 202, 0, 0, theme);
    case 2: return cylinderTypePicture(folder, 203, 0, 0, theme);
    default: return folder + L"/Images/Params/";
    }
}

std::wstring elbow1DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    if (part == 0 || part == 1) return cylinderDimPicture(folder, 202, dimMethod, theme);
    if (part == 2) return cylinderDimPicture(folder, 203, dimMethod, theme);
    return folder + L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp";
}

void openElbow1Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tap_1 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tap_1::Tap_1(bool isEditMode, int command, TesmarBuilder* record) : Panel(kElbow1Kind, isEditMode, command, record) {}
