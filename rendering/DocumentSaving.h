// What every save of the library shares: the proposed file name, the test whether a document
// already has its file, and the message when the host could not write the file.
#pragma once

#include <string>

#include "vtapi.h"

// A character of a proposed file name as it is written: '/' (the proposal stays inside the folder
// the dialog shows), the control characters U+0000-U+001F and U+007F (a line break or a NUL would
// split the name in a file list or cut it short) and the direction overrides U+202A-U+202E,
// U+2066-U+2069 (they make a name read otherwise than it is written) become '_'; every other
// character stands as typed.
wchar_t fileNameCharacter(wchar_t c);

// The default name (no folder, no extension) composed from the designation and the name by the
// host's file-naming mode, each character through fileNameCharacter.
std::wstring makeDefaultFileName(const std::wstring& designation, const std::wstring& name);

// Between name and designation in any mode but 3 and 4.
inline const std::wstring DefaultFileNameSeparator = L" _ ";

// True when the file system knows an entry at the document's recorded path. A path whose status
// cannot be read counts as absent, so the user is asked where to save instead.
bool documentHasFile(const std::wstring& path);

// Tells the user that the document could not be written to path.
void reportSaveFailure(const std::wstring& path);

// Saves in place when the document has its file, else asks for a path proposing
// makeDefaultFileName + extension; a cancelled dialog leaves the document unsaved without a word,
// a failed write is reported. Returns the path written, empty when nothing was written.
std::wstring saveDocumentWithDialog(vtapi::SmartPtr<vtapi::IVortanDocument> document,
                                    const std::wstring& designation, const std::wstring& name,
                                    const std::wstring& extension, const std::wstring& filter);
