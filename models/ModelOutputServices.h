// What every 3D build ends with: the part's material and density, saving a part, a component part
// or an assembly, and finding a named connection point or plane in an inserted component.
// The save functions report a file the host could not write; a cancelled dialog passes silently.
#pragma once

#include <string>

#include "vtapi.h"

// Material (with its place in the host's list when taken from it) and density (g/cm³) of the
// part document's top part.
void SetMaterialAndLocationInModel(vtapi::SmartPtr<vtapi::IVortanDocument>& document, bool useBQT,
                                   std::wstring material, std::wstring location, double ro);

// In place when the part has its file, else through the save dialog (".zpd").
void SaveFileDetail(vtapi::SmartPtr<vtapi::IVortanDocument>& document, std::wstring obozn, std::wstring name);

// A component part for an assembly, always through the dialog. Returns the path written; empty
// when the dialog was cancelled or the file could not be written, which stops the assembly.
std::wstring SaveFileDetailForAssambly(vtapi::SmartPtr<vtapi::IVortanDocument>& document, std::wstring obozn,
                                       std::wstring name);

// In place when the assembly has its file, else through the save dialog (".zad").
void SaveFileAssambly(vtapi::SmartPtr<vtapi::IVortanDocument>& document, std::wstring obozn, std::wstring name);

// The first connection point or construction plane of the part named exactly so (case and blanks
// count); empty when there is none.
vtapi::SmartPtr<vtapi::IConjunctivePoint> getConjunctivePointByName(vtapi::SmartPtr<vtapi::IPart>& part,
                                                                    std::wstring name);
vtapi::SmartPtr<vtapi::IPlane3D> getPlaneByName(vtapi::SmartPtr<vtapi::IPart>& part, std::wstring name);
