// A part (4) or assembly (5) document of the stand-in: its top part, document properties, mates,
// and the macro element being edited when a command was started to edit a saved build.
#pragma once

#include <string>
#include <vector>

#include "model/part.h"
#include "sim_document.h"

namespace hostsim {

class SimModelDocument : public SimDocument, public virtual vtapi::IModelDocument {
public:
    SimModelDocument(SimApplication& app, int type);
    ~SimModelDocument() override;

    bool IsEditingMacroElement() override { return editing_; }
    vtapi::SmartPtr<vtapi::IModelObject> GetEditedMacroElement() override;
    // Removes the objects; a macro element goes with the objects it was built with (features in a
    // part; components, and with them their mates, in an assembly).
    bool DeleteObjects(const std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>>& objects) override;
    vtapi::SmartPtr<vtapi::IPart> GetTopPart() override;
    vtapi::SmartPtr<vtapi::IProcess3D> CreateProcess3D(int kind) override;
    vtapi::SmartPtr<vtapi::IPropertyCollection> GetProperties() override;
    vtapi::SmartPtr<vtapi::IMateCollection> GetMates() override;
    bool RebuildModel() override;

    // The top part's content with "rebuilds", written as it is walked; contentToJson() is that
    // text read back, so the file and the tree never disagree.
    void writeContent(JsonWriter& out) const override;
    nlohmann::json contentToJson() const override;
    void contentFromJson(const nlohmann::json& j) override;
    // Edits the part's first macro element; false when it has none.
    bool beginEditMode() override;
    // Edits the index-th macro element (a part may hold a second fitting built into it); false
    // when there is none.
    bool beginEditMode(std::size_t index);
    // An assembly's components find their files from the assembly's own folder.
    void openedFrom(const std::filesystem::path& file) override;

    SimPart& topPart() const { return *top_; }
    int rebuilds() const { return rebuilds_; }
    // The binding of the element being edited: the command to run for it. Empty binding when none.
    MacroBinding editedBinding() const;
    // The element being edited; null when none is (or it was removed to be rebuilt).
    SimMacroElement* editedElement() const { return edited_.get(); }
    // The files of the components the edited element listed when its edit began, each once.
    const std::vector<std::filesystem::path>& componentsAtEdit() const { return componentsAtEdit_; }
    // The files the edited element's record listed when its edit began (whole paths, with their
    // kinds); none where it kept no record.
    struct RecordedFile {
        std::filesystem::path file;
        std::string kind;
    };
    const std::vector<RecordedFile>& outputsAtEdit() const { return outputsAtEdit_; }

private:
    void editElement(std::size_t index);
    std::vector<std::filesystem::path> componentsAtEdit_;
    std::vector<RecordedFile> outputsAtEdit_;

    vtapi::SmartPtr<SimPart> top_;
    std::vector<vtapi::SmartPtr<vtapi::IDocumentProperty>> properties_;
    vtapi::SmartPtr<SimMacroElement> edited_;
    bool editing_ = false;
    int rebuilds_ = 0;
};

// The command a saved part or assembly opened for editing runs; 0 when the document is not one
// of ours or edits nothing.
int editedMacroCommand(SimDocument& document);

// A fitting a part or assembly holds: the command its macro element is bound to, and the name its
// edit opens with (the one kept with the element, else the part's, as files saved before a
// fitting kept its own give it).
struct MacroFitting {
    int command = 0;
    std::wstring name;
};
// The document's fittings in the order of their elements; empty when the document is not one of
// ours or holds none.
std::vector<MacroFitting> macroFittings(const SimDocument& document);
// Starts editing the document's index-th fitting (as macroFittings lists them); false when there is none.
bool beginEditModeOf(SimDocument& document, std::size_t fitting);

// At the end of a run that keeps its files: each fitting the run built or rebuilt, in a part or
// an assembly the run saved, records every other file the run wrote (its "outputs": the drawings,
// fragments, pictures, outlines and an assembly's parts, each by its name from the document's
// folder), and that document is written again with the record.
void recordFittingOutputs(SimApplication& app);

// A file an edit no longer writes, left as it stands: it is the user's to remove, and a shop that
// cuts what the folder holds would cut it too. Either a part the edited element listed when the
// edit began and no longer lists (an elbow edited to fewer sectors), or a file named after such a
// part beside it (its drawing, outline and their pictures), or a file the fitting's record listed
// that the edit did not write again (a drawing whose name the edit changed).
struct DroppedFile {
    std::filesystem::path file;
    std::string why;  // "a part Отвод.zad no longer lists", "a drawing the fitting of Тройник.zad no longer writes"
};
// The files the run's edit dropped, once the document edited is saved and kept; none otherwise.
// Those of each dropped part first (the part's own file, then those named after it), then the
// record's.
std::vector<DroppedFile> droppedFiles(SimApplication& app);

}  // namespace hostsim
