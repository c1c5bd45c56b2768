// The offset pipe's assembly (command 222): the left pipe fixed, the transition pipe and the
// right pipe inserted and placed, each joint held by two mates between the connection points'
// axes. A connection point missing from a component file stops the assembly with a message.
#include <cmath>
#include <optional>

#include "core/NumericHelpers.h"
#include "core/TesmarSystemSettings.h"
#include "geometry/OffsetPipe.h"
#include "models/ComponentPart.h"
#include "models/Model_TransitionalPipes.h"
#include "models/ModelOutputServices.h"

namespace {

struct PointAxes {
    vtapi::SmartPtr<vtapi::IModelObject> axis71;
    vtapi::SmartPtr<vtapi::IModelObject> axis72;
};

std::optional<PointAxes> pointAxes(vtapi::SmartPtr<vtapi::IPart>& component, const std::wstring& name) {
    const std::wstring translated = translate(name);
    auto point = getConjunctivePointByName(component, translated);
    if (!point) {
        reportModelNotBuilt(L"В файле детали не найдена присоединительная точка:", translated);
        return std::nullopt;
    }
    return PointAxes{point->GetAxisObject(71), point->GetAxisObject(72)};
}

vtapi::SmartPtr<vtapi::IPart> insertPlaced(PartFrame& frame, const std::wstring& path, double ax, double ay, double az,
                                           double degrees, double x, double y, double z) {
    auto component = frame.part->GetComponents()->InsertPartFile(path, true, true);
    component->GetPlacement()->RotateAboutAxis(0.0, 0.0, 0.0, ax, ay, az, degrees);
    component->GetPlacement()->SetOrigin(x, y, z);
    component->ApplyPlacement(true);
    return component;
}

void mate(vtapi::SmartPtr<vtapi::IMateCollection>& mates, const vtapi::SmartPtr<vtapi::IModelObject>& first,
          const vtapi::SmartPtr<vtapi::IModelObject>& second, int orientation) {
    auto joint = mates->AddNew(0);
    joint->SetFirstObject(first);
    joint->SetSecondObject(second);
    joint->SetOrientation(orientation);
    joint->ApplyChanges();
}

// Both axis pairs of a joint: the 71 axes turned against each other, the 72 axes alike.
void join(vtapi::SmartPtr<vtapi::IMateCollection>& mates, const PointAxes& a, const PointAxes& b) {
    mate(mates, a.axis71, b.axis71, -1);
    mate(mates, a.axis72, b.axis72, 1);
}

}  // namespace

void Model_TransitionalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record,
                                   std::wstring left, std::wstring transition, std::wstring right) {
    const auto offset = geometry::completeOffsetPipe(record->Params_TransitionalPipes_Type2);
    if (!offset) {
        reportModelNotBuilt(L"Трубы отвода со смещением не определены при этих размерах.");
        return;
    }
    // Both the offset and the angle are stored, whichever the method gave.
    stParams_TransitionalPipes_Type2 p = record->Params_TransitionalPipes_Type2;
    p.H = offset->H;
    p.C = offset->angle;
    const std::wstring leftPipe = L"Патрубок левый";
    const std::wstring transitionPipe = L"Патрубок переходный";
    const std::wstring rightPipe = L"Патрубок правый";

    document->Activate();
    PartFrame frame = openPart(document, false, false);
    auto mates = frame.model->GetMates();

    auto L = insertPlaced(frame, left, 0, 1, 0, 270.0, 0.0, 0.0, 0.0);
    L->SetFixed(true);
    const auto leftPoint = pointAxes(L, connectionPointName(leftPipe));
    if (!leftPoint) return;

    auto T = insertPlaced(frame, transition, 0, 0, 1, 180.0, -p.L1, 0.0, -(p.D / 2.0) * std::tan(degToRad(p.C / 2.0)));
    const auto farEnd = pointAxes(T, connectionPointName(transitionPipe, 1));
    if (!farEnd) return;
    const auto nearEnd = pointAxes(T, connectionPointName(transitionPipe, 2));
    if (!nearEnd) return;
    join(mates, *leftPoint, *nearEnd);

    auto R = insertPlaced(frame, right, 0, 1, 0, 90.0, -p.L3, 0.0, p.H);
    const auto rightPoint = pointAxes(R, connectionPointName(rightPipe));
    if (!rightPoint) return;
    join(mates, *farEnd, *rightPoint);

    for (auto* component : {&L, &T, &R}) keep(frame, component->query<vtapi::IModelObject>());
    auto macro = makeMacroElement(frame, L"Утка", 222);
    frame.part->SetMarking(p.Marking);
    frame.part->SetName(p.Name);
    saveMacroParams(frame.part, macro, macroParams(p, *record));
    frame.part->ApplyChanges();
    frame.model->RebuildModel();
    frame.document->GetDocumentView()->Refresh(2);
    SaveFileAssambly(frame.document, p.Obozn, p.Name);
}
