// The stand-in application: what the host keeps between the library's calls.
#include "sim_application.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "app_objects.h"
#include "interrupted_run.h"
#include "model/model_document.h"
#include "model/saved_json.h"
#include "paths.h"

namespace hostsim {

namespace fs = std::filesystem;

namespace {

// Why a file the run wrote was not kept although nothing went wrong with it.
constexpr std::string_view kHeldBack = "held back";

}  // namespace

SimApplication::SimApplication(AppSettings settings) : settings_(std::move(settings)) {}

SimApplication::~SimApplication() {
    // Documents and handlers may hold the library's objects; let them go before the host folder.
    active_.reset();
    documents_.clear();
    history_.clear();
    themeHandlers_.clear();
    removeHostFolder();
}

void SimApplication::removeHostFolder() {
    if (ownHostFolder_.empty()) return;
    InterruptsHeld held;
    std::error_code ec;
    fs::remove_all(ownHostFolder_, ec);
    for (const fs::path& made : {ownHostFolder_ / "ImpExp" / "libdwgdxfExp.zlb", ownHostFolder_ / "ImpExp", ownHostFolder_})
        keepOnInterrupt(made);
    ownHostFolder_.clear();
}

vtapi::SmartPtr<vtapi::IVortanDocument> SimApplication::GetActiveDocument() { return active_; }
vtapi::SmartPtr<vtapi::IApplicationSettings> SimApplication::GetSettings() { return makeSettingsObject(*this); }
vtapi::SmartPtr<vtapi::IDocuments> SimApplication::GetDocuments() { return makeDocumentsObject(*this); }
vtapi::SmartPtr<vtapi::ILibraryManager> SimApplication::GetLibraryManager() { return makeLibraryManager(*this); }

vtapi::SmartPtr<vtapi::IResourcesModule> SimApplication::GetResourcesModule(const std::wstring&) {
    if (!resourcesModule_) resourcesModule_ = makeResourcesModule(*this);
    return resourcesModule_;
}

vtapi::SmartPtr<vtapi::IPropertyPanel> SimApplication::CreatePropertyPanel() { return createPropertyPanel(*this); }
vtapi::SmartPtr<vtapi::IApplicationEvents> SimApplication::GetEvents() { return makeApplicationEvents(*this); }
vtapi::SmartPtr<vtapi::IDialogService> SimApplication::GetDialogs() { return makeDialogService(*this); }
vtapi::SmartPtr<vtapi::IPlaneGeometry> SimApplication::GetPlaneGeometry() { return createPlaneGeometry(*this); }

vtapi::SmartPtr<vtapi::IFileConverter> SimApplication::LoadFileConverter(const std::wstring& libraryPath) {
    converterRequests_.push_back(libraryPath);
    std::error_code ec;
    if (libraryPath.empty() || !fs::exists(pathOf(libraryPath), ec)) return {};
    return createFileConverter(*this);
}

int SimApplication::MessageBox(const std::wstring& text, const std::wstring& caption, int flags, int reserved,
                               int mode) {
    messages_.push_back({text, caption, flags, reserved, mode});
    return 1;
}

void SimApplication::layOutHostFolder() {
    std::error_code ec;
    // A folder of its own goes with the run, even one a signal ends.
    InterruptsHeld held;
    if (settings_.hostFolder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tesmar-host-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        ownHostFolder_ = pattern;
        settings_.hostFolder = ownHostFolder_;
        removeOnInterrupt(ownHostFolder_, true);
    }
    fs::path impExp = settings_.hostFolder / "ImpExp";
    fs::path marker = impExp / "libdwgdxfExp.zlb";
    if (settings_.converter) {
        fs::create_directories(impExp, ec);
        std::ofstream(marker).flush();
        if (!ownHostFolder_.empty()) {
            removeOnInterrupt(impExp, true);
            removeOnInterrupt(marker);
        }
    } else {
        fs::remove(marker, ec);
    }
}

void SimApplication::switchTheme(int theme) {
    settings_.theme = theme;
    // A handler may remove handlers while being told; tell the ones registered when the change came.
    const std::vector<ThemeHandler> handlers = themeHandlers_;
    for (const ThemeHandler& h : handlers)
        if (h.fn) h.fn(static_cast<vtapi::vtThemeEnum>(theme));
}

void SimApplication::setThemeHandler(const std::wstring& owner, const vtapi::Callback<bool(vtapi::vtThemeEnum)>& fn) {
    for (ThemeHandler& h : themeHandlers_) {
        if (h.owner == owner) {
            h.fn = fn;
            return;
        }
    }
    themeHandlers_.push_back({owner, fn});
}

void SimApplication::removeThemeHandlers(const std::wstring& owner) {
    std::erase_if(themeHandlers_, [&](const ThemeHandler& h) { return h.owner == owner; });
}

namespace {

// A new document of the type, not yet among the application's.
vtapi::SmartPtr<SimDocument> makeDocument(SimApplication& app, int type) {
    vtapi::SmartPtr<SimDocument> doc;
    if (type == vtapi::vtDocumentTypeDrawing || type == vtapi::vtDocumentTypeFragment)
        doc = createDrawingDocument(app, type);
    else if (type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly)
        doc = createModelDocument(app, type);
    if (!doc) doc = makeObject<SimDocument>(app, type);
    return doc;
}

bool isSavedDocumentType(std::int64_t type) {
    return type == vtapi::vtDocumentTypeDrawing || type == vtapi::vtDocumentTypeFragment ||
           type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly;
}

}  // namespace

vtapi::SmartPtr<SimDocument> SimApplication::addDocument(int type) { return admit(makeDocument(*this, type)); }

vtapi::SmartPtr<SimDocument> SimApplication::admit(vtapi::SmartPtr<SimDocument> doc) {
    documents_.push_back(doc);
    history_.push_back(doc);
    active_ = doc;
    return doc;
}

vtapi::SmartPtr<SimDocument> SimApplication::readDocument(const fs::path& source, const std::string& name,
                                                          std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return vtapi::SmartPtr<SimDocument>();
    };
    // Only a regular file is read: a folder fails mid-read and a named pipe would wait for ever.
    std::error_code ec;
    const fs::file_status status = fs::status(source, ec);
    if (ec || !fs::exists(status))
        return fail("cannot read " + name + ": " + (ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory)).message());
    if (!fs::is_regular_file(status)) return fail("cannot read " + name + ": not a regular file");
    nlohmann::json json;
    try {
        std::optional<nlohmann::json> read = readJsonFile(source);
        if (!read) return fail("cannot read " + name);
        json = std::move(*read);
    } catch (const std::exception&) {
        return fail("cannot read " + name);
    }
    if (json.is_discarded() || !json.is_object())
        return fail(name + " is not a saved document (a drawing .zdr, fragment .zfg, part .zpd or assembly .zad)");
    auto type = json.find("type");
    if (type == json.end() || !type->is_number_integer() || !isSavedDocumentType(type->get<std::int64_t>()))
        return fail(name + " is not a saved document: type should be 1 (drawing), 2 (fragment), 4 (part) or 5 (assembly)");

    vtapi::SmartPtr<SimDocument> doc = makeDocument(*this, type->get<int>());
    const std::string refused = name + " is not a saved document";
    try {
        doc->contentFromJson(json);
    } catch (const SavedFileError& e) {
        std::string why = e.what();
        if (!why.empty() && why.front() == ' ') why.erase(0, 1);
        return fail(refused + ": " + why);
    } catch (const nlohmann::json::exception&) {
        return fail(refused + ": a value is not of the type its place holds");
    } catch (const std::exception&) {
        return fail(refused);
    }
    return doc;
}

