// The property panel of tee type 3 (command 253): the joining, the angle, the two diameters and the
// tee's sizes, then each pipe's view (rows in core/ParamFields_Tees.h) with its own material, texts,
// sheet and dimensioning. The tee panel frame runs it; the rules and pictures are here.
#include "panels/Tee_3.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/ParamFields_Tees.h"
#include "core/TesmarSystemSettings.h"
#include "geometry/Tee.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kTee3Command = 253;

using fields::Tee3Block;
using Pipe = stParams_Tee_Pipe_Type3;

// The branch pipe's part file carries the type variable 1, the main pipe's 2. Each is cut from a
// sheet of its own, which its automatic k follows with its own diameter.
const PartPage<Tee3Block, Pipe> kTee3Pipes[] = {
    {.block = &Tee3Block::BranchPipe, .item = L"Патрубок", .newName = L"Патрубок", .subPartType = 1,
     .designation = 340, .name = 343, .sheet = {356, 357, 358, 359, 360, 361, 362, 363, 364}, .dims = {349, 351},
     .dimMethods = kDimMethodsFull, .material = MaterialIds{320, 321, 326, 328, 330, 332, 334},
     .materialKeyPrefix = L"BranchPipe_", .diameter = 304},
    // The main pipe's cut is a hole in its side: only a table describes it, on a larger sheet.
    {.block = &Tee3Block::Pipe, .item = L"Труба", .newName = L"Труба", .subPartType = 2, .designation = 341,
     .name = 344, .sheet = {365, 366, 367, 368, 369, 370, 371, 372, 373}, .formatIndex = 2, .dims = {350, 352},
     .dimMethods = kDimMethodsTableOnly, .dimCountMin = 6, .material = MaterialIds{323, 324, 327, 329, 331, 333, 335},
     .materialKeyPrefix = L"Pipe_", .diameter = 305},
};

const MultiPartKind<Tee3Block, Pipe> kTee3Kind = {
    .command = kTee3Command,
    .record = &TesmarBuilder::Params_Tee_Type3,
    .rows = fields::kTee3Fields,
    .components = {.partList = 301, .wholeItem = L"Тройник", .designation = 339, .name = 342, .parts = kTee3Pipes,
                   .documents = {336, 337, 338}, .dimPicture = 353},
    .typePicture = 319,
    .errorLink = {354, 355},
};

// x ≤ b and x ≥ b within the panels' relative tolerance.
bool atMost(double x, double bound) { return compareDoubleValues(x, bound, 1e-12) <= 0; }
bool atLeast(double x, double bound) {
    const int c = compareDoubleValues(x, bound, 1e-12);
    return c == 0 || c == 1;
}

}  // namespace

// ---- Rules.

ErrorList checkTee3(const stParams_Tee_Type3& e) {
    const bool first = e.idxIsp == 0;
    const double sb = e.BranchPipe.s;
    const double sp = e.Pipe.s;
    const double r = e.d / 2;
    const double R = e.D / 2;
    // With the first joining the branch sits inside the main pipe's wall, L4 above its surface.
    const double gap = first ? e.L4 : 0.0;
    const double a = degToRad(e.A);
    const bool square = compareDoubleValues(e.A, 90, 1e-12) == 0;

    const double widest = first ? e.D - 2 * sp : e.D;
    const double l2 = square ? r + gap : (r + gap) / std::sin(a) - R / std::tan(a);
    const double l1 = square ? r + e.L2 + gap : e.L2 + R / std::tan(a) + r / std::sin(a) + gap / std::sin(a);
    const double l3 = R + r * std::sin(degToRad(90 - e.A));
    const double offset = first ? R - sp - r : R - r;
    // Where the branch's far side meets the main pipe's inner wall, measured along the branch.
    const double q = sqr((e.D - 2 * sp) / 2) - sqr(e.c + r);
    const bool reachable = atLeast(q, 0);
    const double depth = std::sqrt(std::max(q, 0.0)) / std::sin(a);
    const double gapMost = (e.D - 2 * sp - e.d) * std::sin(a) / 2;
    // The hole cut in the main pipe's sheet, the branch (and with the first joining the gap round
    // it) shifted by the offset, must lie within half the turn of the sheet's neutral layer: past
    // it the hole would run round the pipe's far side. A thick main pipe rolled on a thin branch
    // leaves less room there than the offset's own bound.
    const double tm = (1 - e.Pipe.k) * sp;
    const double rm = (e.D - 2 * tm) / 2;
    auto holeFits = [&](const stParams_Tee_Type3& t) {
        const double hole = geometry::tee3HoleRadius(t, tm);
        return (t.c + hole) / rm <= 1 && (hole - t.c) / rm <= 1;
    };
    stParams_Tee_Type3 ungapped = e;
    ungapped.L4 = 0;
    const double holeRoom = rm - geometry::tee3HoleRadius(ungapped, tm);  // for the offset and the gap

    ErrorList errors;
    if (!(e.d > 2 * sb)) errors.add(L"Диаметр d должен быть больше", 2 * sb);
    // The bounds below stand on the main pipe's wall: with a sheet too thick for its diameter they
    // fall below zero, and only the diameter's line is told.
    const bool wall = e.D > 2 * sp;
    if (!wall) errors.add(L"Диаметр D должен быть больше", 2 * sp);
    if (wall && !atMost(e.d, widest)) errors.add(L"Диаметр d должен быть меньше или равен", widest);
    if (!(e.L2 > l2)) errors.add(L"Размер L2 должен быть больше", l2);
    if (!(e.L1 > l1)) errors.add(L"Длина трубы L1 должна быть больше", l1);
    if (!(e.L3 > l3)) errors.add(L"Размер L3 должен быть больше", l3);
    if (!wall) return errors;
    // A branch that misses the main pipe's inner wall is an offset too large, even where the
    // offset's own bound holds within its tolerance: the list then says so, never "no errors".
    const bool offsetHolds = atMost(e.c, offset) && (!first || reachable) && holeFits(ungapped);
    if (!offsetHolds) errors.add(L"Смещение c должно быть меньше или равно", std::min(offset, holeRoom));
    if (first) {
        if (reachable && !atMost(e.L5, depth)) errors.add(L"Заглубление L5 должно быть меньше или равно", depth);
        // With the offset in bounds, what it leaves of the hole's room bounds the gap too.
        if (!offsetHolds) {
            if (!atMost(e.L4, gapMost)) errors.add(L"Зазор L4 должен быть меньше или равен", gapMost);
        } else if (!atMost(e.L4, gapMost) || !holeFits(e)) {
            errors.add(L"Зазор L4 должен быть меньше или равен", std::min(gapMost, holeRoom - e.c));
        }
    }
    return errors;
}

