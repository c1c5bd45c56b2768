// The stand-in's application object: settings, the loaded library's record, documents, dialogs, message
// boxes and the theme registry, with a plain C++ side for tesmar-run, the tests and the other stand-in areas.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "sim_document.h"
#include "sim_object.h"
#include "file_owner.h"
#include "sim_services.h"
#include "staged_writes.h"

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
    // The box of the library's open edit panel that started from a stored value, by its key (0:
    // none did); absent from a library that does not say.
    int (*storedValueBox)(const wchar_t* key) = nullptr;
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

    // Files written so far (documents, their companions, exports), in order, without repeats; in a
    // session that stages its writes, those it holds until finishWrites, then those it kept.
    void recordFileWritten(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& filesWritten() const { return files_; }
    // A file that could not be written (the path is kept once), with the system's error number
    // (0: none known) or the words why; an export counts as much as a document.
    void recordWriteFailure(const std::filesystem::path& path, int error = 0);
    void recordWriteFailure(const std::filesystem::path& path, const std::string& reason);
    // Why an output was not written (the system's words where the system refused it), as the
    // first failure of its path gave them; empty when none are known.
    std::string writeFailureReason(const std::filesystem::path& path) const;
    // The outputs chosen but never written: each save dialog's answer no file was written at, then
    // every failed write (a save in place included), without repeats; the files a run held back
    // for another's failure come last.
    std::vector<std::filesystem::path> unsavedOutputs() const;

    // Writing a file of the run: the file to write `target`'s bytes to (in a session that stages
    // its writes, a temporary beside it; else the target itself), or empty when it cannot be
    // written there, the failure recorded with the system's reason. `document` is the document
    // saved there; none for a companion file (a drawing's picture, an outline).
    std::filesystem::path beginWrite(const std::filesystem::path& target, const SimDocument* document = nullptr);
    // The write begun for `target` failed with the system's error number: nothing of it is kept.
    void failWrite(const std::filesystem::path& target, int error);
    // The file to read for a path the run may have written: what the run holds for it, else the path.
    std::filesystem::path readablePath(const std::filesystem::path& path) const;
    // Reads the saved document at `source` without opening it; empty with *error set (one line
    // naming the file as `name`) as openDocument refuses a file.
    vtapi::SmartPtr<SimDocument> readDocument(const std::filesystem::path& source, const std::string& name,
                                              std::string* error = nullptr);
    // An edit of the document saved at `document` begins, of its fitting at that place among the
    // document's: its job is that document's folder.
    void beginEditing(const std::filesystem::path& document, std::size_t fitting = 0);
    // The command the library runs; and each command a macro element is bound to while it runs
    // (the fitting built: a type switched on the panel builds another command than the one run).
    void beginCommand(int command) { command_ = command; }
    void noteBoundCommand(int command);
    // The library looks for the DXF converter in the host folder just before it exports an outline,
    // and passes the export over in silence when there is none: the outline asked for is then
    // recorded here as not written.
    void noteConverterLookup();
    // The end of a run that stages its writes. With `keep` (the run ended well, or with a save dialog
    // cancelled) and nothing failed, the fitting built records every other file the run wrote in
    // the document that holds it (written again with the record), and every file is renamed into place, as the owner of each file
    // that stood before the run allows (FileOwners): never another fitting's or a file that is no
    // saved document; this fitting's earlier output silently where it is the document opened or in
    // an edit's own job, else when told (session().replace, or the user's yes on the terminal).
    // Refused, nothing is kept, and each such file is recorded as not written with what it is.
    // Without `keep`, or once an output failed, nothing is kept and no temporary is left; the
    // folders the run made for its saves go again when they are empty.
    void finishWrites(bool keep);

    // The files that stood before the run that it did not replace, each with its owner, in the
    // order written.
    struct NotReplaced {
        std::filesystem::path file;
        FileOwner owner;
    };
    const std::vector<NotReplaced>& notReplaced() const { return notReplaced_; }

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
    std::vector<std::pair<std::filesystem::path, std::string>> failedWrites_;
    StagedWrites staged_;
    std::vector<std::filesystem::path> opened_;  // documents opened from their files: saved back in place
    std::filesystem::path editedDocument_;  // in an edit, the document edited, while it is open
    std::filesystem::path editFolder_;      // and its folder
    std::filesystem::path editedInRun_;     // the document the run's edit edited, open or closed since
    std::size_t editedFitting_ = 0;         // and the fitting it edits there, by its place
    int command_ = 0;                       // the command run
    std::vector<int> boundCommands_;        // the commands of the macro elements the run bound
    std::map<std::filesystem::path, WrittenDocument> written_;  // what the run saves at each target
    std::vector<NotReplaced> notReplaced_;
    std::vector<std::filesystem::path> madeFolders_;  // made for the run's saves, in the order made
    std::vector<std::pair<std::filesystem::path, std::string>> unmadeFolders_;  // could not be made, and why
    // Makes the folder a save dialog answers in, with any folders above it that are missing.
    void makeFolder(const std::filesystem::path& folder);
    // Nothing of the run is kept; each file held is recorded as not written, "held back" and `why`.
    void dropWrites(std::string_view why);
    std::vector<SaveDialogRecord> saveDialogs_;
    int materialDialogs_ = 0;
    std::vector<std::wstring> converterRequests_;
    vtapi::SmartPtr<vtapi::IResourcesModule> resourcesModule_;  // one module for the whole session
    std::filesystem::path ownHostFolder_;  // a temporary host folder this application made and removes
};

// The terminal's question before files that stood before the run are replaced: lists them on `out`
// and reads the answer from `in`; true for a yes ("y", "yes", "д", "да", in any case).
bool askToReplace(const std::vector<std::filesystem::path>& files, std::istream& in, std::ostream& out);

}  // namespace hostsim