vtapi::SmartPtr<SimDocument> SimApplication::openDocument(const fs::path& path, std::string* error) {
    // The document joins the open ones only once read whole; a refused file leaves no trace.
    vtapi::SmartPtr<SimDocument> doc = readDocument(readablePath(path), path.string(), error);
    if (!doc) return doc;
    doc->openedFrom(path);
    doc->setPathName(textOf(path));
    // Saving what was opened puts it back where it came from: the user chose that file.
    if (const fs::path whole = wholePath(path); std::find(opened_.begin(), opened_.end(), whole) == opened_.end())
        opened_.push_back(whole);
    return admit(doc);
}

void SimApplication::setActive(SimDocument* document) {
    for (const auto& d : documents_) {
        if (d.get() == document) {
            active_ = d;
            return;
        }
    }
}

void SimApplication::removeDocument(SimDocument* document) {
    // The edit's job ends with its document: a command run after it saves where its own dialogs say.
    if (!editFolder_.empty() && !document->GetPathName().empty() &&
        wholePath(pathOf(document->GetPathName())) == editedDocument_) {
        editFolder_.clear();
        editedDocument_.clear();
    }
    std::erase_if(documents_, [&](const vtapi::SmartPtr<SimDocument>& d) { return d.get() == document; });
    if (active_.get() == document) active_ = documents_.empty() ? nullptr : documents_.back();
}

