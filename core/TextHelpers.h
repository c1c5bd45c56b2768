// Text and document helpers shared by panels and builders. None throws.
#pragma once

#include <string>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

// UTF-8 form of a wide text; a value that is no Unicode scalar becomes U+FFFD.
std::string WstringToString(const std::wstring& text);
// Wide form of a UTF-8 text; invalid sequences become U+FFFD.
std::wstring StringToWstring(const std::string& text);

// Without leading and trailing white space (iswspace).
std::wstring trim(const std::wstring& text);
// A text that shows nothing, whatever the process's locale: empty, or made only of white space
// of any script (a no-break or ideographic space as much as a tab), control, format and
// zero-width characters (U+200B, U+FEFF, U+2060, U+00AD ...), the Hangul fillers, the blank
// braille pattern and combining marks with no letter to sit on.
bool isBlank(const std::wstring& text);
// A text that names no file: blank, or dots alone besides what shows nothing ("." and ".." are the
// folder itself and the one above, and any name of dots alone is hidden in a file list).
bool namesNothing(const std::wstring& text);

// "A0" ... "A5"; the empty text for any other format.
std::wstring getStrFormat(vtapi::vtDocumentFormatEnum format);

// Full-form designation of the top part of a part or assembly document; empty otherwise.
std::wstring getMarking(vtapi::SmartPtr<vtapi::IVortanDocument>& document);
// Name of the top part of a part or assembly document.
std::wstring getPartName(vtapi::SmartPtr<vtapi::IVortanDocument>& document);

// Sheet stock ("Лист", "Полоса", "Лента"): the thickness leader then carries an asterisk.
bool useAsterisk(std::wstring material);

// Opens the page in the desktop's browser as a file URL; waits for the opener, reports nothing.
void openHtmlPage(const std::wstring& path, const std::wstring& tail);

// The file URL openHtmlPage hands to the opener, percent-encoded.
std::string makeFileUrl(const std::wstring& path, const std::wstring& tail);
