// The key lists of the "PARAMS" section, one table per command, and their write into the section.
// Keys are the panels' own words and differ from field names in places (H stored as "H1", d as
// "d1"): a panel reopening a build reads exactly these.
#include "models/MacroParamsSection.h"

#include <iterator>

namespace {

using vtapi::StorageValue;

template <class Block>
struct KeyRow {
    const wchar_t* key;
    StorageValue (*value)(const Block&);
};

// A key and the block's value under it; the value's C++ type is the stored type.
#define KEY(name, expr) {name, [](const auto& b) -> StorageValue { return expr; }}

template <class Block, std::size_t N>
MacroParams listOf(const Block& block, const KeyRow<Block> (&rows)[N]) {
    MacroParams params;
    params.reserve(N + 7);
    for (const auto& row : rows) params.push_back({row.key, row.value(block)});
    return params;
}

MacroParams withSheetMaterial(MacroParams own, const TesmarBuilder& record, double s) {
    MacroParams closing = sheetMaterialParams(record, s);
    own.insert(own.end(), std::make_move_iterator(closing.begin()), std::make_move_iterator(closing.end()));
    return own;
}

const KeyRow<stParams_CylindricalPipes_Type1> kCylinder1[] = {KEY(L"D", b.D), KEY(L"H", b.H)};

const KeyRow<stParams_CylindricalPipes_Type2> kCylinder2[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"A", b.A), KEY(L"D", b.D), KEY(L"H1", b.H),
    KEY(L"h2", b.h), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_CylindricalPipes_Type3> kCylinder3[] = {
    KEY(L"A1", b.A1), KEY(L"A2", b.A2), KEY(L"D", b.D), KEY(L"H1", b.H),
    KEY(L"AngleRotatePlane", b.AngleRotatePlane), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_CylindricalPipes_Type4> kCylinder4[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"C1", b.C1), KEY(L"C2", b.C2), KEY(L"D", b.D), KEY(L"H", b.H),
    KEY(L"H1", b.H1), KEY(L"H2", b.H2), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_CylindricalPipes_Type5> kCylinder5[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"C1", b.C1), KEY(L"C2", b.C2), KEY(L"D", b.D), KEY(L"H", b.H),
    KEY(L"X", b.X), KEY(L"A", b.A), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_ConicalPipes_Type1> kCone1[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"D", b.D), KEY(L"H", b.H), KEY(L"A", b.A)};

const KeyRow<stParams_ConicalPipes_Type2> kCone2[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"d1", b.d), KEY(L"D2", b.D), KEY(L"H", b.H), KEY(L"A", b.A)};

const KeyRow<stParams_ConicalPipes_Type3> kCone3[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"A", b.A), KEY(L"D", b.D), KEY(L"H1", b.H1),
    KEY(L"H2", b.H2), KEY(L"C", b.C), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_ConicalPipes_Type4> kCone4[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"C1", b.C1), KEY(L"C2", b.C2), KEY(L"d1", b.d), KEY(L"D2", b.D),
    KEY(L"A", b.A), KEY(L"H", b.H), KEY(L"H1", b.H1), KEY(L"H2", b.H2), KEY(L"B", b.B),
    KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_ConicalPipes_Type5> kCone5[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"d1", b.d), KEY(L"D2", b.D), KEY(L"H", b.H), KEY(L"X", b.X),
    KEY(L"C", b.C), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_ConicalPipes_Type6> kCone6[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"E", b.E), KEY(L"F", b.F), KEY(L"d1", b.d), KEY(L"D2", b.D),
    KEY(L"X", b.X), KEY(L"H", b.H), KEY(L"B", b.B), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_TransitionalPipes_Type1> kTransition[] = {
    KEY(L"A", b.A), KEY(L"B", b.B), KEY(L"D", b.D), KEY(L"H", b.H), KEY(L"X", b.X), KEY(L"Y", b.Y),
    KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_TransitionalPipes_Type2> kOffset[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"D", b.D), KEY(L"L1", b.L1), KEY(L"L2", b.L2), KEY(L"L3", b.L3),
    KEY(L"H", b.H), KEY(L"C", b.C), KEY(L"LeftPipe_B", b.LeftPipe.B),
    KEY(L"LeftPipe_CountPoints", b.LeftPipe.CountPoints), KEY(L"RightPipe_B", b.RightPipe.B),
    KEY(L"RightPipe_CountPoints", b.RightPipe.CountPoints), KEY(L"TransitionPipe_B", b.TransitionPipe.B),
    KEY(L"TransitionPipe_CountPoints", b.TransitionPipe.CountPoints)};

