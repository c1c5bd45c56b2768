// The application's helper objects. None holds a reference to the application: the application outlives
// every call the library makes.
#include "app_objects.h"

#include <algorithm>
#include <cwctype>
#include <istream>
#include <ostream>

#include "materials.h"
#include "paths.h"

namespace hostsim {

namespace {

// Lets library code reach the simulated application through the vtapi interfaces. Nearly every
// object here keeps only a plain SimApplication reference and passes each call on to it, so the
// state lives in the application and two objects of one class made from it show the same data. The
// reference does not keep the application alive, so the application must outlast every object made
// here. The chooser's parameters are the exception: they hold their own material, created empty,
// filled when the dialog is shown and read back by the caller. The question about replacing files
// stands apart and works only on the streams it is given.
constexpr int kMaterialChooserId = 10135;
constexpr int kHostFolder = 1;

class Settings : public SimObject, public virtual vtapi::IApplicationSettings {
public:
    explicit Settings(SimApplication& app) : app_(app) {}
    vtapi::vtFileNameMakeModeEnum GetFileNameMode() override {
        return static_cast<vtapi::vtFileNameMakeModeEnum>(app_.settings().fileNameMode);
    }
    std::wstring GetFileNameSeparatorA() override { return app_.settings().separatorA; }
    std::wstring GetFileNameSeparatorB() override { return app_.settings().separatorB; }
    std::wstring GetLanguage() override { return app_.settings().language; }
    vtapi::vtThemeEnum GetTheme() override { return static_cast<vtapi::vtThemeEnum>(app_.settings().theme); }
    // Only a request for the host folder is noted as a converter lookup; any other number returns
    // an empty string and leaves no trace in the application.
    std::wstring GetFolder(int which) override {
        if (which != kHostFolder) return {};
        app_.noteConverterLookup();
        return textOf(app_.settings().hostFolder);
    }

private:
    SimApplication& app_;
};

// Reads the application's library record afresh on every call, so an object handed out earlier
// shows later changes to that record.
class LibraryRecordObject : public SimObject, public virtual vtapi::IApplicationLibrary {
public:
    explicit LibraryRecordObject(SimApplication& app) : app_(app) {}
    std::wstring GetFileName() override { return textOf(app_.library().file); }
    std::wstring GetName() override { return app_.library().name; }
    std::wstring GetResourceName() override { return app_.library().resourceName; }

private:
    SimApplication& app_;
};

class LibraryManager : public SimObject, public virtual vtapi::ILibraryManager {
public:
    explicit LibraryManager(SimApplication& app) : app_(app) {}
    // Each call makes a new object; callers must not compare pointers to tell whether the library
    // is the same.
    vtapi::SmartPtr<vtapi::IApplicationLibrary> GetCurrentLibrary() override {
        return makeObject<LibraryRecordObject>(app_);
    }

private:
    SimApplication& app_;
};

class ResourcesModule : public SimObject, public virtual vtapi::IResourcesModule {
public:
    explicit ResourcesModule(SimApplication& app) : app_(app) {}
    // A name registered twice keeps the later id, and the call still returns true.
    bool RegisterResourceId(const std::wstring& name, int id) override {
        app_.resources().ids[name] = id;
        return true;
    }
    bool SetLibraryId(const std::wstring& name, int id) override {
        app_.resources().libraryIdName = name;
        app_.resources().libraryId = id;
        return true;
    }
    // Loads nothing itself: it counts the call, so repeated loads show up as a number above one.
    bool Load() override {
        ++app_.resources().loads;
        return true;
    }

private:
    SimApplication& app_;
};

class ApplicationEvents : public SimObject, public virtual vtapi::IApplicationEvents {
public:
    explicit ApplicationEvents(SimApplication& app) : app_(app) {}
    // Handlers are filed under their owner's name, and RemoveHandlers must be given that same name
    // to find them.
    void SetChangeThemeHandler(const std::wstring& owner, const vtapi::Callback<bool(vtapi::vtThemeEnum)>& fn) override {
        app_.setThemeHandler(owner, fn);
    }
    void RemoveHandlers(const std::wstring& owner) override { app_.removeThemeHandlers(owner); }

private:
    SimApplication& app_;
};

class Documents : public SimObject, public virtual vtapi::IDocuments {
public:
    explicit Documents(SimApplication& app) : app_(app) {}
    vtapi::SmartPtr<vtapi::IVortanDocument> Add(vtapi::vtDocumentTypeEnum type, bool visible) override {
        return app_.addDocument(type);
    }
    int GetCount() override { return static_cast<int>(app_.documents().size()); }
    // Indexes start at zero: with two documents 0 and 1 are valid, while -1 and 2 return an empty
    // pointer. The size is cast to int so that a negative index is not compared as a huge unsigned
    // number.
    vtapi::SmartPtr<vtapi::IVortanDocument> GetItem(int index) override {
        const auto& docs = app_.documents();
        if (index < 0 || index >= static_cast<int>(docs.size())) return {};
        return docs[index];
    }

private:
    SimApplication& app_;
};

// Carries the chosen material from ShowDialog back to the caller. It holds a copy, so it does not
// depend on the material table's entry afterwards.
class MaterialChoice : public SimObject, public virtual vtapi::IMaterialChoice {
public:
    std::wstring GetName() override { return material.name; }
    double GetDensity() override { return material.density; }
    Material material;
};

class DialogService : public SimObject, public virtual vtapi::IDialogService {
public:
    explicit DialogService(SimApplication& app) : app_(app) {}
    std::wstring AskSaveFileName(int, const std::wstring& pattern, const std::wstring& filter,
                                 const std::wstring& proposedName, int mode) override {
        return app_.answerSaveDialog(pattern, filter, proposedName, mode);
    }
    // Only the material chooser has parameters; any other dialog id gets an empty pointer.
    vtapi::SmartPtr<vtapi::IVortanAPIObject> CreateDialogParameters(int dialogId) override {
        if (dialogId != kMaterialChooserId) return {};
        return makeObject<MaterialChoice>();
    }
    // The scripted user picks the session's material, or closes the chooser when there is none.
    bool ShowDialog(int, const vtapi::SmartPtr<vtapi::IAPIObject>& parameters) override {
        // Counted before any check, so a chooser that is closed or fails to find its material
        // counts as shown too.
        app_.countMaterialDialog();
        // The parameters must be the object CreateDialogParameters made, since the choice is
        // written into its field; the dialog id plays no part here.
        auto* choice = implOf<MaterialChoice>(parameters);
        if (!choice || !app_.session().material) return false;
        const Material* m = findMaterial(*app_.session().material);
        // A session material missing from the table ends like a closed chooser: false, with the
        // parameters left untouched.
        if (!m) return false;
        choice->material = *m;
        return true;
    }

private:
    SimApplication& app_;
};

// Stores each callback in the application rather than in itself, so the callbacks remain after
// this object is released. Setting one again replaces the earlier one.
class Registrar : public SimObject, public virtual vtapi::ILibraryCallbacks {
public:
    explicit Registrar(SimApplication& app) : app_(app) {}
    void SetGetMenuId(const vtapi::Callback<int()>& fn) override { app_.callbacks().getMenuId = fn; }
    void SetGetCommandState(const vtapi::Callback<void(int, bool&, int&, std::wstring&)>& fn) override {
        app_.callbacks().getCommandState = fn;
    }
    void SetRunCommand(const vtapi::Callback<void(unsigned int, vtapi::vtRunCommandModeEnum)>& fn) override {
        app_.callbacks().runCommand = fn;
    }

private:
    SimApplication& app_;
};

}  // namespace

// Returns true only for a clear yes; an empty line, any other word or the end of input means no.
bool askToReplace(const std::vector<std::filesystem::path>& files, std::istream& in, std::ostream& out) {
    out << (files.size() == 1 ? "This file exists and would be replaced:\n" : "These files exist and would be replaced:\n");
    for (const auto& file : files) out << "  " << file.string() << '\n';
    // The prompt ends without a newline, so it is flushed to appear before the read waits.
    out << "Replace " << (files.size() == 1 ? "it" : "them") << "? [y/N] " << std::flush;
    std::string line;
    // With no line to read, the newline closes the prompt's line so that later output starts on
    // its own.
    if (!std::getline(in, line)) {
        out << '\n';
        return false;
    }
    // Widened first because a Cyrillic letter takes two bytes in UTF-8 but is one wchar_t, which
    // the letter ranges below rely on.
    std::wstring answer = fromUtf8(line);
    // Drops whitespace anywhere, including the carriage return left by Windows line ends: " Yes\r"
    // becomes "Yes".
    std::erase_if(answer, [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)); });
    // Lowers Latin and Cyrillic capitals by their offset in the alphabet, whatever the locale:
    // "ДА" becomes "да".
    for (wchar_t& c : answer) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c >= L'А' && c <= L'Я') c = static_cast<wchar_t>(c - L'А' + L'а');
    }
    // The whole answer must match, so "yep" is a no.
    return answer == L"y" || answer == L"yes" || answer == L"д" || answer == L"да";
}

// The classes above are local to this source file, so other code gets them only through these
// functions, as interface pointers.
vtapi::SmartPtr<vtapi::IApplicationSettings> makeSettingsObject(SimApplication& app) {
    return makeObject<Settings>(app);
}
vtapi::SmartPtr<vtapi::ILibraryManager> makeLibraryManager(SimApplication& app) {
    return makeObject<LibraryManager>(app);
}
vtapi::SmartPtr<vtapi::IResourcesModule> makeResourcesModule(SimApplication& app) {
    return makeObject<ResourcesModule>(app);
}
vtapi::SmartPtr<vtapi::IApplicationEvents> makeApplicationEvents(SimApplication& app) {
    return makeObject<ApplicationEvents>(app);
}
vtapi::SmartPtr<vtapi::IDocuments> makeDocumentsObject(SimApplication& app) {
    return makeObject<Documents>(app);
}
vtapi::SmartPtr<vtapi::IDialogService> makeDialogService(SimApplication& app) {
    return makeObject<DialogService>(app);
}
vtapi::SmartPtr<vtapi::ILibraryCallbacks> makeRegistrar(SimApplication& app) {
    return makeObject<Registrar>(app);
}

}  // namespace hostsim
