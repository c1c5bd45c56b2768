// The property panel of the reducing segmented elbow (command 274): the elbow's entries and the
// sizes worked out from them, each half-sector's view, the sectors' grid (rows in
// core/ParamFields_Taps.h), one material for the whole elbow, and each piece's texts, sheet and
// dimensioning. The elbow frame runs it; the rules, the sizes and the grid kept current, what a
// piece shows and the pictures are here. Every size and grid value comes from the one completion
// of the reducing elbow the sectors' parts, drawings and outlines are built from.
#include "panels/Tap_4.h"

#include <algorithm>

#include <fmt/xchar.h>

#include "core/ParamFields_Taps.h"
#include "geometry/Elbow.h"
#include "geometry/ReducingElbow.h"
#include "panels/ConicalPipes.h"
#include "panels/CylindricalPipes.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kElbow4Command = 274;

using fields::Elbow4Block;

// The pieces in the order of the part list. The sectors repeat, one part file each, and keep their
// designations and names in the grid; their block keeps lists, which the panel fills itself.
const PartPage<Elbow4Block, stParams_SubPart> kElbow4Pieces[] = {
    {.block = &Elbow4Block::Half_Sector_1, .item = L"Полусектор цилиндрический поз.1", .newName = L"Полусектор 1",
     .subPartType = 1, .designation = 341, .name = 344, .sheet = {361, 362, 363, 364, 365, 366, 367, 368, 369},
     .dims = {352, 355}, .dimMethods = kDimMethodsFull},
    {.block = &Elbow4Block::Half_Sector_2, .item = L"Полусектор цилиндрический поз.2", .newName = L"Полусектор 2",
     .subPartType = 2, .designation = 342, .name = 345, .sheet = {370, 371, 372, 373, 374, 375, 376, 377, 378},
     .dims = {353, 356}, .dimMethods = kDimMethodsFull},
    {.item = L"Сектор конический поз.3", .subPartType = -1, .sheet = {379, 380, 381, 382, 383, 384, 385, 386, 387},
     .formatIndex = 2, .dims = {354, 357}, .dimMethods = kDimMethodsTableOnly},
};
const PartPage<Elbow4Block, stParams_SubPart>& kSectorPage = kElbow4Pieces[2];

// Grid columns.
enum Column { kNumber, kDesignation, kName, kSmallEnd, kLargeEnd, kAngleTowards2, kAngleTowards1, kColumns };

// The count of sectors as far as the panel may size a grid or loop by it. A reopened elbow's count
// stands as it was stored; one no box takes (a section damaged by hand, ten million sectors) counts
// as none here, so the grid and the sizes stay empty and the elbow is refused whole on OK.
int sectorsToLayOut(int count) {
    const auto* row = rowWithId(std::span<const fields::FieldRow<Elbow4Block>>(fields::kElbow4Fields),
                                fields::kReducingSectorCount);
    return row && withinBox(*row, count) ? count : 0;
}

// The entries as the completions may take them: without sectors where the count is none of a box's.
Elbow4Block boundedEntries(const Elbow4Block& e) {
    Elbow4Block bounded = e;
    bounded.CountSectors = sectorsToLayOut(e.CountSectors);
    return bounded;
}

// The sizes beside the bend, from the one completion of the elbow.
void updateSizes(const PanelControls& controls, const Elbow4Block& e) {
    const auto bend = geometry::reducingElbowBend(boundedEntries(e));
    if (!bend) return;
    const fields::ReducingSizeBoxes& boxes = fields::kReducingSizeBoxes;
    const std::pair<int, double> sizes[] = {{boxes.l2, bend->l2}, {boxes.l3, bend->l3}, {boxes.L1, bend->L1},
                                            {boxes.l5, bend->l5}, {boxes.l6, bend->l6}, {boxes.L2, bend->L2}};
    for (const auto& [id, value] : sizes) showBox(controls, id, value);
}

// A new row of the grid is named by its number; the format stays out of the dictionary.
std::wstring newSectorName(int row) { return fmt::format(L"Сектор {}", row); }

void addSectorGrid(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                   const fields::FieldRow<Elbow4Block>& row, const std::vector<stParamsMacroPart>& copies) {
    auto grid = controls.add<vtapi::IGridControl>(page, vtapi::vtControlGrid, row.controlId);
    if (!grid) return;
    grid->SetStyleFlagA(false);
    grid->SetVisible(false);
    grid->SetStyleFlagB(false);
    grid->SetColumnCount(kColumns);
    grid->SetRowCount(1);
    grid->SetHeaderRowCount(1);
    const std::pair<std::wstring, int> header[] = {{tr(L"№"), 25}, {tr(L"Обозначение"), 100},
                                                   {tr(L"Наименование"), 100}, {L"d", 25}, {L"D", 25},
                                                   {L"A1", 25}, {L"A2", 25}};
    for (int column = 0; column < kColumns; ++column) {
        grid->SetCellText(0, column, header[column].first);
        grid->SetColumnWidth(column, header[column].second);
    }
    // One row per sector the elbow has; a sector its assembly lacks is named as a new row is.
    const int count = sectorsToLayOut(controls.intValue(fields::kReducingSectorCount));
    grid->SetRowCount(count + 1);
    for (int i = 1; i <= count; ++i) {
        const bool found = static_cast<size_t>(i) <= copies.size();
        grid->SetCellText(i, kDesignation, found ? copies[static_cast<size_t>(i - 1)].Marking : std::wstring());
        grid->SetCellText(i, kName, found ? copies[static_cast<size_t>(i - 1)].Name : newSectorName(i));
    }
    grid->Refresh();
}