const KeyRow<stParams_ShapedPipes_Rect> kRect[] = {
    KEY(L"A", b.A), KEY(L"B", b.B), KEY(L"H", b.H), KEY(L"Rv", b.Rv), KEY(L"C1", b.C1), KEY(L"C2", b.C2),
    KEY(L"Z", b.Z), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_ShapedPipes_Polygon> kPolygon[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"Rb", b.Rb), KEY(L"Rm", b.Rm), KEY(L"H", b.H), KEY(L"Rv", b.Rv),
    KEY(L"C1", b.C1), KEY(L"C2", b.C2), KEY(L"n", b.n), KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_ShapedPipes_FlatOval> kFlatOval[] = {
    KEY(L"A", b.A), KEY(L"B", b.B), KEY(L"H", b.H), KEY(L"C1", b.C1), KEY(L"C2", b.C2), KEY(L"Z", b.Z),
    KEY(L"CountPoints", b.CountPoints)};

const KeyRow<stParams_Tee_Type1> kTee1[] = {
    KEY(L"A", b.A), KEY(L"D", b.D), KEY(L"L1", b.L1), KEY(L"L2", b.L2), KEY(L"L3", b.L3),
    KEY(L"Central_Pipe_B", b.Central_Pipe.B), KEY(L"Central_Pipe_CountPoints", b.Central_Pipe.CountPoints),
    KEY(L"Left_Pipe_B", b.Left_Pipe.B), KEY(L"Left_Pipe_CountPoints", b.Left_Pipe.CountPoints),
    KEY(L"Right_Pipe_B", b.Right_Pipe.B), KEY(L"Right_Pipe_CountPoints", b.Right_Pipe.CountPoints)};

const KeyRow<stParams_Tee_Type2> kTee2[] = {
    KEY(L"D", b.D), KEY(L"L1", b.L1), KEY(L"L2", b.L2), KEY(L"L3", b.L3),
    KEY(L"Pipe_1_B", b.Pipe_1.B), KEY(L"Pipe_1_CountPoints", b.Pipe_1.CountPoints),
    KEY(L"Pipe_2_B", b.Pipe_2.B), KEY(L"Pipe_2_CountPoints", b.Pipe_2.CountPoints),
    KEY(L"Pipe_3_B", b.Pipe_3.B), KEY(L"Pipe_3_CountPoints", b.Pipe_3.CountPoints)};

const KeyRow<stParams_Tee_Type3> kTee3[] = {
    KEY(L"idxIsp", b.idxIsp), KEY(L"A", b.A), KEY(L"d1", b.d), KEY(L"D2", b.D), KEY(L"L1", b.L1),
    KEY(L"L2", b.L2), KEY(L"L3", b.L3), KEY(L"L4", b.L4), KEY(L"L5", b.L5), KEY(L"c", b.c),
    KEY(L"BranchPipe_B", b.BranchPipe.B), KEY(L"BranchPipe_CountPoints", b.BranchPipe.CountPoints),
    KEY(L"Pipe_B", b.Pipe.B), KEY(L"Pipe_CountPoints", b.Pipe.CountPoints),
    KEY(L"BranchPipe_UseBQT", b.BranchPipe.UseBQT), KEY(L"BranchPipe_Material", b.BranchPipe.Material),
    KEY(L"BranchPipe_Location", b.BranchPipe.Location), KEY(L"BranchPipe_Ro", b.BranchPipe.Ro),
    KEY(L"BranchPipe_s", b.BranchPipe.s), KEY(L"BranchPipe_idxK", b.BranchPipe.idxK),
    KEY(L"BranchPipe_k", b.BranchPipe.k),
    KEY(L"Pipe_UseBQT", b.Pipe.UseBQT), KEY(L"Pipe_Material", b.Pipe.Material),
    KEY(L"Pipe_Location", b.Pipe.Location), KEY(L"Pipe_Ro", b.Pipe.Ro), KEY(L"Pipe_s", b.Pipe.s),
    KEY(L"Pipe_idxK", b.Pipe.idxK), KEY(L"Pipe_k", b.Pipe.k)};

const KeyRow<stParams_Tee_Type4> kTee4[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"A", b.A), KEY(L"L", b.L), KEY(L"H", b.H), KEY(L"d1", b.d),
    KEY(L"D2", b.D), KEY(L"L1", b.L1), KEY(L"Left_Pipe_B", b.Left_Pipe.B),
    KEY(L"Left_Pipe_CountPoints", b.Left_Pipe.CountPoints), KEY(L"Right_Pipe_B", b.Right_Pipe.B),
    KEY(L"Right_Pipe_CountPoints", b.Right_Pipe.CountPoints)};

