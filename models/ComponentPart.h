// What every component part of a multi-part fitting shares: its connection points, the part
// variable that tells the fitting's panel which component it is, and the close: marking, name,
// material, rebuild, save (over the recorded file in edit mode) and closing the document.
#pragma once

#include <string>

#include "models/ModelFrame.h"

inline const std::wstring kSubPartVariable = L"TESMAR_SYSTEM_VARIABLE_TYPE";

// "Присоединительная точка: " + component for a component's only point, or " 1: " / " 2: ".
std::wstring connectionPointName(const std::wstring& component, int number = 0);

// A connection point at (0, 0, z) whose two axes are the base axis `baseAxis` turned by the
// given angles; named with the translated `name`.
void makeConnectionPoint(PartFrame& frame, const std::wstring& name, double z, double angle1, double angle0,
                         int baseAxis = 73);

struct ComponentIdentity {
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    std::wstring FileName;  // edit mode: the component's file, saved over
};

// Returns the path the part was written to, empty when it was not (cancelled, failed, or no
// recorded file in edit mode), which stops the assembly.
std::wstring completeComponentPart(PartFrame& frame, const TesmarBuilder& record, const ComponentIdentity& identity,
                                   double subPartType);
