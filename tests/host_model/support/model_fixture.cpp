// Small builds for the part and assembly tests.
#include "host_model/support/model_fixture.h"

namespace model_test {

// Builds a small sheet part through the simulated host's model interfaces, saves it to disk and
// finds its named points and planes again. saveComponent takes one document from creation to
// closing and hands back only the path, so a test has to open that file to look inside. The two
// lookups by name share one linear search and work on whatever part they are given.
vtapi::SmartPtr<vtapi::IModelDocument> modelOf(const vtapi::SmartPtr<hostsim::SimDocument>& document) {
    return document.query<vtapi::IModelDocument>();
}

std::filesystem::path saveComponent(hostsim::SimApplication& app, const std::filesystem::path& folder,
                                    const ComponentSpec& spec) {
    auto document = app.addDocument(vtapi::vtDocumentTypePart);
    auto part = modelOf(document)->GetTopPart();
    auto features = part.query<vtapi::IPartModelFeatures>();
    auto sheet = part.query<vtapi::IPartSheetMetalFeatures>();
    auto construction = part.query<vtapi::IPartConstructionFeatures>();

    auto sketch = features->GetSketches()->AddNew();
    sketch->SetPlane(part->GetDefaultObject(1));
    sketch->ApplyChanges();
    auto body = sheet->GetSheetBodies()->AddNew();
    body->SetProfile(sketch.query<vtapi::IModelObject>());
    body->SetThickness(2.0);
    body->ApplyChanges();

    double z = 0.0;
    // Origins are spread along Z in list order, 100 apart: three names give 0, 100 and 200. An
    // empty list leaves the part without points.
    for (const auto& name : spec.points) {
        auto origin = features->GetConstructionPoints()->AddNew();
        origin->SetDefinitionMode(1);
        origin->SetZ(z);
        origin->ApplyChanges();
        z += 100.0;
        auto point = construction->GetConjunctivePoints()->AddNew();
        point->SetOriginPoint(origin.query<vtapi::IModelObject>());
        point->SetFlagA(true);
        point->SetFlagB(true);
        for (int which : {1, 0}) {
            // The definition type is set before the rotation parameters are asked for. Definition
            // 1 gets angle 0 and definition 0 gets 90, both on the same base axis.
            auto definition = point->GetAxisDefinition(which);
            definition->SetDefinitionType(2);
            auto parameters = point->GetAxisDefinition(which)->GetDefinitionParameters().query<vtapi::IAxisRotationParameters>();
            parameters->SetBaseAxis(73);
            parameters->SetAngle(which == 1 ? 0.0 : 90.0);
            parameters->SetDirectionFlag(1);
        }
        point->SetName(name);
        point->ApplyChanges();
    }
    if (!spec.plane.empty()) {
        auto plane = construction->GetPlanes()->AddNew(14);
        auto atDistance = plane.query<vtapi::IPlaneAtDistance>();
        atDistance->SetBasePlane(part->GetDefaultObject(1));
        atDistance->SetDirection(1);
        atDistance->SetDistance(50.0);
        plane->SetPlaneFlag(true);
        plane->SetName(spec.plane);
        plane->SetHidden(true);
        plane->ApplyChanges();
    }

    part->AddVariable(L"TESMAR_SYSTEM_VARIABLE_TYPE", L"TESMAR_SYSTEM_VARIABLE_TYPE", spec.subPartType)->SetVariableFlag(true);
    part->SetMarking(spec.marking);
    part->SetName(spec.name);
    part->ApplyChanges();

    // The counter lives as long as the test process and is not reset per folder, so two components
    // saved into one folder get different file names, such as component1.zpd and component2.zpd.
    static int saved = 0;
    auto path = folder / ("component" + std::to_string(++saved) + ".zpd");
    document->SaveAs(path.wstring());
    document->Close(true);
    return path;
}

namespace {

template <class I>
vtapi::SmartPtr<I> byName(const vtapi::SmartPtr<vtapi::IModelCollection>& collection, const std::wstring& name) {
    for (int i = 0; i < collection->GetCount(); ++i) {
        auto item = collection->GetItem(i).template query<I>();
        if (item && item.template query<vtapi::IModelObject>()->GetName() == name) return item;
    }
    return {};
}

}  // namespace

vtapi::SmartPtr<vtapi::IConjunctivePoint> pointByName(const vtapi::SmartPtr<vtapi::IPart>& part, const std::wstring& name) {
    auto points = part.query<vtapi::IPartConstructionFeatures>()->GetConjunctivePoints();
    return byName<vtapi::IConjunctivePoint>(points.query<vtapi::IModelCollection>(), name);
}

vtapi::SmartPtr<vtapi::IPlane3D> planeByName(const vtapi::SmartPtr<vtapi::IPart>& part, const std::wstring& name) {
    auto planes = part.query<vtapi::IPartConstructionFeatures>()->GetPlanes();
    return byName<vtapi::IPlane3D>(planes.query<vtapi::IModelCollection>(), name);
}

}  // namespace model_test
