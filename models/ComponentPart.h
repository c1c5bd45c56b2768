// What every component part of a multi-part fitting shares: its connection points, the part
// variable that tells the fitting's panel which component it is, and the close: marking, name,
// material, rebuild, save (over the recorded file in edit mode) and closing the document.
#pragma once

#include <optional>
#include <string>

#include "models/ModelFrame.h"

inline const std::wstring kSubPartVariable = L"TESMAR_SYSTEM_VARIABLE_TYPE";

// "Присоединительная точка: " + component for a component's only point, or " 1: " / " 2: ".
std::wstring connectionPointName(const std::wstring& component, int number = 0);

// A connection point whose origin is a visible construction point at (x, y, z) and whose two
// axes (1 and 0) are the base axis `baseAxis` turned by the given angles; named with the
// translated `name`.
void makeConnectionPointAt(PartFrame& frame, const std::wstring& name, double x, double y, double z, double angle1,
                           double angle0, int baseAxis = 73);
// The same on the part's axis, at (0, 0, z).
void makeConnectionPoint(PartFrame& frame, const std::wstring& name, double z, double angle1, double angle0,
                         int baseAxis = 73);

// The material and density a part is given; most fittings take the head's.
struct ComponentMaterial {
    bool UseBQT = false;
    std::wstring Material;
    std::wstring Location;
    double Ro = 0.0;
};
ComponentMaterial headMaterial(const TesmarBuilder& record);

struct ComponentIdentity {
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    std::wstring FileName;   // edit mode: the component's file, saved over; none: the save dialog
    std::wstring saveName{}; // the name the save dialog proposes, when it is not Name
    std::optional<ComponentMaterial> material{};  // the head's when not given
};

// The part variable, marking and name, material, rebuild, save (edit mode: over the recorded
// file, or through the dialog for a component that has none) and close. Returns the path the part
// was written to, empty when it was not (cancelled or failed), which stops the assembly.
std::wstring completeComponentPart(PartFrame& frame, const TesmarBuilder& record, const ComponentIdentity& identity,
                                   double subPartType);
