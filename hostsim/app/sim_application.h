// The stand-in's application object: settings, the loaded library's record, documents, dialogs, message
// boxes and the theme registry, with a plain C++ side for tesmar-run, the tests and the other stand-in areas.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sim_document.h"
#include "sim_object.h"
#include "sim_services.h"

namespace hostsim {

struct AppSettings {
    std::wstring language = L"ru-RU";
    int fileNameMode = vtapi::vtFileNameDefault;
    std::wstring separatorA = L" ";
    std::wstring separatorB = L" ";
    int theme = vtapi::vtThemeLight;
    std::filesystem::path hostFolder;  // GetFolder(1); laid out by layOutHostFolder
    bool converter = true;             // the converter library is present in the host folder
};

struct MessageRecord {
    std::wstring text;
    std::wstring caption;
    int flags = 0;
    int reserved = 0;
    int mode = 0;
};

struct SaveDialogRecord {
    std::wstring pattern;
    std::wstring filter;
    std::wstring proposedName;
    int mode = 0;
    std::wstring answer;  // empty when cancelled
    bool cancelled = false;
};

// The host's record of the loaded library.
struct LibraryRecord {
    std::filesystem::path file;
    std::wstring name = L"Tesmar";
    std::wstring resourceName = L"Tesmar";
    vtapi::UnloadVortanLibraryFn unload = nullptr;  // the library's unload entry point, once loaded
};

// The copies the registrar keeps of the library's three callables.
struct LibraryCallbacks {
    vtapi::Callback<int()> getMenuId;
    vtapi::Callback<void(int, bool&, int&, std::wstring&)> getCommandState;
    vtapi::Callback<void(unsigned int, vtapi::vtRunCommandModeEnum)> runCommand;
};

// What the library asked of its resource module.
struct ResourceLog {
    std::map<std::wstring, int> ids;
    std::wstring libraryIdName;
    int libraryId = 0;
    int loads = 0;
};

struct ThemeHandler {
    std::wstring owner;
    vtapi::Callback<bool(vtapi::vtThemeEnum)> fn;
};

class SimApplication : public SimObject, public virtual vtapi::IApplication {
public:
    explicit SimApplication(AppSettings settings = {});
    ~SimApplication() override;

    // The application interface.
    vtapi::SmartPtr<vtapi::IVortanDocument> GetActiveDocument() override;
    vtapi::SmartPtr<vtapi::IApplicationSettings> GetSettings() override;
    vtapi::SmartPtr<vtapi::IDocuments> GetDocuments() override;
    vtapi::SmartPtr<vtapi::ILibraryManager> GetLibraryManager() override;
    vtapi::SmartPtr<vtapi::IResourcesModule> GetResourcesModule(const std::wstring& name) override;
    vtapi::SmartPtr<vtapi::IPropertyPanel> CreatePropertyPanel() override;
    vtapi::SmartPtr<vtapi::IApplicationEvents> GetEvents() override;
    vtapi::SmartPtr<vtapi::IDialogService> GetDialogs() override;
    vtapi::SmartPtr<vtapi::IPlaneGeometry> GetPlaneGeometry() override;
    vtapi::SmartPtr<vtapi::IFileConverter> LoadFileConverter(const std::wstring& libraryPath) override;
    int MessageBox(const std::wstring& text, const std::wstring& caption, int flags, int reserved,
                   int mode) override;

    // Settings and the scripted user.
    AppSettings& settings() { return settings_; }
    Session& session() { return session_; }
    SessionOutcome& outcome() { return outcome_; }
    // Creates the host folder (a fresh temporary one when none is set) and, when the converter is
    // on, the converter library marker "ImpExp/libdwgdxfExp.zlb" in it.
    void layOutHostFolder();
    // Removes the temporary host folder now rather than with the application (a run that ends
    // without freeing what it built still leaves no folder behind).
    void removeHostFolder();

    // Theme: sets the host's theme and tells every registered handler.
    void switchTheme(int theme);
    void setThemeHandler(const std::wstring& owner, const vtapi::Callback<bool(vtapi::vtThemeEnum)>& fn);
    void removeThemeHandlers(const std::wstring& owner);
    const std::vector<ThemeHandler>& themeHandlers() const { return themeHandlers_; }

