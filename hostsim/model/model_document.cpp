// A part or assembly document of the stand-in.
#include "model/model_document.h"

#include "app/paths.h"
#include "app/sim_application.h"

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
    explicit ModelPropertyCollection(std::vector<vtapi::SmartPtr<vtapi::IDocumentProperty>> items)
        : items_(std::move(items)) {}
    int GetCount() override { return static_cast<int>(items_.size()); }
    vtapi::SmartPtr<vtapi::IDocumentProperty> GetItem(int index) override {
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
        std::string ref = link_->part ? link_->part->nextRef() : std::string();
        return makeObject<SimMate>(link_, "mate", ref, kind);
    }

private:
    std::shared_ptr<PartLink> link_;
};

}  // namespace

SimModelDocument::SimModelDocument(SimApplication& app, int type)
    : SimDocument(app, type), top_(makeObject<SimPart>(app, "top")) {
    for (int id : {5, 9, 10}) properties_.emplace_back(makeObject<ModelDocumentProperty>(id).get());
}

SimModelDocument::~SimModelDocument() = default;

vtapi::SmartPtr<vtapi::IModelObject> SimModelDocument::GetEditedMacroElement() {
    return edited_ ? vtapi::SmartPtr<vtapi::IModelObject>(edited_.get()) : vtapi::SmartPtr<vtapi::IModelObject>();
}

bool SimModelDocument::DeleteObjects(const std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>>& objects) {
    bool removed = false;
    for (const auto& o : objects) {
        vtapi::SmartPtr<SimModelObject> model(implOf<SimModelObject>(o));
        if (!model || !top_->remove(model.get())) continue;
        removed = true;
        if (edited_.get() == model.get()) edited_ = nullptr;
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

void SimModelDocument::writeContent(JsonWriter& out) const {
    SortedMembers members;
    top_->contentMembers(members);
    members.add("rebuilds", [this](JsonWriter& out) { out.value(rebuilds_); });
    members.writeInto(out);
}

nlohmann::json SimModelDocument::contentToJson() const { return writtenContent(); }

void SimModelDocument::contentFromJson(const nlohmann::json& j) {
    top_ = makeObject<SimPart>(app_, "top");
    top_->contentFromJson(j);
    rebuilds_ = j.value("rebuilds", 0);
    edited_ = nullptr;
    editing_ = false;
}

bool SimModelDocument::beginEditMode() {
    if (top_->macroElements().empty()) return false;
    editElement(top_->macroElements().front());
    return true;
}

bool SimModelDocument::beginEditMode(int command) {
    for (const auto& macro : top_->macroElements()) {
        if (macro->binding().commandId != command) continue;
        editElement(macro);
        return true;
    }
    return false;
}

void SimModelDocument::editElement(const vtapi::SmartPtr<SimMacroElement>& macro) {
    edited_ = macro;
    editing_ = true;
    if (!GetPathName().empty()) app_.beginEditing(pathOf(GetPathName()));
}

void SimModelDocument::openedFrom(const std::filesystem::path& file) { top_->settleComponentFiles(file.parent_path()); }

MacroBinding SimModelDocument::editedBinding() const { return edited_ ? edited_->binding() : MacroBinding{}; }

int editedMacroCommand(SimDocument& document) {
    auto* model = dynamic_cast<SimModelDocument*>(&document);
    return model ? model->editedBinding().commandId : 0;
}

std::vector<int> macroCommands(const SimDocument& document) {
    std::vector<int> commands;
    if (const auto* model = dynamic_cast<const SimModelDocument*>(&document))
        for (const auto& macro : model->topPart().macroElements()) commands.push_back(macro->binding().commandId);
    return commands;
}

bool beginEditModeOf(SimDocument& document, int command) {
    auto* model = dynamic_cast<SimModelDocument*>(&document);
    return model && model->beginEditMode(command);
}

}  // namespace hostsim