// The grid's rows follow the count of sectors: rows added are named, rows dropped go with their texts.
void followSectorCount(const PanelControls& controls, int count) {
    auto grid = controls.get<vtapi::IGridControl>(fields::kSectorGrid);
    if (!grid) return;
    const int old = grid->GetRowCount();
    grid->SetRowCount(count + 1);
    grid->Refresh();
    for (int r = old; r <= count; ++r) grid->SetCellText(r, kName, newSectorName(r));
    grid->Refresh();
}

// Each sector's end diameters where its joints meet the inner generatrix, and the joints' angles.
void fillSectorGrid(const PanelControls& controls, const Elbow4Block& e) {
    auto grid = controls.get<vtapi::IGridControl>(fields::kSectorGrid);
    if (!grid) return;
    const auto bend = geometry::reducingElbowBend(boundedEntries(e));
    const int count = bend ? static_cast<int>(bend->sectors.size()) : 0;
    for (int i = 1; i <= count; ++i) {
        const geometry::ConicalSector& sector = *bend->sector(i);
        grid->SetCellText(i, kSmallEnd, fmt::format(L"{}", shownValue(sector.ds)));
        grid->SetCellText(i, kLargeEnd, fmt::format(L"{}", shownValue(sector.Ds)));
        grid->SetCellText(i, kAngleTowards2, fmt::format(L"{}", sector.c2));
        grid->SetCellText(i, kAngleTowards1, fmt::format(L"{}", sector.c1));
    }
    grid->Refresh();
    for (int i = 1; i <= count; ++i) {
        for (int column = 0; column < kColumns; ++column)
            grid->SetCellEditable(i, column, column == kDesignation || column == kName);
        grid->SetCellText(i, kNumber, fmt::format(L"{}", i));
    }
    grid->Refresh();
}

void showPiece(const PanelControls& controls, const Elbow4Block& e, ElbowPiece piece) {
    if (piece == ElbowPiece::Sectors) {
        fillSectorGrid(controls, e);
        return;
    }
    const auto elbow = geometry::completeElbow4(boundedEntries(e));
    if (!elbow) return;
    const bool first = piece == ElbowPiece::HalfSector1;
    const fields::HalfSectorBoxes& boxes = fields::kReducingHalfSectorBoxes[first ? 0 : 1];
    const geometry::PipeSegment& segment = first ? elbow->halfSector1 : elbow->halfSector2;
    showBox(controls, boxes.A, segment.cut1);
    showBox(controls, boxes.D, first ? e.D : e.d);
    showBox(controls, boxes.H, shownValue(segment.height));
}

// The entries the sizes and the grid follow.
constexpr int kSizeInputs[] = {302, 303, 304, 305, 306, 310, fields::kReducingSectorCount};

void changed(const PanelControls& controls, int id, const Elbow4Block& e) {
    updateSizes(controls, e);
    if (id == fields::kReducingSectorCount) followSectorCount(controls, sectorsToLayOut(e.CountSectors));
}

// A new elbow's sizes follow its starting entries; an edited one shows the sizes it was built with.
void opened(const PanelControls& controls, const Elbow4Block& e, bool editing) {
    if (!editing) updateSizes(controls, e);
}

// The sectors' block: one designation and name per sector from the grid (a row the grid lacks
// gives empty texts), their sheet and dimensioning.
void handOverSectors(const PanelControls& controls, Elbow4Block& record) {
    auto& sectors = record.Sector;
    readSectorTexts(controls.get<vtapi::IGridControl>(fields::kSectorGrid), sectorsToLayOut(record.CountSectors),
                    sectors);
    sectors.Sheet = readSheet(controls, kSectorPage.sheet);
    sectors.idxDimMethod = dimMethodIndex(controls, kSectorPage.dims);
    sectors.CountDims = controls.intValue(kSectorPage.dims.count);
}