    // Message boxes, in the order shown.
    const std::vector<MessageRecord>& messages() const { return messages_; }

    // Documents. A new or opened document becomes the active one.
    const std::vector<vtapi::SmartPtr<SimDocument>>& documents() const { return documents_; }
    // Every document of the session, closed ones included, in the order they appeared.
    const std::vector<vtapi::SmartPtr<SimDocument>>& documentHistory() const { return history_; }
    vtapi::SmartPtr<SimDocument> activeDocument() const { return active_; }
    vtapi::SmartPtr<SimDocument> addDocument(int type);
    // Reads a saved document as the active one; empty with *error set (one line naming the file) when
    // it is not a regular file, can't be read, or is not a saved document: malformed JSON, a type other
    // than 1, 2, 4, 5, or content its kind refuses. A refused file opens no document at all.
    vtapi::SmartPtr<SimDocument> openDocument(const std::filesystem::path& path, std::string* error = nullptr);
    void setActive(SimDocument* document);
    // Takes a document out of the open ones; the last remaining one (or none) becomes active.
    void removeDocument(SimDocument* document);

    // The loaded library and what it registered.
    LibraryRecord& library() { return library_; }
    LibraryCallbacks& callbacks() { return callbacks_; }
    vtapi::SmartPtr<vtapi::ILibraryCallbacks> registrar();
    const ResourceLog& resources() const { return resources_; }
    ResourceLog& resources() { return resources_; }

    // Files written so far (documents, their companions, exports), in order, without repeats.
    void recordFileWritten(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& filesWritten() const { return files_; }
    // A file that could not be written (the path is kept once), with the system's error number
    // (0: none known); an export counts as much as a document.
    void recordWriteFailure(const std::filesystem::path& path, int error = 0);
    // The system's words on why an output was not written, as the first failure of its path
    // gave them; empty when none are known.
    std::string writeFailureReason(const std::filesystem::path& path) const;
    // The outputs chosen but never written: each save dialog's answer no file was written at, then
    // every failed write (a save in place included), without repeats.
    std::vector<std::filesystem::path> unsavedOutputs() const;

    // Save dialogs: answered from the session (out folder + proposed name + the pattern's extension),
    // the session's Nth one cancelled.
    std::wstring answerSaveDialog(const std::wstring& pattern, const std::wstring& filter,
                                  const std::wstring& proposedName, int mode);
    const std::vector<SaveDialogRecord>& saveDialogs() const { return saveDialogs_; }
    int saveDialogsShown() const { return static_cast<int>(saveDialogs_.size()); }
    bool saveDialogCancelled() const;

    // Material chooser: how often shown; the paths the library asked a converter for.
    int materialDialogsShown() const { return materialDialogs_; }
    void countMaterialDialog() { ++materialDialogs_; }
    const std::vector<std::wstring>& converterRequests() const { return converterRequests_; }

private:
    AppSettings settings_;
    Session session_;
    SessionOutcome outcome_;
    std::vector<ThemeHandler> themeHandlers_;
    std::vector<MessageRecord> messages_;
    std::vector<vtapi::SmartPtr<SimDocument>> documents_;
    std::vector<vtapi::SmartPtr<SimDocument>> history_;
    vtapi::SmartPtr<SimDocument> active_;
    // Joins a document to the open ones (and the history) as the active one.
    vtapi::SmartPtr<SimDocument> admit(vtapi::SmartPtr<SimDocument> doc);

    LibraryRecord library_;
    LibraryCallbacks callbacks_;
    ResourceLog resources_;
    std::vector<std::filesystem::path> files_;
    std::vector<std::pair<std::filesystem::path, int>> failedWrites_;
    std::vector<SaveDialogRecord> saveDialogs_;
    int materialDialogs_ = 0;
    std::vector<std::wstring> converterRequests_;
    vtapi::SmartPtr<vtapi::IResourcesModule> resourcesModule_;  // one module for the whole session
    std::filesystem::path ownHostFolder_;  // a temporary host folder this application made and removes
};

}  // namespace hostsim
