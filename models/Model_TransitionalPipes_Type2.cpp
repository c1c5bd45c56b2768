// The offset pipe's assembly (command 222): the left pipe fixed, the transition pipe and the
// right pipe inserted and placed, each joint held by two mates between the connection points'
// axes. A connection point missing from a component file stops the assembly with a message.
#include "geometry/OffsetPipe.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/Model_TransitionalPipes.h"

void Model_TransitionalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::OffsetPipeFitting& offset, std::wstring left, std::wstring transition,
                                   std::wstring right) {
    // Both the offset and the angle are stored, whichever the method gave.
    const stParams_TransitionalPipes_Type2& p = offset.block;
    const std::wstring leftPipe = L"Патрубок левый";
    const std::wstring transitionPipe = L"Патрубок переходный";
    const std::wstring rightPipe = L"Патрубок правый";

    AssemblyFrame assembly = openAssembly(document);

    auto L = insertComponent(assembly, left, {0.0, 0.0, 0.0, Turn{0, 1, 0, 270.0}, true, true});
    if (!L) return;
    const auto leftPoint = pointAxes(L, connectionPointName(leftPipe));
    if (!leftPoint) return;

    auto T = insertComponent(assembly, transition,
                             {-p.L1, 0.0, -offset.drop, Turn{0, 0, 1, 180.0}, true});
    if (!T) return;
    const auto farEnd = pointAxes(T, connectionPointName(transitionPipe, 1));
    if (!farEnd) return;
    const auto nearEnd = pointAxes(T, connectionPointName(transitionPipe, 2));
    if (!nearEnd) return;
    join(assembly, *leftPoint, *nearEnd);

    auto R = insertComponent(assembly, right, {-p.L3, 0.0, p.H, Turn{0, 1, 0, 90.0}, true});
    if (!R) return;
    const auto rightPoint = pointAxes(R, connectionPointName(rightPipe));
    if (!rightPoint) return;
    join(assembly, *farEnd, *rightPoint);

    completeAssembly(assembly, L"Утка", 222, {p.Marking, p.Obozn, p.Name}, macroParams(p, record));
}