const KeyRow<stParams_Tee_Type5> kTee5[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"Ar", b.Ar), KEY(L"L", b.L), KEY(L"H", b.H), KEY(L"D", b.D),
    KEY(L"dtr", b.dtr), KEY(L"dp", b.dp), KEY(L"Ltr", b.Ltr), KEY(L"Lp", b.Lp), KEY(L"Trunk_B", b.Trunk.B),
    KEY(L"Trunk_CountPoints", b.Trunk.CountPoints), KEY(L"Branch_B", b.Branch.B),
    KEY(L"Branch_CountPoints", b.Branch.CountPoints)};

const KeyRow<stParams_Taps_Type1> kElbow1[] = {
    KEY(L"A", b.A), KEY(L"D", b.D), KEY(L"R", b.R), KEY(L"L1", b.L1), KEY(L"L2", b.L2),
    KEY(L"CountSectors", b.CountSectors), KEY(L"Half_Sector_1_B", b.Half_Sector_1.B),
    KEY(L"Half_Sector_1_CountPoints", b.Half_Sector_1.CountPoints), KEY(L"Half_Sector_2_B", b.Half_Sector_2.B),
    KEY(L"Half_Sector_2_CountPoints", b.Half_Sector_2.CountPoints), KEY(L"Sector_B", b.Sector.B),
    KEY(L"Sector_CountPoints", b.Sector.CountPoints)};

// The shaped elbows have no seam angle: their gap lies in the sketch.
const KeyRow<stParams_Taps_Type2> kElbow2[] = {
    KEY(L"C", b.C), KEY(L"A", b.A), KEY(L"B", b.B), KEY(L"Rv", b.Rv), KEY(L"Z", b.Z), KEY(L"R", b.R),
    KEY(L"L1", b.L1), KEY(L"L2", b.L2), KEY(L"CountSectors", b.CountSectors),
    KEY(L"Half_Sector_1_CountPoints", b.Half_Sector_1.CountPoints),
    KEY(L"Half_Sector_2_CountPoints", b.Half_Sector_2.CountPoints),
    KEY(L"Sector_CountPoints", b.Sector.CountPoints)};

