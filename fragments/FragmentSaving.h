// The two saves every flat-contour builder ends with: the fragment itself, then its outline as a
// DXF file through the host's converter. Neither returns anything; a cancelled dialog or a missing
// converter passes silently, a file the host could not write is reported.
#pragma once

#include <string>

#include "vtapi.h"

// In place when the fragment already has its file, else through the save dialog (".zfg").
void saveFileFragment(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& Obozn,
                      const std::wstring& Name);

// Asks for the DXF path (always, whatever became of the fragment's own save) and has the
// converter write this document's outline there. Nothing happens when the host has no converter.
void saveFileDXF(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& Obozn,
                 const std::wstring& Name);
