// Connection points, the component variable and the close of a component part.
#include "models/ComponentPart.h"

#include "core/DocumentSaving.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "models/ConstructionMechanics.h"
#include "models/ModelOutputServices.h"

std::wstring connectionPointName(const std::wstring& component, int number) {
    if (number == 0) return L"Присоединительная точка: " + component;
    return L"Присоединительная точка " + std::to_wstring(number) + L": " + component;
}

void makeConnectionPoint(PartFrame& frame, const std::wstring& name, double z, double angle1, double angle0,
                         int baseAxis) {
    auto origin = makePoint(frame, 0.0, 0.0, z, false);
    auto point = frame.construction->GetConjunctivePoints()->AddNew();
    point->SetOriginPoint(origin);
    point->SetFlagA(true);
    point->SetFlagB(true);
    for (const auto& [which, angle] : {std::pair{1, angle1}, std::pair{0, angle0}}) {
        point->GetAxisDefinition(which)->SetDefinitionType(2);
        auto rotation = point->GetAxisDefinition(which)->GetDefinitionParameters().query<vtapi::IAxisRotationParameters>();
        rotation->SetBaseAxis(baseAxis);
        rotation->SetAngle(angle);
        rotation->SetDirectionFlag(1);
    }
    point->SetName(translate(name));
    point->ApplyChanges();
}

namespace {

// Edit mode rebuilds the component over the file the assembly already refers to.
std::wstring saveOverRecordedFile(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& fileName) {
    if (trim(fileName).empty()) return {};
    if (document->SaveAs(fileName)) return fileName;
    reportSaveFailure(fileName);
    return {};
}

}  // namespace

std::wstring completeComponentPart(PartFrame& frame, const TesmarBuilder& record, const ComponentIdentity& identity,
                                   double subPartType) {
    frame.part->AddVariable(kSubPartVariable, kSubPartVariable, subPartType)->SetVariableFlag(true);
    frame.part->SetMarking(identity.Marking);
    frame.part->SetName(identity.Name);
    SetMaterialAndLocationInModel(frame.document, record.UseBQT, record.Material, record.Location, record.GetRo());
    frame.part->ApplyChanges();
    frame.model->RebuildModel();
    frame.document->GetDocumentView()->Refresh(2);

    const std::wstring saved = record.GetIsEditMode() ? saveOverRecordedFile(frame.document, identity.FileName)
                                                      : SaveFileDetailForAssambly(frame.document, identity.Obozn, identity.Name);
    if (frame.document && !trim(frame.document->GetPathName()).empty()) frame.document->Close(true);
    return saved;
}