// ---- Pictures.

std::wstring tee3TypePicture(const std::wstring& folder, int part, int joining, vtapi::vtThemeEnum theme) {
    std::wstring path = folder + L"/Images/Params/Tees/Type3/96/";
    if (part < 0 && (joining == 0 || joining == 1))
        path += L"Tee_type_3_isp" + std::to_wstring(joining + 1) + themeEnding(theme);
    if (part == 0) path += L"Tee_type_3_BranchPipe" + themeEnding(theme);
    if (part == 1) path += L"Tee_type_3_Pipe" + themeEnding(theme);
    return path;
}

std::wstring tee3DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (part < 0 || part > 1) return prefix + L"Not_Image/96/Not_Image.bmp";
    static const wchar_t* const branch[] = {L"Between_contour_lines", L"From_auxiliary_line", L"Table", L"Not_dim"};
    static const wchar_t* const pipe[] = {L"Table", L"Not_dim"};
    std::wstring path = prefix + L"Tees/Type3/96/" + (part == 0 ? L"BranchPipe/" : L"Pipe/");
    const int count = part == 0 ? 4 : 2;
    if (dimMethod >= 0 && dimMethod < count) path += (part == 0 ? branch : pipe)[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

namespace {

const TeeRules<stParams_Tee_Type3> kTee3Rules = {
    .check = checkTee3,
    .typePicture = tee3TypePicture,
    .dimPicture = tee3DimPicture,
};

}  // namespace

void openTee3Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tee_3 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tee_3::Tee_3(bool isEditMode, int command, TesmarBuilder* record)
    : TeePanel(*this, kTee3Kind, kTee3Rules, isEditMode, command, record) {}

stParams_Tee_Type3 Tee_3::readEntries() const {
    stParams_Tee_Type3 entries = Shell.read();
    entries.idxIsp = Shell.method();
    entries.BranchPipe.s = Shell.controls().value(kTee3Pipes[0].material->thickness);
    entries.Pipe.s = Shell.controls().value(kTee3Pipes[1].material->thickness);
    entries.BranchPipe.k = Shell.controls().value(kTee3Pipes[0].material->k);
    entries.Pipe.k = Shell.controls().value(kTee3Pipes[1].material->k);
    return entries;
}

void Tee_3::showPipeValues(int part) {
    const stParams_Tee_Type3 e = readEntries();
    if (part == 0) showValue(fields::kTee3BranchBoxes.diameter, e.d);
    if (part == 1) {
        showValue(fields::kTee3PipeBoxes.diameter, e.D);
        showValue(fields::kTee3PipeBoxes.length, e.L1);
    }
}

void Tee_3::completeHandOver(stParams_Tee_Type3& record) {
    if (record.idxIsp != 0) record.L4 = record.L5 = 0;
}