vtapi::SmartPtr<vtapi::ILibraryCallbacks> SimApplication::registrar() { return makeRegistrar(*this); }

void SimApplication::recordFileWritten(const fs::path& path) {
    if (std::find(files_.begin(), files_.end(), path) == files_.end()) files_.push_back(path);
}

void SimApplication::recordWriteFailure(const fs::path& path, int error) {
    recordWriteFailure(path, error != 0 ? std::generic_category().message(error) : std::string());
}

void SimApplication::recordWriteFailure(const fs::path& path, const std::string& reason) {
    if (std::none_of(failedWrites_.begin(), failedWrites_.end(), [&](const auto& f) { return f.first == path; }))
        failedWrites_.emplace_back(path, reason);
}

std::string SimApplication::writeFailureReason(const fs::path& path) const {
    for (const auto& [failed, reason] : failedWrites_)
        if (failed == path) return reason;
    return {};
}

std::vector<fs::path> SimApplication::unsavedOutputs() const {
    std::vector<fs::path> unsaved;
    auto add = [&](const fs::path& path) {
        if (std::find(unsaved.begin(), unsaved.end(), path) == unsaved.end()) unsaved.push_back(path);
    };
    std::unordered_set<std::string> written;
    for (const fs::path& file : files_) written.insert(file.native());
    for (const SaveDialogRecord& dialog : saveDialogs_) {
        if (dialog.cancelled || dialog.answer.empty()) continue;
        const fs::path chosen = pathOf(dialog.answer);
        if (!written.count(chosen.native())) add(chosen);
    }
    for (const auto& failed : failedWrites_) add(failed.first);
    // What stopped the run first, then what it held back for it.
    std::stable_partition(unsaved.begin(), unsaved.end(),
                          [&](const fs::path& file) { return !writeFailureReason(file).starts_with(kHeldBack); });
    return unsaved;
}

fs::path SimApplication::beginWrite(const fs::path& target, const SimDocument* document) {
    if (!session_.stageWrites) return target;
    if (document) written_[wholePath(target)] = {document->type(), !macroFittings(*document).empty()};
    int error = 0;
    fs::path temporary = staged_.stage(target, error);
    if (temporary.empty()) {
        const fs::path folder = wholePath(target).parent_path();
        for (const auto& [unmade, why] : unmadeFolders_)
            if (error == ENOENT && wholePath(unmade) == folder) recordWriteFailure(target, "cannot make the folder " + unmade.string() + ": " + why);
        recordWriteFailure(target, error);
    }
    return temporary;
}

