// The three round pipes of the offset (command 222), each a part of its own: the left and right
// pipes square at the near end and mitred at the far end, the transition pipe mitred at both
// ends by parallel planes, every joint at half the offset angle. Each returns its saved file.
#include "core/NumericHelpers.h"
#include "geometry/OffsetPipe.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_TransitionalPipes.h"

namespace {

enum class OffsetComponent { Left, Right, Transition };

struct ComponentSpec {
    OffsetComponent which;
    const wchar_t* name;  // the component as its connection points name it
    double subPartType;
};

constexpr ComponentSpec kLeft{OffsetComponent::Left, L"Патрубок левый", 1.0};
constexpr ComponentSpec kRight{OffsetComponent::Right, L"Патрубок правый", 2.0};
constexpr ComponentSpec kTransition{OffsetComponent::Transition, L"Патрубок переходный", 3.0};

const stParams_SubPart& blockOf(const stParams_TransitionalPipes_Type2& p, OffsetComponent which) {
    switch (which) {
    case OffsetComponent::Left: return p.LeftPipe;
    case OffsetComponent::Right: return p.RightPipe;
    default: return p.TransitionPipe;
    }
}

const geometry::PipeSegment& pieceOf(const geometry::OffsetPipe& o, OffsetComponent which) {
    switch (which) {
    case OffsetComponent::Left: return o.leftPipe;
    case OffsetComponent::Right: return o.rightPipe;
    default: return o.transitionPipe;
    }
}

std::wstring buildComponent(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::OffsetPipeFitting& offset, const ComponentSpec& spec) {
    const stParams_TransitionalPipes_Type2& p = offset.block;
    const stParams_SubPart& block = blockOf(p, spec.which);
    const double k = record.GetK();
    const double r = p.D * 0.5;
    const geometry::PipeSegment& piece = pieceOf(offset.offset, spec.which);
    const double a = piece.cut1;  // each mitre takes half the turn
    const double h = piece.height;
    const double drop = offset.drop;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    // The sketch holds the inner surface; the sheet grows outward to the outer diameter D the
    // pipe's outline is developed from. The mitres hinge on the outer surface.
    const double inner = offset.innerRadius;
    auto sketch =
        makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, inner, block.B + 180.0); });
    makeSheetBody(frame, sketch, ExtrudedSheet{k, h, p.s, 1, std::nullopt});
    makeHingedCut(frame, base, {-r, -r, h, -r, r, h, h, a, 1, 0});
    if (spec.which == OffsetComponent::Transition) makeHingedCut(frame, base, {r, -r, 0.0, r, r, 0.0, std::nullopt, a, 1, 1});

    // Each point sits on the axis at the centre of a cut end.
    if (spec.which == OffsetComponent::Transition) {
        makeConnectionPoint(frame, connectionPointName(spec.name, 1), h - drop, a, a + 90.0);
        makeConnectionPoint(frame, connectionPointName(spec.name, 2), drop, a + 180.0, a + 180.0 + 90.0);
    } else {
        makeConnectionPoint(frame, connectionPointName(spec.name), h - drop, a, a + 90.0);
    }
    return completeComponentPart(frame, record, {block.Marking, block.Obozn, block.Name, block.FileName},
                                 spec.subPartType);
}

}  // namespace

std::wstring Model_TransitionalPipes_Type2_LeftPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                    const TesmarBuilder& record, const geometry::OffsetPipeFitting& offset) {
    return buildComponent(document, record, offset, kLeft);
}

std::wstring Model_TransitionalPipes_Type2_TransitionPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                          const TesmarBuilder& record,
                                                          const geometry::OffsetPipeFitting& offset) {
    return buildComponent(document, record, offset, kTransition);
}

std::wstring Model_TransitionalPipes_Type2_RightPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                     const TesmarBuilder& record, const geometry::OffsetPipeFitting& offset) {
    return buildComponent(document, record, offset, kRight);
}

// Each part is built in the order the assembly takes them: an accuracy below 1 stops the part it
// belongs to, and a sheet that leaves no room for the seam's gap stops every part.
std::optional<std::wstring> offsetPipeModelCheck(const TesmarBuilder& record, const Fitting&) {
    const stParams_TransitionalPipes_Type2& p = record.Params_TransitionalPipes_Type2;
    const std::wstring accuracy = modelNotBuiltText(L"Точность построения должна быть больше нуля.");
    if (p.LeftPipe.CountPoints <= 0) return accuracy;
    if (!((p.D - 2.0 * p.s) * 0.5 >= 0.0005))
        return modelNotBuiltText(L"Трубы отвода со смещением не определены при этих размерах.");
    if (p.TransitionPipe.CountPoints <= 0 || p.RightPipe.CountPoints <= 0) return accuracy;
    return std::nullopt;
}
