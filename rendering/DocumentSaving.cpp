// The proposed file name, the "has a file" test and the save-failure message shared by every save.
#include "rendering/DocumentSaving.h"

#include <filesystem>
#include <system_error>

#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"

// A save goes one of two ways, depending on whether the file system knows the document's current
// path. If it does, the document is written in place; otherwise a name is composed from
// designation and name, cleaned character by character, and offered in the host's dialog. Both
// ways report a failed write through the same message and return an empty path, so a caller cannot
// tell a failure from a cancelled dialog by the result.
wchar_t fileNameCharacter(wchar_t c) {
    const bool control = c < L'\x20' || c == L'\x7f';
    const bool directionOverride = (c >= L'\u202a' && c <= L'\u202e') || (c >= L'\u2066' && c <= L'\u2069');
    return c == L'/' || control || directionOverride ? L'_' : c;
}

std::wstring makeDefaultFileName(const std::wstring& rawDesignation, const std::wstring& rawName) {
    // A name or designation of dots alone names no file of its own: composed as typed it would make
    // a hidden file (". _ ТМ.01.zpd"), so it is left out as an empty one is.
    auto dotsAlone = [](const std::wstring& text) { return namesNothing(text) && !isBlank(text); };
    const std::wstring designation = dotsAlone(rawDesignation) ? std::wstring() : rawDesignation;
    const std::wstring name = dotsAlone(rawName) ? std::wstring() : rawName;
    // Without settings, mode 0 is meant to reach the last branch below, which puts the name first
    // with the default separator: "Тройник _ ТМ.01".
    const int mode = tesmarSystemSettings ? tesmarSystemSettings->FileNameMode : 0;
    const std::wstring separator = tesmarSystemSettings ? tesmarSystemSettings->FileNameSeparator
                                                        : DefaultFileNameSeparator;
    std::wstring composed;
    if (designation.empty())
        composed = name;
    else if (mode == vtapi::vtFileNameDesignationFirst)
        composed = designation + separator + name;
    else if (mode == vtapi::vtFileNameNameFirst)
        composed = name + separator + designation;
    else
        composed = name + DefaultFileNameSeparator + designation;
    // Cleaning follows composing, so a separator taken from the settings is cleaned too.
    for (wchar_t& c : composed) c = fileNameCharacter(c);
    return composed;
}

bool documentHasFile(const std::wstring& path) {
    if (path.empty()) return false;
    std::error_code error;
    // With the error_code overload a failed query fills error instead of throwing.
    const auto status = std::filesystem::status(WstringToString(path), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

void reportSaveFailure(const std::wstring& path) {
    if (!vortanAppl) return;
    vortanAppl->MessageBox(translate(L"Не удалось сохранить файл:") + L"\n" + path, translate(L"Сообщение"), 0x30,
                           0, 0);
}

std::wstring saveDocumentWithDialog(vtapi::SmartPtr<vtapi::IVortanDocument> document,
                                    const std::wstring& designation, const std::wstring& name,
                                    const std::wstring& extension, const std::wstring& filter) {
    const std::wstring current = document->GetPathName();
    if (documentHasFile(current)) {
        if (document->Save()) return current;
        reportSaveFailure(current);
        // A failed save in place ends here; the dialog is not offered as a second try.
        return {};
    }
    // The extension is added after cleaning and stays as the caller passed it.
    const std::wstring proposed = makeDefaultFileName(designation, name) + extension;
    auto dialogs = vortanAppl->GetDialogs();
    const std::wstring chosen = dialogs->AskSaveFileName(0, L"*" + extension, filter, proposed, 0);
    // An empty answer means the user cancelled, so no failure is reported.
    if (chosen.empty()) return {};
    if (document->SaveAs(chosen)) return chosen;
    reportSaveFailure(chosen);
    return {};
}
