// A part of the stand-in: the top part of a part or assembly document, or a component inserted
// from a saved part file. It keeps the journal of applied features, its base planes and axes,
// variables, marking, properties, object storage, macro elements, components and mates.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/features.h"
#include "model/storage.h"

namespace hostsim {

// A component's pose in the assembly. Turns compose: a turn moves the current origin about its
// line too, while SetOrigin sets the origin outright.
struct Placement {
    std::array<double, 3> origin{0.0, 0.0, 0.0};
    std::array<std::array<double, 3>, 3> rotation{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
    nlohmann::json operations = nlohmann::json::array();  // every SetOrigin / RotateAboutAxis, in order
    int applied = 0;                                      // ApplyPlacement calls
};

struct PartVariableRecord {
    std::wstring name;
    std::wstring note;
    double value = 0.0;
    bool flag = false;
};

class SimPart : public SimModelObject,
                public virtual vtapi::IPart,
                public virtual vtapi::IPartModelFeatures,
                public virtual vtapi::IPartSheetMetalFeatures,
                public virtual vtapi::IPartConstructionFeatures,
                public virtual vtapi::IPartSurfaceFeatures,
                public virtual vtapi::IPropertyOwner,
                public virtual vtapi::IMarkedObject,
                public virtual vtapi::IPartVariables {
public:
    // `ref` is "top" for a document's part, "component:<n>" for a component; every object the
    // part makes gets a reference text under it.
    SimPart(SimApplication& app, std::string ref);
    ~SimPart() override;

    // The model object.
    bool ApplyChanges() override;

    // The part.
    vtapi::SmartPtr<vtapi::IModelObject> GetDefaultObject(int code) override;
    void SetMarking(const std::wstring& marking) override;
    vtapi::SmartPtr<vtapi::IPartVariable> AddVariable(const std::wstring& name, const std::wstring& note,
                                                      double value) override;
    std::wstring GetFileName() override { return file_; }
    vtapi::SmartPtr<vtapi::IComponentCollection> GetComponents() override;
    vtapi::SmartPtr<vtapi::IComponentPlacement> GetPlacement() override;
    void ApplyPlacement(bool apply) override;
    void SetFixed(bool fixed) override;

    // The feature sets.
    vtapi::SmartPtr<vtapi::ISketchCollection> GetSketches() override;
    vtapi::SmartPtr<vtapi::IConstructionPointCollection> GetConstructionPoints() override;
    vtapi::SmartPtr<vtapi::ICutBySurfaceCollection> GetSurfaceCuts() override;
    vtapi::SmartPtr<vtapi::IRevolutionCollection> GetRevolutions() override;
    vtapi::SmartPtr<vtapi::IExtrusionCollection> GetExtrusions() override;
    vtapi::SmartPtr<vtapi::IMacroElementCollection> GetMacroElements() override;
    vtapi::SmartPtr<vtapi::ISheetBodyCollection> GetSheetBodies() override;
    vtapi::SmartPtr<vtapi::ISectionSheetBodyCollection> GetSectionSheetBodies() override;
    vtapi::SmartPtr<vtapi::IAxisCollection> GetAxes() override;
    vtapi::SmartPtr<vtapi::IPlaneCollection> GetPlanes() override;
    vtapi::SmartPtr<vtapi::IConjunctivePointCollection> GetConjunctivePoints() override;
    vtapi::SmartPtr<vtapi::IExtrudedSurfaceCollection> GetExtrudedSurfaces() override;

    // Properties and storage.
    void SetPropertyValue(const vtapi::SmartPtr<vtapi::IDocumentProperty>& property, const vtapi::PropertyValue& value,
                          bool apply) override;
    vtapi::SmartPtr<vtapi::IStorageSection> GetPropertyStorage(const vtapi::SmartPtr<vtapi::IDocumentProperty>& property,
                                                               bool create, bool& created) override;
    vtapi::SmartPtr<vtapi::IStorageManager> GetStorageManager(bool create) override;

    // Marking and variables.
    vtapi::SmartPtr<vtapi::IMarking> GetMarking() override;
    std::wstring GetMarkingText(int index, bool full) override { return marking_; }
    vtapi::SmartPtr<vtapi::IPartVariable> GetVariable(int kind, bool flag, const std::wstring& name) override;

    // The stand-in's side.
    SimApplication& app() const { return app_; }
    // A fresh reference text for an object made in this part.
    std::string nextRef();
    const std::shared_ptr<PartLink>& link() const { return link_; }
    // Takes an object into the model at its first apply: a mate among the mates, a macro element
    // among the macro elements, anything else into the journal of features.
    void adopt(SimModelObject* object);
    // Takes an object out of the model (a component with the mates that hold it); false when the
    // part does not hold it.
    bool remove(const SimModelObject* object);
    // The next macro element taken in stands at `place` among the elements, not after the last:
    // an element rebuilt in an edit keeps the place of the one it replaces, so that the fittings
    // of a part keep their order (and their numbers).
    void keepPlaceForNextMacro(std::size_t place) { nextMacroPlace_ = place; }

    const std::vector<vtapi::SmartPtr<SimModelObject>>& features() const { return features_; }
    std::vector<vtapi::SmartPtr<SimModelObject>> featuresOfKind(const std::string& kind) const;
    const std::vector<vtapi::SmartPtr<SimMacroElement>>& macroElements() const { return macros_; }
    const std::vector<vtapi::SmartPtr<SimMate>>& mates() const { return mates_; }
    const std::vector<vtapi::SmartPtr<SimPart>>& components() const { return components_; }
    const std::wstring& marking() const { return marking_; }
    const std::vector<vtapi::SmartPtr<vtapi::IPartVariable>>& variables() const { return variables_; }
    const std::map<int, vtapi::PropertyValue>& properties() const { return properties_; }
    SimStorageManager& storage() { return *storage_; }
    const Placement& placement() const { return *placement_; }
    bool fixed() const { return fixed_; }
    // Any object of this part or of its components by its reference text; empty when none.
    vtapi::SmartPtr<SimModelObject> find(const std::string& ref);

    // A component from a saved part file; empty when the file can't be read.
    vtapi::SmartPtr<SimPart> insertComponent(const std::filesystem::path& file);
    // An assembly opened from its file in `folder` finds its components' files as a host does:
    // first by the file's name in that folder, then by the path stored (a relative one taken
    // against that folder), so a folder copied whole is edited in itself; a file found that is no
    // saved part document (a text, a drawing), or a part with a macro element of its own (a
    // fitting a user edits), is no component's: that component answers no file, as one whose file
    // is gone, so an edit asks where to save it instead of writing over what is there.
    void settleComponentFiles(const std::filesystem::path& folder);

    // {"name", "marking", "properties", "variables", "variableNotes", "storage", "otherStorages",
    //  "features", "macroElements", "components", "mates"} as the file holds them, and back.
    void contentMembers(SortedMembers& members) const;
    void contentFromJson(const nlohmann::json& j);

private:
    std::string localRef(const std::string& ref) const;
    // An entry of "components": the component's content with its "ref", "file", "fixed" and "placement".
    void writeAsComponent(JsonWriter& out) const;

    SimApplication& app_;
    std::shared_ptr<PartLink> link_;
    int serial_ = 0;
    int componentSerial_ = 0;  // component numbers are not reused after a component is deleted
    std::wstring marking_;
    std::wstring file_;
    bool fixed_ = false;
    std::shared_ptr<Placement> placement_ = std::make_shared<Placement>();
    std::map<int, vtapi::SmartPtr<SimModelObject>> defaults_;
    std::vector<vtapi::SmartPtr<SimModelObject>> features_;
    std::vector<vtapi::SmartPtr<SimMacroElement>> macros_;
    std::optional<std::size_t> nextMacroPlace_;
    std::vector<vtapi::SmartPtr<SimMate>> mates_;
    std::vector<vtapi::SmartPtr<SimPart>> components_;
    std::vector<vtapi::SmartPtr<vtapi::IPartVariable>> variables_;
    std::map<int, vtapi::PropertyValue> properties_;
    std::map<int, vtapi::SmartPtr<SimStorageSection>> propertyStorage_;
    vtapi::SmartPtr<SimStorageManager> storage_;
    // Part files this part has inserted, as read: the text and what it parses to. An assembly
    // inserts the same part file once per place it stands in; the file is read each time, and
    // parsed again only when its text is no longer the same.
    struct ReadFile {
        std::string text;
        nlohmann::json json;
    };
    std::map<std::filesystem::path, ReadFile> readFiles_;
};

// A part variable as the host keeps it.
class SimPartVariable : public SimObject, public virtual vtapi::IPartVariable {
public:
    explicit SimPartVariable(PartVariableRecord record) : record_(std::move(record)) {}
    void SetVariableFlag(bool flag) override { record_.flag = flag; }
    double GetValue() override { return record_.value; }
    const PartVariableRecord& record() const { return record_; }

private:
    PartVariableRecord record_;
};

// The base planes and axes a part offers by code.
inline constexpr std::array<int, 5> kDefaultObjectCodes{1, 2, 3, 72, 73};

}  // namespace hostsim
