// Connection points, the component variable and the close of a component part.
#include "models/ComponentPart.h"

#include "rendering/DocumentSaving.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "models/ConstructionMechanics.h"
#include "models/ModelOutputServices.h"

// Number 0 means the component's only point and leaves the number out; 2 gives "Присоединительная
// точка 2: " and the component. The text stays untranslated, since makeConnectionPointAt
// translates the name it gets.
std::wstring connectionPointName(const std::wstring& component, int number) {
    if (number == 0) return L"Присоединительная точка: " + component;
    return L"Присоединительная точка " + std::to_wstring(number) + L": " + component;
}

void makeConnectionPoint(PartFrame& frame, const std::wstring& name, double z, double angle1, double angle0,
                         int baseAxis) {
    makeConnectionPointAt(frame, name, 0.0, 0.0, z, angle1, angle0, baseAxis);
}

void makeConnectionPointAt(PartFrame& frame, const std::wstring& name, double x, double y, double z, double angle1,
                           double angle0, int baseAxis) {
    auto origin = makePoint(frame, x, y, z, false);
    auto point = frame.construction->GetConjunctivePoints()->AddNew();
    point->SetOriginPoint(origin);
    point->SetFlagA(true);
    point->SetFlagB(true);
    // Axis 1 takes angle1 and axis 0 takes angle0; both turn from the same base axis.
    for (const auto& [which, angle] : {std::pair{1, angle1}, std::pair{0, angle0}}) {
        // The definition type is set before the parameters are fetched, because they are then
        // queried as rotation parameters.
        point->GetAxisDefinition(which)->SetDefinitionType(2);
        auto rotation = point->GetAxisDefinition(which)->GetDefinitionParameters().query<vtapi::IAxisRotationParameters>();
        rotation->SetBaseAxis(baseAxis);
        rotation->SetAngle(angle);
        rotation->SetDirectionFlag(1);
    }
    // pointAxes finds the point by this translated name, so a change of wording here must be made
    // in the assembly's lookups too.
    point->SetName(translate(name));
    point->ApplyChanges();
}

ComponentMaterial headMaterial(const TesmarBuilder& record) {
    return {record.UseBQT, record.Material, record.Location, record.GetRo()};
}

namespace {

// Edit mode rebuilds the component over the file the assembly already refers to.
std::wstring saveOverRecordedFile(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& fileName) {
    if (document->SaveAs(fileName)) return fileName;
    reportSaveFailure(fileName);
    return {};
}

// Chooses among three outcomes: a new component goes through SaveFileDetailForAssambly, an edited
// one over its recorded file, and an edited one without a file through SaveFileDetailForAssambly
// again. A file name of blanks alone counts as none. The result is the written path, or empty.
std::wstring saveComponent(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                           const ComponentIdentity& identity) {
    // The proposed name falls back to Name when none was given; it plays no part when the recorded
    // file is saved over.
    const std::wstring& saveName = identity.saveName.empty() ? identity.Name : identity.saveName;
    if (!record.GetIsEditMode()) return SaveFileDetailForAssambly(document, identity.Obozn, saveName);
    if (!trim(identity.FileName).empty()) return saveOverRecordedFile(document, identity.FileName);
    // A component that had no file gets one now rather than being lost with the element its
    // assembly replaces.
    return SaveFileDetailForAssambly(document, identity.Obozn, saveName);
}

}  // namespace

// The variable, texts and material are all set before the changes are applied and the model
// rebuilt, so they are in place when the part is saved. The caller must stop the assembly on an
// empty result, as there is then no file to insert.
std::wstring completeComponentPart(PartFrame& frame, const TesmarBuilder& record, const ComponentIdentity& identity,
                                   double subPartType) {
    frame.part->AddVariable(kSubPartVariable, kSubPartVariable, subPartType)->SetVariableFlag(true);
    frame.part->SetMarking(identity.Marking);
    frame.part->SetName(identity.Name);
    // A component's own material replaces the head's as a whole, density included; single fields
    // are not merged.
    const ComponentMaterial material = identity.material.value_or(headMaterial(record));
    SetMaterialAndLocationInModel(frame.document, material.UseBQT, material.Material, material.Location, material.Ro);
    frame.part->ApplyChanges();
    frame.model->RebuildModel();
    frame.document->GetDocumentView()->Refresh(2);

    const std::wstring saved = saveComponent(frame.document, record, identity);
    // Closing depends on the document having a path, not on the save's result: an edited part
    // whose save failed is still closed if it has one, while a document with no path stays open.
    // The pointer is tested again because the save received it by non-const reference.
    if (frame.document && !trim(frame.document->GetPathName()).empty()) frame.document->Close(true);
    return saved;
}
