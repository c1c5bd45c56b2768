// Tee 1 (command 251): three round pipes of one diameter whose axes meet in one point, each a part
// of its own cut at its inner end by the two mitre planes of its joints; the assembly turns the side
// pipes apart by A and joins each to the central pipe at a pair of connection points.
#include "geometry/Elbow.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_Tees.h"

namespace {

enum class Tee1Pipe { Central, Left, Right };

const wchar_t* pipeWord(Tee1Pipe which) {
    switch (which) {
    case Tee1Pipe::Central: return L"Патрубок центральный";
    case Tee1Pipe::Left: return L"Патрубок левый";
    default: return L"Патрубок правый";
    }
}

std::wstring buildPipe(TeeDocument& document, const TesmarBuilder& record, const geometry::TeeOne& cuts, Tee1Pipe which) {
    const stParams_Tee_Type1& t = record.Params_Tee_Type1;
    const stParams_SubPart& block = which == Tee1Pipe::Central ? t.Central_Pipe
                                    : which == Tee1Pipe::Left  ? t.Left_Pipe
                                                               : t.Right_Pipe;
    const geometry::PipeSegment& piece = which == Tee1Pipe::Central ? cuts.centralPipe
                                         : which == Tee1Pipe::Left  ? cuts.leftPipe
                                                                    : cuts.rightPipe;
    // The central pipe's profile is turned half a turn against the side pipes' for one seam angle.
    const double seam = which == Tee1Pipe::Central ? block.B + 180.0 : block.B;
    // Both mitres turn about base axis 72 through the common point, measured from base plane 1.
    const double a1 = piece.cut1;
    const double a2 = 180.0 - piece.cut2;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto sketch = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, (t.D - 2.0 * t.s) / 2.0, seam);
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{record.GetK(), piece.height, t.s, 1, std::nullopt});
    auto axis = baseObject(frame, 72);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, a1, 1), 1);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, a2, 1), 0);
    makeConnectionPoint(frame, connectionPointName(pipeWord(which), 1), 0.0, a1 + 180.0, a1 + 270.0);
    makeConnectionPoint(frame, connectionPointName(pipeWord(which), 2), 0.0, a2, a2 - 90.0);
    return completeComponentPart(frame, record, {block.Marking, block.Obozn, block.Name, block.FileName},
                                 static_cast<double>(static_cast<int>(which) + 1));
}

}  // namespace

// The pipes' walls must leave room for the seam's gap, and every pipe some length.
std::optional<std::wstring> Model_Tees_Type1_Check(const TesmarBuilder& record, const geometry::MitredTee&) {
    const stParams_Tee_Type1& t = record.Params_Tee_Type1;
    if (seamFits((t.D - 2.0 * t.s) / 2.0) && t.L1 > 0 && t.L2 > 0 && t.L3 > 0) return std::nullopt;
    return modelNotBuiltText(L"Размеры тройника не определены при этих значениях.");
}

std::wstring Model_Tees_Type1_Central_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee) {
    return buildPipe(document, record, tee.cuts, Tee1Pipe::Central);
}

std::wstring Model_Tees_Type1_Left_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee) {
    return buildPipe(document, record, tee.cuts, Tee1Pipe::Left);
}

std::wstring Model_Tees_Type1_Right_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee) {
    return buildPipe(document, record, tee.cuts, Tee1Pipe::Right);
}

void Model_Tees_Type1(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee&,
                      std::wstring central, std::wstring left, std::wstring right) {
    const stParams_Tee_Type1& t = record.Params_Tee_Type1;
    const auto point = [](Tee1Pipe which, int number) { return connectionPointName(pipeWord(which), number); };

    AssemblyFrame assembly = openAssembly(document);
    auto C = insertComponent(assembly, central, {.fixed = true});
    if (!C) return;
    const auto central1 = pointAxes(C, point(Tee1Pipe::Central, 1));
    if (!central1) return;
    const auto central2 = pointAxes(C, point(Tee1Pipe::Central, 2));
    if (!central2) return;

    auto L = insertComponent(assembly, left, {.turn = Turn{0, 1, 0, 180.0 - t.A / 2.0}});
    if (!L) return;
    const auto left1 = pointAxes(L, point(Tee1Pipe::Left, 1));
    if (!left1) return;
    join(assembly, *central2, *left1);

    auto R = insertComponent(assembly, right, {.turn = Turn{0, 1, 0, 180.0 + t.A / 2.0}});
    if (!R) return;
    const auto right2 = pointAxes(R, point(Tee1Pipe::Right, 2));
    if (!right2) return;
    join(assembly, *central1, *right2);

    completeAssembly(assembly, L"Тройник", 251, {t.Marking, t.Obozn, t.Name}, macroParams(t, record));
}
