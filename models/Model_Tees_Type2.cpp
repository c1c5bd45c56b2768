// Tee 2 (command 252): three round pipes of one diameter along the three edges of a box's corner,
// each a part of its own mitred at 45 degrees towards the other two; the assembly turns pipe 2 a
// quarter about Y and pipe 3 three quarters about X and joins both to pipe 1.
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_Tees.h"

namespace {

std::wstring pipeWord(int number) { return L"Патрубок " + std::to_wstring(number); }

std::wstring buildPipe(TeeDocument& document, const TesmarBuilder& record, int number) {
    const stParams_Tee_Type2& t = record.Params_Tee_Type2;
    const stParams_SubPart& block = number == 1 ? t.Pipe_1 : number == 2 ? t.Pipe_2 : t.Pipe_3;
    const double L = number == 1 ? t.L1 : number == 2 ? t.L2 : t.L3;
    const double R = t.D / 2.0;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto sketch = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, (t.D - 2.0 * t.s) / 2.0, 180.0 - block.B);
    });
    // The common point lies on the axis R above base plane 1; both mitres pass through it.
    makeSheetBody(frame, sketch, ExtrudedSheet{record.GetK(), L + R, t.s, 1, std::nullopt});
    makeHingedCut(frame, base, {-R, -R, 0.0, -R, R, 0.0, std::nullopt, 135.0, 1, 0});
    makeHingedCut(frame, base, {-R, -R, 0.0, R, -R, 0.0, std::nullopt, 45.0, 1, 1});
    makeConnectionPoint(frame, connectionPointName(pipeWord(number), 1), R, 135.0, 45.0, 73);
    makeConnectionPoint(frame, connectionPointName(pipeWord(number), 2), R, 315.0, 45.0, 72);
    // The three files would share one proposed name: each gets its number; the part keeps its name.
    return completeComponentPart(
        frame, record,
        {block.Marking, block.Obozn, block.Name, block.FileName, block.Name + L"_" + std::to_wstring(number)},
        static_cast<double>(number));
}

}  // namespace

// The wall must leave room for the seam's gap, and every pipe reach the common point.
std::optional<std::wstring> Model_Tees_Type2_Check(const TesmarBuilder& record, const geometry::CornerTee&) {
    const stParams_Tee_Type2& t = record.Params_Tee_Type2;
    const double R = t.D / 2.0;
    if (seamFits((t.D - 2.0 * t.s) / 2.0) && allFinite({R, t.L1, t.L2, t.L3}) &&
        t.L1 + R > 0 && t.L2 + R > 0 && t.L3 + R > 0)
        return std::nullopt;
    return modelNotBuiltText(L"Размеры тройника не определены при этих значениях.");
}

std::wstring Model_Tees_Type2_Pipe_1(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee&) {
    return buildPipe(document, record, 1);
}

std::wstring Model_Tees_Type2_Pipe_2(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee&) {
    return buildPipe(document, record, 2);
}

std::wstring Model_Tees_Type2_Pipe_3(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee&) {
    return buildPipe(document, record, 3);
}

void Model_Tees_Type2(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee&,
                      std::wstring pipe1, std::wstring pipe2, std::wstring pipe3) {
    const stParams_Tee_Type2& t = record.Params_Tee_Type2;

    AssemblyFrame assembly = openAssembly(document);
    auto P1 = insertComponent(assembly, pipe1, {.fixed = true});
    if (!P1) return;
    const auto first1 = pointAxes(P1, connectionPointName(pipeWord(1), 1));
    if (!first1) return;
    const auto first2 = pointAxes(P1, connectionPointName(pipeWord(1), 2));
    if (!first2) return;

    auto P2 = insertComponent(assembly, pipe2, {.turn = Turn{0, 1, 0, 90.0}});
    if (!P2) return;
    const auto second2 = pointAxes(P2, connectionPointName(pipeWord(2), 2));
    if (!second2) return;
    join(assembly, *first1, *second2);

    auto P3 = insertComponent(assembly, pipe3, {.turn = Turn{1, 0, 0, 270.0}});
    if (!P3) return;
    const auto third1 = pointAxes(P3, connectionPointName(pipeWord(3), 1));
    if (!third1) return;
    join(assembly, *first2, *third1);

    completeAssembly(assembly, L"Тройник", 252, {t.Marking, t.Obozn, t.Name}, macroParams(t, record));
}