const KeyRow<stParams_Taps_Type3> kElbow3[] = {
    KEY(L"idxSposobBuild", b.idxSposobBuild), KEY(L"C", b.C), KEY(L"Rb", b.Rb), KEY(L"Rm", b.Rm), KEY(L"L1", b.L1),
    KEY(L"L2", b.L2), KEY(L"R", b.R), KEY(L"Rv", b.Rv), KEY(L"n", b.n), KEY(L"CountSectors", b.CountSectors),
    KEY(L"Half_Sector_1_CountPoints", b.Half_Sector_1.CountPoints),
    KEY(L"Half_Sector_2_CountPoints", b.Half_Sector_2.CountPoints),
    KEY(L"Sector_CountPoints", b.Sector.CountPoints)};

// One seam angle and one accuracy serve every conical sector.
const KeyRow<stParams_Taps_Type4> kElbow4[] = {
    KEY(L"C", b.C), KEY(L"d1", b.d), KEY(L"D2", b.D), KEY(L"R", b.R), KEY(L"l_1", b.l1), KEY(L"l_2", b.l2),
    KEY(L"l_3", b.l3), KEY(L"L1", b.L1), KEY(L"l_4", b.l4), KEY(L"l_5", b.l5), KEY(L"l_6", b.l6),
    KEY(L"L2", b.L2), KEY(L"CountSectors", b.CountSectors), KEY(L"Half_Sector_1_B", b.Half_Sector_1.B),
    KEY(L"Half_Sector_1_CountPoints", b.Half_Sector_1.CountPoints), KEY(L"Half_Sector_2_B", b.Half_Sector_2.B),
    KEY(L"Half_Sector_2_CountPoints", b.Half_Sector_2.CountPoints), KEY(L"Sector_B", b.Sector.B),
    KEY(L"Sector_CountPoints", b.Sector.CountPoints)};

#undef KEY

}  // namespace

MacroParams sheetMaterialParams(const TesmarBuilder& record, double s) {
    return {{L"UseBQT", StorageValue(record.UseBQT)},   {L"Material", StorageValue(record.Material)},
            {L"Location", StorageValue(record.Location)}, {L"Ro", StorageValue(record.GetRo())},
            {L"s", StorageValue(s)},                      {L"idxK", StorageValue(record.GetIdxK())},
            {L"k", StorageValue(record.GetK())}};
}

// clang-format off
MacroParams macroParams(const stParams_CylindricalPipes_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCylinder1), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCylinder2), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type3& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCylinder3), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCylinder4), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type5& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCylinder5), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCone1), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCone2), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type3& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCone3), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCone4), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type5& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCone5), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type6& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kCone6), r, b.s); }
MacroParams macroParams(const stParams_TransitionalPipes_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kTransition), r, b.s); }
MacroParams macroParams(const stParams_TransitionalPipes_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kOffset), r, b.s); }
MacroParams macroParams(const stParams_ShapedPipes_Rect& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kRect), r, b.s); }
MacroParams macroParams(const stParams_ShapedPipes_Polygon& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kPolygon), r, b.s); }
MacroParams macroParams(const stParams_ShapedPipes_FlatOval& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kFlatOval), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kTee1), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kTee2), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type3& b, const TesmarBuilder&) { return listOf(b, kTee3); }
MacroParams macroParams(const stParams_Tee_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kTee4), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type5& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kTee5), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kElbow1), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kElbow2), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type3& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kElbow3), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, kElbow4), r, b.s); }
// clang-format on

void saveMacroParams(const vtapi::SmartPtr<vtapi::IPart>& topPart, const vtapi::SmartPtr<vtapi::IMacroElement>& macro,
                     const MacroParams& params) {
    auto manager = topPart.query<vtapi::IPropertyOwner>()->GetStorageManager(true);
    auto storage = manager->CreateObjectStorage(macro.query<vtapi::IVortanAPIObject>());
    auto section = storage->CreateSection(L"PARAMS");
    section->BeginWrite(L"", 25);
    for (const MacroParam& param : params) section->AddValue(L"", param.value, param.key);
}
