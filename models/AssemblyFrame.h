// The frame every assembly of saved component files runs in: the assembly's top part and mates,
// the insertion and placement of a component, the lookups of its connection points and named
// planes, the mates between them, and the close (macro element over the components, marking and
// name, "PARAMS", rebuild, save). A component the host does not insert, or a point or plane a
// component file lacks, stops the assembly with a message naming it: no null object reaches a mate.
#pragma once

#include <optional>
#include <string>

#include "models/MacroParamsSection.h"
#include "models/ModelFrame.h"

struct AssemblyFrame {
    PartFrame top;  // its objects: the components, in insertion order, for the macro element
    vtapi::SmartPtr<vtapi::IMateCollection> mates;
};

// Activates the assembly document and takes its top part and mates.
AssemblyFrame openAssembly(vtapi::SmartPtr<vtapi::IVortanDocument>& document);

// A turn about the line through the assembly's origin along (ax, ay, az), right-handed.
struct Turn {
    double ax = 0.0, ay = 1.0, az = 0.0;
    double degrees = 0.0;
};

// Where a component goes. The host turns the origin already set with the component, so the order
// of the two changes is the kind's: `turnFirst` turns before the origin is set.
struct Placement {
    double x = 0.0, y = 0.0, z = 0.0;
    std::optional<Turn> turn{};
    bool turnFirst = false;
    bool fixed = false;
};

// Inserts the saved part file, places it (each change on a placement fetched anew), applies the
// placement and fixes it where asked; kept for the macro element. Empty after telling the user
// when the host inserted nothing.
vtapi::SmartPtr<vtapi::IPart> insertComponent(AssemblyFrame& assembly, const std::wstring& path,
                                              const Placement& placement);

// The two axes of a connection point, looked up by its translated name.
struct PointAxes {
    vtapi::SmartPtr<vtapi::IModelObject> axis71;
    vtapi::SmartPtr<vtapi::IModelObject> axis72;
};
std::optional<PointAxes> pointAxes(vtapi::SmartPtr<vtapi::IPart>& component, const std::wstring& name);

// A construction plane of the component, looked up by its translated name.
vtapi::SmartPtr<vtapi::IModelObject> namedPlane(vtapi::SmartPtr<vtapi::IPart>& component, const std::wstring& name);

void mate(AssemblyFrame& assembly, const vtapi::SmartPtr<vtapi::IModelObject>& first,
          const vtapi::SmartPtr<vtapi::IModelObject>& second, int orientation);

// A joint of two connection points: the 71 axes turned against each other, the 72 axes alike; the
// earlier component's axis first.
void join(AssemblyFrame& assembly, const PointAxes& earlier, const PointAxes& later);

struct AssemblyTexts {
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
};

// Macro element `kindName` over the components bound to `command`, the assembly's marking and name
// (no material: each part carries its own), "PARAMS", apply, rebuild, refresh, save.
void completeAssembly(AssemblyFrame& assembly, const std::wstring& kindName, int command, const AssemblyTexts& texts,
                      const MacroParams& params);
