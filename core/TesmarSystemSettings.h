// The settings of one command (library folder, language, dictionary, file naming) and the
// library's globals. tesmarSystemSettings exists only while a command runs.
#pragma once

#include <map>
#include <string>

#include "core/Dictionary.h"

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

class TesmarSystemSettings {
public:
    // libraryFile: full path of the library file; the dictionary is read here, once.
    TesmarSystemSettings(const std::wstring& libraryFile, vtapi::vtFileNameMakeModeEnum fileNameMode,
                         const std::wstring& fileNameSeparator);

    // The dictionary's text for a library text, or the text itself.
    std::wstring Translate(std::wstring text) const;

    std::map<std::wstring, std::wstring> Dictionary;
    std::wstring Language;
    std::wstring LibraryFolder;
    std::wstring DictionaryPath;
    bool IsDictionaryFound = false;
    vtapi::vtFileNameMakeModeEnum FileNameMode = vtapi::vtFileNameDefault;
    std::wstring FileNameSeparator;
};


// The host's application; set once at load, no reference held.
extern vtapi::IApplication* vortanAppl;
// The resource module "Tesmar", held from load to unload.
extern vtapi::SmartPtr<vtapi::IResourcesModule> resourceModule;
// The owner name under which panels register their event handlers.
extern const std::wstring handlerOwner;
// The settings of the running command; null between commands.
extern TesmarSystemSettings* tesmarSystemSettings;

// The running command's library folder (pictures, help, dictionaries); empty between commands.
std::wstring libraryFolder();

// The host's interface language code; "ru-RU" before the library is loaded.
std::wstring GetVortanLanguage();

// Translate through the running command's settings; the text itself between commands.
std::wstring translate(const std::wstring& text);
