// A part or assembly document of the stand-in.
#include "model/model_document.h"

#include <algorithm>
#include <unordered_set>

#include "app/file_owner.h"
#include "app/paths.h"
#include "app/sim_application.h"
#include "app/staged_writes.h"

namespace hostsim {

namespace {

// Name (5), material (9) and density (10): the properties every part document offers.
class ModelDocumentProperty : public SimObject, public virtual vtapi::IDocumentProperty {
public:
    explicit ModelDocumentProperty(int id) : id_(id) {}
    int GetId() override { return id_; }

private:
    int id_;
};

class ModelPropertyCollection : public SimObject, public virtual vtapi::IPropertyCollection {
public:
    // The list arrives by value and is moved in, so the collection keeps its own list of holders
    // and does not depend on the document's list; the property objects themselves are shared with
    // it.
    explicit ModelPropertyCollection(std::vector<vtapi::SmartPtr<vtapi::IDocumentProperty>> items)
        : items_(std::move(items)) {}
    int GetCount() override { return static_cast<int>(items_.size()); }
    vtapi::SmartPtr<vtapi::IDocumentProperty> GetItem(int index) override {
        // The sign is tested before the cast, because a negative index turned into size_t would
        // become a very large number. An index outside 0 to count - 1 gives an empty holder.
        if (index < 0 || static_cast<size_t>(index) >= items_.size()) return {};
        return items_[static_cast<size_t>(index)];
    }

private:
    std::vector<vtapi::SmartPtr<vtapi::IDocumentProperty>> items_;
};

class MateCollection : public SimObject, public virtual vtapi::IMateCollection {
public:
    explicit MateCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::IAssemblyMate> AddNew(int kind) override {
        // The mate's number is taken when it is made, while the part lists it only when
        // ApplyChanges() hands it to SimPart::adopt(). A mate that is made and not applied
        // therefore leaves a gap in the numbering. With the part gone the reference is empty.
        std::string ref = link_->part ? link_->part->nextRef() : std::string();
        return makeObject<SimMate>(link_, "mate", ref, kind);
    }

private:
    std::shared_ptr<PartLink> link_;
};

}  // namespace

SimModelDocument::SimModelDocument(SimApplication& app, int type)
    : SimDocument(app, type), top_(makeObject<SimPart>(app, "top")) {
    // The property objects are made once here and kept, so each collection from GetProperties()
    // hands out the same three objects.
    for (int id : {5, 9, 10}) properties_.emplace_back(makeObject<ModelDocumentProperty>(id).get());
}

SimModelDocument::~SimModelDocument() = default;

vtapi::SmartPtr<vtapi::IModelObject> SimModelDocument::GetEditedMacroElement() {
    return edited_ ? vtapi::SmartPtr<vtapi::IModelObject>(edited_.get()) : vtapi::SmartPtr<vtapi::IModelObject>();
}

// True when at least one of the objects was held by the top part and removed. An empty holder, a
// foreign object or one the part does not list is passed over, and the rest are still handled.
bool SimModelDocument::DeleteObjects(const std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>>& objects) {
    bool removed = false;
    for (const auto& o : objects) {
        // This holder keeps the object for the whole turn of the loop: remove() and the reset of
        // edited_ below both let go of it, and its reference and its built objects are still read
        // after that.
        vtapi::SmartPtr<SimModelObject> model(implOf<SimModelObject>(o));
        const auto& macros = top_->macroElements();
        // The place has to be looked up before remove() erases the element. It is kept as an
        // index, since the erase makes iterators into this list invalid, and the comparison with
        // macros.end() is made before it for the same reason.
        const auto place = std::find_if(macros.begin(), macros.end(), [&](const auto& m) { return m.get() == model.get(); });
        const std::ptrdiff_t index = place - macros.begin();
        const bool rebuilt = model && model.get() == edited_.get() && place != macros.end();
        if (!model || !top_->remove(model.get())) continue;
        removed = true;
        // The element edited is rebuilt in its place: the part's other fittings keep their numbers.
        if (rebuilt) top_->keepPlaceForNextMacro(static_cast<std::size_t>(index));
        // Only the element is let go. editing_ stays set, so IsEditingMacroElement() still answers
        // true while the replacement is built, though GetEditedMacroElement() now gives an empty
        // holder.
        if (edited_.get() == model.get()) edited_ = nullptr;
        // A removed macro element has already left this list, so its own record of objects is
        // untouched and can still be walked below.
        for (const auto& macro : top_->macroElements()) macro->dropObject(model.get());
        // A macro element takes what it was built with: rebuilding it in its place must not leave
        // a second sheet body (double mass, two flat patterns) or a second set of components.
        if (auto* macro = dynamic_cast<SimMacroElement*>(model.get()))
            for (const auto& built : macro->objects()) top_->remove(built.get());
    }
    return removed;
}

vtapi::SmartPtr<vtapi::IPart> SimModelDocument::GetTopPart() { return vtapi::SmartPtr<vtapi::IPart>(top_.get()); }

vtapi::SmartPtr<vtapi::IProcess3D> SimModelDocument::CreateProcess3D(int) { return createProcess3D(app_); }

vtapi::SmartPtr<vtapi::IPropertyCollection> SimModelDocument::GetProperties() {
    return makeObject<ModelPropertyCollection>(properties_);
}

vtapi::SmartPtr<vtapi::IMateCollection> SimModelDocument::GetMates() { return makeObject<MateCollection>(top_->link()); }

bool SimModelDocument::RebuildModel() {
    ++rebuilds_;
    return true;
}

// The part's members and "rebuilds" share one flat object. The sort in writeInto() decides where
// it lands, after "properties" and before "storage", whatever the order of the add() calls.
void SimModelDocument::writeContent(JsonWriter& out) const {
    SortedMembers members;
    top_->contentMembers(members);
    members.add("rebuilds", [this](JsonWriter& out) { out.value(rebuilds_); });
    members.writeInto(out);
}

nlohmann::json SimModelDocument::contentToJson() const { return writtenContent(); }

// A new part is made because SimPart::contentFromJson() adds to its lists without clearing them.
// The edit state is reset as well: edited_ would otherwise go on holding an element of the part
// just replaced. A file without "rebuilds" counts as 0.
void SimModelDocument::contentFromJson(const nlohmann::json& j) {
    top_ = makeObject<SimPart>(app_, "top");
    top_->contentFromJson(j);
    rebuilds_ = j.value("rebuilds", 0);
    edited_ = nullptr;
    editing_ = false;
}

bool SimModelDocument::beginEditMode() { return beginEditMode(0); }

bool SimModelDocument::beginEditMode(std::size_t index) {
    // editElement() indexes the list without a check of its own, so this test has to come first.
    if (index >= top_->macroElements().size()) return false;
    editElement(index);
    return true;
}

// The index must be below the number of macro elements. Both lists are emptied before they are
// filled, so nothing from an earlier edit is carried into droppedFiles().
void SimModelDocument::editElement(std::size_t index) {
    edited_ = top_->macroElements()[index];
    editing_ = true;
    // The parts the element lists when its edit begins: those it no longer lists once rebuilt are
    // named to the user.
    componentsAtEdit_.clear();
    for (const auto& object : edited_->objects())
        if (auto* part = dynamic_cast<SimPart*>(object.get()); part && !part->GetFileName().empty()) {
            const std::filesystem::path file = pathOf(part->GetFileName());
            if (std::find(componentsAtEdit_.begin(), componentsAtEdit_.end(), file) == componentsAtEdit_.end())
                componentsAtEdit_.push_back(file);
        }
    // And the files its record listed: those the rebuilt fitting no longer writes are named too.
    outputsAtEdit_.clear();
    // Recorded names are resolved against the document's folder, which a document without a path
    // does not have. The record list then stays empty and the application is not told of the edit.
    if (GetPathName().empty()) return;
    const std::filesystem::path document = wholePath(pathOf(GetPathName()));
    // With the document in /jobs/a, a recorded "pics/x.png" becomes /jobs/a/pics/x.png. A name
    // recorded as an absolute path stays as it is, because joining an absolute path replaces the
    // folder in front of it.
    if (const auto& outputs = edited_->outputs())
        for (const FittingOutput& output : *outputs)
            outputsAtEdit_.push_back({(document.parent_path() / output.file).lexically_normal(), output.kind});
    app_.beginEditing(document, index);
}

void SimModelDocument::openedFrom(const std::filesystem::path& file) { top_->settleComponentFiles(file.parent_path()); }

MacroBinding SimModelDocument::editedBinding() const { return edited_ ? edited_->binding() : MacroBinding{}; }

int editedMacroCommand(SimDocument& document) {
    auto* model = dynamic_cast<SimModelDocument*>(&document);
    return model ? model->editedBinding().commandId : 0;
}

std::vector<MacroFitting> macroFittings(const SimDocument& document) {
    std::vector<MacroFitting> fittings;
    const auto* model = dynamic_cast<const SimModelDocument*>(&document);
    if (!model) return fittings;
    SimPart& top = model->topPart();
    for (const auto& macro : top.macroElements()) {
        // The part's name is the starting value and is replaced only when the storage, its section
        // and a text value are all found.
        MacroFitting fitting{macro->binding().commandId, top.GetName()};
        // The library keeps each fitting's name with its element, in the section "TITLE".
        vtapi::StorageValue name;
        if (auto storage = top.storage().storageOf(macro->ref()))
            if (auto title = storage->GetSection(L"TITLE"))
                if (title->FindValue(L"Name", name) >= 0 && name.kind() == vtapi::StorageValue::Kind::String)
                    fitting.name = name.GetString();
        // One entry is added per macro element whatever its storage holds, so a position in this
        // list is the index beginEditModeOf() expects.
        fittings.push_back(std::move(fitting));
    }
    return fittings;
}

bool beginEditModeOf(SimDocument& document, std::size_t fitting) {
    auto* model = dynamic_cast<SimModelDocument*>(&document);
    return model && model->beginEditMode(fitting);
}

void recordFittingOutputs(SimApplication& app) {
    namespace fs = std::filesystem;
    const auto& written = app.filesWritten();
    for (const auto& document : app.documentHistory()) {
        auto* model = dynamic_cast<SimModelDocument*>(document.get());
        if (!model || model->GetPathName().empty()) continue;
        const auto& macros = model->topPart().macroElements();
        // A document whose fittings all came from a file and were not bound in this run keeps the
        // records it has.
        if (std::none_of(macros.begin(), macros.end(), [](const auto& macro) { return macro->boundInRun(); })) continue;
        const fs::path saved = wholePath(pathOf(model->GetPathName()));
        // Both sides go through wholePath(), so that two spellings of the same file compare as
        // equal.
        if (std::none_of(written.begin(), written.end(), [&](const fs::path& f) { return wholePath(f) == saved; })) continue;
        bool built = false;
        for (const auto& macro : macros) {
            // In a document with two fittings of which one was rebuilt, the other keeps its
            // earlier record.
            if (!macro->boundInRun()) continue;
            // Everything else the run wrote is this fitting's: one run builds one fitting.
            std::vector<FittingOutput> outputs;
            for (const fs::path& file : written)
                if (const fs::path whole = wholePath(file); whole != saved) {
                    // By its name from the document's folder: a job's folder copied whole finds its own files.
                    const fs::path named = whole.lexically_relative(saved.parent_path());
                    // lexically_relative() gives an empty path when no relative one exists, for
                    // instance between two drives; the whole path is recorded then.
                    outputs.push_back({(named.empty() ? whole : named).string(), outputKind(whole)});
                }
            macro->setOutputs(std::move(outputs));
            built = true;
        }
        // The record is part of the document's content, so the file has to be written after
        // setOutputs(), and once is enough for all its fittings.
        if (built) model->writeAgain();
    }
}

std::vector<DroppedFile> droppedFiles(SimApplication& app) {
    namespace fs = std::filesystem;
    std::vector<DroppedFile> dropped;
    std::unordered_set<std::string> written, named;
    for (const auto& document : app.documentHistory()) {
        auto* model = dynamic_cast<SimModelDocument*>(document.get());
        if (!model || (model->componentsAtEdit().empty() && model->outputsAtEdit().empty()) || model->GetPathName().empty())
            continue;
        // The set is filled when the first edited document needs it and is then shared by the
        // later ones.
        if (written.empty())
            for (const fs::path& file : app.filesWritten()) written.insert(wholePath(file).native());
        const fs::path edited = pathOf(model->GetPathName());
        // An edit whose document was not written in this run has dropped nothing yet, since the
        // file on disk still lists the old parts.
        if (!written.count(wholePath(edited).native())) continue;
        const std::string of = edited.filename().string();
        std::error_code ec;
        // The order of the tests matters: insert() comes last, so a file is noted as named only
        // once it is known to stand and to be unwritten. A second insert of the same path fails,
        // which keeps a file that is both a dropped part and in the record from being reported
        // twice. A file system error counts as no regular file instead of throwing.
        auto standsUnwritten = [&](const fs::path& file) {
            return fs::is_regular_file(file, ec) && !written.count(wholePath(file).native()) &&
                   named.insert(wholePath(file).native()).second;
        };
        // The components the part holds now, after the edit, to be compared with those noted when
        // it began.
        std::unordered_set<std::string> listed;
        for (const auto& component : model->topPart().components())
            if (!component->GetFileName().empty()) listed.insert(wholePath(pathOf(component->GetFileName())).native());
        for (const fs::path& part : model->componentsAtEdit()) {
            if (listed.count(wholePath(part).native())) continue;
            const std::string gone = "a part " + of + " no longer lists";
            if (standsUnwritten(part)) dropped.push_back({part, gone});
            // These are looked for even when the part's own file is already gone.
            for (const fs::path& file : filesNamedAfter(part))
                if (standsUnwritten(file)) dropped.push_back({file, "named after " + part.filename().string() + ", " + gone});
        }
        for (const auto& [file, kind] : model->outputsAtEdit())
            if (standsUnwritten(file)) dropped.push_back({file, withArticle(kind) + " the fitting of " + of + " no longer writes"});
    }
    return dropped;
}

}  // namespace hostsim