// Each sector's part is saved under its row's designation and name.
void checkSectorNames(const PanelControls& controls, const Elbow4Block& e, ErrorList& errors,
                      std::vector<PartFile>& files) {
    stParams_Tap_Sectors_Type4 sectors;
    readSectorTexts(controls.get<vtapi::IGridControl>(fields::kSectorGrid), sectorsToLayOut(e.CountSectors), sectors);
    // Each row as a line names it: "<item>, № <number>".
    const std::wstring item = tr(kSectorPage.item) + L", № ";
    for (size_t i = 0; i < sectors.Names.size(); ++i) {
        const fmt::format_int number(i + 1);
        std::wstring row = item;
        row.append(number.data(), number.data() + number.size());
        if (leavesFileUnnamed(sectors.Obozns[i], sectors.Names[i])) errors.addSentence(kNoFileName, row);
        // The texts were read for this alone.
        files.push_back({std::move(row), i < sectors.Obozns.size() ? std::move(sectors.Obozns[i]) : std::wstring(),
                         std::move(sectors.Names[i])});
    }
}

const ElbowKind<Elbow4Block, stParams_SubPart> kElbow4Kind = {
    .shell = {.command = kElbow4Command,
              .record = &TesmarBuilder::Params_Taps_Type4,
              .rows = fields::kElbow4Fields,
              .components = {.partList = 301, .wholeItem = L"Отвод", .designation = 340, .name = 343,
                             .parts = kElbow4Pieces, .documents = {337, 338, 339}, .dimPicture = 358,
                             .repeated = RepeatedPart<Elbow4Block>{
                                 .typesAbove = 2, .newCount = 3, .newName = L"Сектор",
                                 .files = [](Elbow4Block& r) -> std::vector<std::wstring>& {
                                     return r.Sector.FileNames;
                                 },
                                 .countKey = L"CountSectors"}},
              .material = MaterialIds{329, 330, 332, 333, 334, 335, 336},
              .typePicture = 328,
              .errorLink = {359, 360}},
    .check = checkElbow4,
    .showPiece = showPiece,
    .typePicture = elbow4TypePicture,
    .dimPicture = elbow4DimPicture,
    .changed = changed,
    .changedBy = kSizeInputs,
    .opened = opened,
    .addOwn = addSectorGrid,
    .handOverOwn = handOverSectors,
    .checkOwnNames = checkSectorNames,
};

}  // namespace

void readSectorTexts(const vtapi::SmartPtr<vtapi::IGridControl>& grid, int count, stParams_Tap_Sectors_Type4& sectors) {
    sectors.Markings.clear();
    sectors.Obozns.clear();
    sectors.Names.clear();
    const int rows = grid ? grid->GetRowCount() : 0;
    for (int i = 1; i <= count; ++i) {
        const bool there = i < rows;
        const std::wstring designation = there ? grid->GetCellText(i, kDesignation) : std::wstring();
        sectors.Markings.push_back(designation);
        sectors.Obozns.push_back(designation);
        sectors.Names.push_back(there ? grid->GetCellText(i, kName) : std::wstring());
    }
}

ErrorList checkElbow4(const stParams_Taps_Type4& e) {
    ErrorList errors;
    if (!(e.d > 2 * e.s)) errors.add(L"Диаметр d должен быть больше", 2 * e.s);
    if (!(e.D > e.d)) errors.add(L"Должно выполняться условие: (D>d).");
    if (!(e.R > 0.5 * e.D)) errors.add(L"Радиус R должен быть больше", 0.5 * e.D);
    // Sizes that hold can still leave no room to narrow from D to d along the bend: with many short
    // sectors on a small angle the cone is steep, and the last sectors would have to widen again
    // (start at 267.60 and end at 300.25). The count that still narrows every sector is offered;
    // where none does, the bend itself is too short for the change of diameter.
    Elbow4Block entries = boundedEntries(e);
    if (errors.empty() && entries.CountSectors >= 1 && !geometry::completeReducingElbowSectors(entries)) {
        int fewer = entries.CountSectors - 1;
        for (; fewer >= 1; --fewer) {
            entries.CountSectors = fewer;
            if (geometry::completeReducingElbowSectors(entries)) break;
        }
        if (fewer >= 1)
            errors.add(L"Секторы не сужаются от D к d: количество секторов должно быть меньше", fewer + 1);
        else
            errors.addSentence(L"Секторы не сужаются от D к d: увеличьте радиус R или угол C");
    }
    return errors;
}

std::wstring elbow4TypePicture(const std::wstring& folder, int part, int, vtapi::vtThemeEnum theme) {
    return elbowPartPicture(folder, {L"Type4", L"Tap_type_4_Tap", L"Tap_Type_4_HalfSector", L"Tap_Type_4_Sector"}, part,
                            themeEnding(theme));
}

// The half-sectors are dimensioned as round pipes cut at one end, the sectors as cut cones.
std::wstring elbow4DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    if (part == 0 || part == 1) return cylinderDimPicture(folder, 202, dimMethod, theme);
    if (part == 2) return coneDimPicture(folder, 216, dimMethod, theme);
    return folder + L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp";
}

void openElbow4Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tap_4 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tap_4::Tap_4(bool isEditMode, int command, TesmarBuilder* record) : Panel(kElbow4Kind, isEditMode, command, record) {}