void SimApplication::failWrite(const fs::path& target, int error) {
    staged_.drop(target);
    recordWriteFailure(target, error);
}

fs::path SimApplication::readablePath(const fs::path& path) const { return staged_.source(path); }

void SimApplication::beginEditing(const fs::path& document, std::size_t fitting) {
    editedDocument_ = wholePath(document);
    editFolder_ = editedDocument_.parent_path();
    editedInRun_ = editedDocument_;
    editedFitting_ = fitting;
}

void SimApplication::noteBoundCommand(int command) {
    if (std::find(boundCommands_.begin(), boundCommands_.end(), command) == boundCommands_.end())
        boundCommands_.push_back(command);
}

void SimApplication::noteConverterLookup() {
    std::error_code ec;
    if (fs::exists(settings_.hostFolder / "ImpExp" / "libdwgdxfExp.zlb", ec)) return;
    // Named as its save dialog would have answered: after the fragment it is exported from.
    std::wstring stem = L"outline";
    if (active_ && !active_->GetPathName().empty())
        stem = textOf(pathOf(active_->GetPathName()).stem());
    else if (!saveDialogs_.empty() && saveDialogs_.back().proposedName.ends_with(L".zfg"))
        stem = saveDialogs_.back().proposedName.substr(0, saveDialogs_.back().proposedName.size() - 4);
    std::replace(stem.begin(), stem.end(), L'/', L'_');
    const fs::path folder = !editFolder_.empty() && session_.outDirLeftOut ? editFolder_ : session_.outDir;
    recordWriteFailure(fs::absolute(folder, ec) / pathOf(stem + L".dxf"),
                       "no DXF converter: the host has no ImpExp/libdwgdxfExp.zlb");
}

void SimApplication::finishWrites(bool keep) {
    if (!session_.stageWrites) return;
    // Only now is all the run wrote known: the fitting built records it in its document.
    if (keep && unsavedOutputs().empty()) recordFittingOutputs(*this);
    if (const bool failed = !unsavedOutputs().empty(); !keep || failed) {
        dropWrites(failed ? ": a run keeps none of its files once one is not saved"
                          : ": the run did not end well, and keeps none of its files");
        return;
    }
    // Each file that stood before the run, as its owner allows.
    // The fitting is of the command its macro element was bound to (a type switched on the panel
    // builds another command's), or, with no model saved, of the command run.
    std::vector<int> commands = boundCommands_;
    if (commands.empty()) commands.push_back(command_);
    FileOwners owners(*this, {commands, opened_, editedInRun_, editedFitting_, written_});
    std::vector<fs::path> never, whenTold;
    for (const StagedWrite& held : staged_.staged()) {
        if (!held.replaces) continue;
        FileOwner owner = owners.ownerOf(held.target);
        const Replacing replacing = owners.replacing(held.target, owner);
        if (replacing == Replacing::Silently) continue;
        (replacing == Replacing::Never ? never : whenTold).push_back(held.target);
        notReplaced_.push_back({held.target, std::move(owner)});
    }
    // The question is asked only when a yes lets the run keep its files.
    const bool told = session_.replace || whenTold.empty() ||
                      (never.empty() && session_.askBeforeReplacing && askToReplace(whenTold, std::cin, std::cerr));
    if (!never.empty() || !told) {
        for (const NotReplaced& refused : notReplaced_) {
            const fs::path& file = refused.file;
            const FileOwner& owner = refused.owner;
            if (owner.ownership == Ownership::Another || owner.ownership == Ownership::NoDocument) {
                recordWriteFailure(file, owner.what + ": a run never replaces " +
                                             (owner.ownership == Ownership::Another ? "another fitting's file"
                                                                                    : "a file that is no saved document") +
                                             ", even with --replace; " + owners.whatToDo(file, owner));
            } else if (!told) {
                recordWriteFailure(file, (owner.ownership == Ownership::Own ? "this fitting's earlier output" : owner.what) +
                                             ": a run replaces it only when told to (--replace)");
            }
        }
        dropWrites(" with the files refused above: a run keeps all of its files or none");
        return;
    }
    std::vector<std::pair<fs::path, int>> failed = staged_.commit();
    for (const fs::path& folder : madeFolders_) keepOnInterrupt(folder);
    for (const auto& [target, error] : failed) {
        std::erase_if(files_, [&](const fs::path& file) { return wholePath(file) == target; });
        recordWriteFailure(target, error);
    }
}

