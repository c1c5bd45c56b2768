// Insertion, placement, lookups, mates and the close of an assembly; see AssemblyFrame.h.
#include "models/AssemblyFrame.h"

#include "core/TesmarSystemSettings.h"
#include "models/ModelOutputServices.h"

// The document is activated before its part is opened. The frame starts with no mates because they
// come from the model that openPart has just supplied.
AssemblyFrame openAssembly(vtapi::SmartPtr<vtapi::IVortanDocument>& document) {
    document->Activate();
    AssemblyFrame assembly{openPart(document, false, false), {}};
    assembly.mates = assembly.top.model->GetMates();
    return assembly;
}

// Callers must test the result before looking up points or planes on it: it is empty when the
// insertion failed, and the user has then already been told.
vtapi::SmartPtr<vtapi::IPart> insertComponent(AssemblyFrame& assembly, const std::wstring& path,
                                              const Placement& placement) {
    auto component = assembly.top.part->GetComponents()->InsertPartFile(path, true, true);
    if (!component) {
        reportModelNotBuilt(L"Файл детали не вставлен в сборку:", path);
        return {};
    }
    // Called exactly once, before or after the origin is set, and does nothing when no turn is
    // given. The order matters: with origin (10, 0, 0) and 90 degrees about Z, turning afterwards
    // carries the component to (0, 10, 0), while turning first leaves it at (10, 0, 0).
    auto turn = [&] {
        if (!placement.turn) return;
        const Turn& t = *placement.turn;
        component->GetPlacement()->RotateAboutAxis(0.0, 0.0, 0.0, t.ax, t.ay, t.az, t.degrees);
    };
    if (placement.turnFirst) turn();
    component->GetPlacement()->SetOrigin(placement.x, placement.y, placement.z);
    if (!placement.turnFirst) turn();
    component->ApplyPlacement(true);
    if (placement.fixed) component->SetFixed(true);
    // Reached only by a component that was inserted, so the objects gathered for the macro element
    // hold no empty entry from here.
    keep(assembly.top, component.query<vtapi::IModelObject>());
    return component;
}

// The name is translated here, just as makeConnectionPointAt translates it when naming the point,
// so callers pass the same untranslated text to both. Without the point the answer is nullopt,
// after a message with the translated name.
std::optional<PointAxes> pointAxes(vtapi::SmartPtr<vtapi::IPart>& component, const std::wstring& name) {
    const std::wstring translated = translate(name);
    auto point = getConjunctivePointByName(component, translated);
    if (!point) {
        reportModelNotBuilt(L"В файле детали не найдена присоединительная точка:", translated);
        return std::nullopt;
    }
    return PointAxes{point->GetAxisObject(71), point->GetAxisObject(72)};
}

// Works as pointAxes does, with an empty pointer for a plane that is not found; the plane is
// handed back as a model object, the form mate() takes.
vtapi::SmartPtr<vtapi::IModelObject> namedPlane(vtapi::SmartPtr<vtapi::IPart>& component, const std::wstring& name) {
    const std::wstring translated = translate(name);
    auto plane = getPlaneByName(component, translated);
    if (!plane) {
        reportModelNotBuilt(L"В файле детали не найдена плоскость:", translated);
        return {};
    }
    return plane.query<vtapi::IModelObject>();
}

// Every mate made here has type 0, so only `orientation` tells one from another; join passes -1
// and 1. The objects and orientation are set before ApplyChanges.
void mate(AssemblyFrame& assembly, const vtapi::SmartPtr<vtapi::IModelObject>& first,
          const vtapi::SmartPtr<vtapi::IModelObject>& second, int orientation) {
    auto joint = assembly.mates->AddNew(0);
    joint->SetFirstObject(first);
    joint->SetSecondObject(second);
    joint->SetOrientation(orientation);
    joint->ApplyChanges();
}

// Two mates are made per joint. Both arguments must come from lookups that succeeded, since
// pointAxes may answer nullopt.
void join(AssemblyFrame& assembly, const PointAxes& earlier, const PointAxes& later) {
    mate(assembly, earlier.axis71, later.axis71, -1);
    mate(assembly, earlier.axis72, later.axis72, 1);
}

void completeAssembly(AssemblyFrame& assembly, const std::wstring& kindName, int command, const AssemblyTexts& texts,
                      const MacroParams& params) {
    PartFrame& top = assembly.top;
    // Made first because both the parameters and the fitting's title are stored with this macro
    // element. It covers the components, so they must all have been inserted by now.
    auto macro = makeMacroElement(top, kindName, command);
    top.part->SetMarking(texts.Marking);
    top.part->SetName(texts.Name);
    saveMacroParams(top.part, macro, params);
    saveFittingTitle(top.part, macro, texts.Marking, texts.Name);
    top.part->ApplyChanges();
    top.model->RebuildModel();
    top.document->GetDocumentView()->Refresh(2);
    // Saving comes last, after the changes are applied and the model rebuilt. The save is given
    // Obozn, not the Marking that was set on the part.
    SaveFileAssambly(top.document, texts.Obozn, texts.Name);
}