void SimApplication::dropWrites(std::string_view why) {
    for (const fs::path& file : files_) recordWriteFailure(file, std::string(kHeldBack) + std::string(why));
    staged_.discard();
    files_.clear();
    std::error_code ec;
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
        if (fs::is_empty(*folder, ec)) fs::remove(*folder, ec);
        keepOnInterrupt(*folder);
    }
    madeFolders_.clear();
}

void SimApplication::makeFolder(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> missing;
    for (fs::path f = folder; !f.empty() && !fs::exists(fs::symlink_status(f, ec)); f = f.parent_path()) {
        missing.push_back(f);
        if (f == f.parent_path()) break;
    }
    // A folder made for the run goes again, as on a refusal, when a signal ends it.
    InterruptsHeld held;
    fs::create_directories(folder, ec);
    // Named, with the system's reason, for every save into it: "No such file or directory" alone
    // would not say that the folder itself could not be made.
    if (ec && std::none_of(unmadeFolders_.begin(), unmadeFolders_.end(), [&](const auto& f) { return f.first == folder; }))
        unmadeFolders_.emplace_back(folder, ec.message());
    if (!session_.stageWrites) return;
    for (auto f = missing.rbegin(); f != missing.rend(); ++f)
        if (fs::is_directory(*f, ec)) {
            madeFolders_.push_back(*f);
            removeOnInterrupt(*f, true);
        }
}

namespace {

// "*.zdr" → ".zdr"; a pattern without an extension gives none.
std::wstring patternExtension(const std::wstring& pattern) {
    auto star = pattern.rfind(L'*');
    std::wstring tail = star == std::wstring::npos ? pattern : pattern.substr(star + 1);
    return !tail.empty() && tail.front() == L'.' && tail.find_first_of(L"*?;|") == std::wstring::npos
               ? tail
               : std::wstring();
}

}  // namespace

std::wstring SimApplication::answerSaveDialog(const std::wstring& pattern, const std::wstring& filter,
                                              const std::wstring& proposedName, int mode) {
    SaveDialogRecord record{pattern, filter, proposedName, mode, L"", false};
    if (session_.cancelSaveDialog == static_cast<int>(saveDialogs_.size()) + 1) {
        record.cancelled = true;
    } else {
        // A dialog's file box takes one name: whatever the designation holds stays inside the folder.
        std::wstring name = proposedName;
        std::replace(name.begin(), name.end(), L'/', L'_');
        if (name.empty() || name == L"." || name == L"..") name = L"_" + name;
        const std::wstring ext = patternExtension(pattern);
        if (!ext.empty() && !name.ends_with(ext)) name += ext;
        // An edit keeps its job in one folder: the parts and the assembly it asks names for go
        // beside the document edited, and so does the rest unless the user named a folder.
        const bool model = ext == L".zpd" || ext == L".zad";
        const fs::path folder = !editFolder_.empty() && (model || session_.outDirLeftOut) ? editFolder_ : session_.outDir;
        std::error_code ec;
        fs::path dir = fs::absolute(folder, ec);
        makeFolder(dir);
        record.answer = textOf(dir / pathOf(name));
    }
    saveDialogs_.push_back(record);
    return record.answer;
}

bool SimApplication::saveDialogCancelled() const {
    return std::any_of(saveDialogs_.begin(), saveDialogs_.end(), [](const SaveDialogRecord& r) { return r.cancelled; });
}

}  // namespace hostsim
