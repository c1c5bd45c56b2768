// The features and construction objects of a part.
#include "model/features.h"

#include "app/sim_application.h"
#include "model/part.h"
#include "model/saved_json.h"
#include "text.h"

namespace hostsim {

// Makes the recorded objects of a part and holds the parts of their behaviour that go beyond
// journalling a setter. A setter passes its arguments to record, with other model objects turned
// into references by refOf, and no geometry is worked out here. State that must outlive the run is
// written by entryMembers, which first calls the base class, and read back by fromJson. A macro
// element needs one step more after fromJson: resolveObjects turns its saved references into
// objects. Connection point axes and mates keep no state of their own, working through the
// recorded calls instead.
vtapi::SmartPtr<SimModelObject> makeModelObject(const std::string& kind, std::shared_ptr<PartLink> link,
                                                std::string ref, int type) {
    // The link and ref are moved into the object made, so this may run only once per call; each
    // branch below returns at once.
    auto make = [&]<class T>() -> vtapi::SmartPtr<SimModelObject> {
        return makeObject<T>(std::move(link), kind, std::move(ref), type);
    };
    if (kind == "sketch") return make.operator()<SimSketch>();
    if (kind == "sheetBody" || kind == "sectionSheetBody") return make.operator()<SimSheetBody>();
    if (kind == "constructionPoint") return make.operator()<SimConstructionPoint>();
    if (kind == "axis") return make.operator()<SimAxis>();
    if (kind == "plane") {
        // The type code picks the class only for planes. Any code but 14 and 15 gives a plain
        // SimPlane, which still receives its code.
        if (type == 14) return make.operator()<SimPlaneAtDistance>();
        if (type == 15) return make.operator()<SimPlaneAtAngle>();
        return make.operator()<SimPlane>();
    }
    if (kind == "cut") return make.operator()<SimCut>();
    if (kind == "revolution") return make.operator()<SimRevolution>();
    if (kind == "extrudedSurface" || kind == "extrusion") return make.operator()<SimExtrusion>();
    if (kind == "macroElement") return make.operator()<SimMacroElement>();
    if (kind == "conjunctivePoint") return make.operator()<SimConjunctivePoint>();
    if (kind == "mate") return make.operator()<SimMate>();
    return {};
}

// ---- sketch

SimSketch::~SimSketch() = default;

void SimSketch::SetPlane(const vtapi::SmartPtr<vtapi::IModelObject>& plane) { record("SetPlane", {refOf(plane)}); }

void SimSketch::SetAxisOrientation(int axisCode, const vtapi::SmartPtr<vtapi::IModelObject>& axis) {
    record("SetAxisOrientation", {axisCode, refOf(axis)});
}

vtapi::SmartPtr<vtapi::IDraftDocument> SimSketch::StartEditing(bool flag) {
    record("StartEditing", {flag});
    // The document is made on the first edit and kept, so a second StartEditing goes on with the
    // same profile instead of an empty one.
    if (!drawing_) {
        SimPart* p = part();
        // The profile is drawn in a fragment-like 2D document whose one view is the sketch plane.
        if (p) drawing_ = createDrawingDocument(p->app(), vtapi::vtDocumentTypeFragment);
        // The saved profile is loaded only into a newly made document. Doing it on each call would
        // overwrite what was drawn since.
        if (drawing_ && !savedDrawing_.is_null()) drawing_->contentFromJson(savedDrawing_);
    }
    return drawing_.query<vtapi::IDraftDocument>();
}

void SimSketch::FinishEditing() { record("FinishEditing"); }

// The live document wins over the saved profile, which stays in memory after loading but may be
// out of date. A sketch reopened and never edited writes its saved profile back, and one with
// neither gets no "drawing" member.
void SimSketch::entryMembers(SortedMembers& members) const {
    SimModelObject::entryMembers(members);
    // The profile is kept as its document's content reads back, members by name like the rest.
    if (drawing_)
        members.add("drawing", [this](JsonWriter& out) { out.value(drawing_->contentToJson()); });
    else if (!savedDrawing_.is_null())
        members.add("drawing", [this](JsonWriter& out) { out.value(savedDrawing_); });
}

void SimSketch::fromJson(const nlohmann::json& j) {
    SimModelObject::fromJson(j);
    const SavedValue entry(j);
    // A null tree means no saved profile; StartEditing and entryMembers both test for it.
    savedDrawing_ = entry.has("drawing") ? entry.object("drawing").json() : nlohmann::json();
}

// ---- extrusion

void SimExtrusion::SetProfiles(const vtapi::ModelObjectList& sketches) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& s : sketches) refs.push_back(refOf(s));
    record("SetProfiles", {refs});
}

// ---- macro element

void SimMacroElement::SetObjects(const vtapi::ModelObjectList& objects) {
    objects_.clear();
    // References left from a file belong to the old list and must not outlive it.
    savedRefs_.clear();
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& o : objects) {
        refs.push_back(refOf(o));
        // Every object given is in the recorded call, but only those that are SimModelObject are
        // kept, so GetObjects may return fewer than were passed in.
        if (auto* model = implOf<SimModelObject>(o)) objects_.emplace_back(model);
    }
    record("SetObjects", {refs});
}

std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>> SimMacroElement::GetObjects() {
    std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>> out;
    for (const auto& o : objects_) out.push_back(o.query<vtapi::IVortanAPIObject>());
    return out;
}

void SimMacroElement::SetCommandId(int command) {
    binding_.commandId = command;
    // Set nowhere else: fromJson fills in the command without it, which is how an element built in
    // this run is told from one read from a file.
    boundInRun_ = true;
    record("SetCommandId", {command});
    // The host learns here which fitting the run builds.
    if (SimPart* owner = part()) owner->app().noteBoundCommand(command);
}

void SimMacroElement::SetLibraryPath(const std::wstring& path) {
    binding_.libraryPath = path;
    record("SetLibraryPath", {toUtf8(path)});
}

void SimMacroElement::SetLibraryName(const std::wstring& name) {
    binding_.libraryName = name;
    record("SetLibraryName", {toUtf8(name)});
}

// Matches by address and removes every occurrence. The recorded SetObjects call still names the
// object, while the "objects" member, written from the live list, no longer does.
void SimMacroElement::dropObject(const SimModelObject* object) {
    std::erase_if(objects_, [&](const auto& o) { return o.get() == object; });
}

// Rebuilds the list from the saved references alone, in their order, so it belongs after fromJson.
// A reference that find cannot resolve is skipped: with "a", "b", "c" saved and "b" gone, the list
// is "a", "c", and the next save writes just those two.
void SimMacroElement::resolveObjects(
    const std::function<vtapi::SmartPtr<SimModelObject>(const std::string&)>& find) {
    objects_.clear();
    for (const auto& ref : savedRefs_)
        if (auto o = find(ref)) objects_.push_back(o);
}

void SimMacroElement::entryMembers(SortedMembers& members) const {
    SimModelObject::entryMembers(members);
    members.add("objects", [this](JsonWriter& out) {
        out.beginArray();
        for (const auto& o : objects_) out.value(std::string_view(o->ref()));
        out.endArray();
    });
    members.add("binding", [this](JsonWriter& out) {
        // JsonWriter keeps the order of the calls, so the names are put in alphabetical order by
        // hand, as a JSON tree would have them.
        out.beginObject().member("commandId", binding_.commandId);
        out.member("libraryName", binding_.libraryName).member("libraryPath", binding_.libraryPath).endObject();
    });
    // An empty list is still written as an empty array; only an element with no record at all
    // leaves the member out.
    if (outputs_)
        members.add("outputs", [this](JsonWriter& out) {
            out.beginArray();
            // The string_view is needed: a std::string converts equally well to a string_view and
            // to a JSON tree, and the call to value would be ambiguous.
            for (const FittingOutput& o : *outputs_)
                out.beginObject().member("file", std::string_view(o.file)).member("kind", std::string_view(o.kind)).endObject();
            out.endArray();
        });
}

// Only the reference texts are read here; the object list is left for resolveObjects to fill.
void SimMacroElement::fromJson(const nlohmann::json& j) {
    SimModelObject::fromJson(j);
    const SavedValue entry(j);
    savedRefs_.clear();
    for (const SavedValue& ref : entry.list("objects").elements()) savedRefs_.push_back(ref.asText());
    const SavedValue b = entry.object("binding");
    binding_.commandId = b.integer("commandId", 0);
    binding_.libraryPath = fromUtf8(b.text("libraryPath"));
    binding_.libraryName = fromUtf8(b.text("libraryName"));
    // Cleared first, so that an entry without "outputs" reads as no record rather than as an empty
    // one.
    outputs_.reset();
    if (entry.has("outputs")) {
        std::vector<FittingOutput> outputs;
        for (const SavedValue& o : entry.list("outputs").elements()) {
            FittingOutput output{o.text("file"), o.text("kind")};
            if (output.file.empty()) o.refuseMember("file", "should name the file written");
            outputs.push_back(std::move(output));
        }
        // Assigned only once the whole list has been read.
        outputs_ = std::move(outputs);
    }
}

// ---- connection point

namespace {

// The parameters of a connection point's axis definition, recorded into the point as "axis<n>.<call>".
class SimAxisRotationParameters : public SimObject, public virtual vtapi::IAxisRotationParameters {
public:
    SimAxisRotationParameters(vtapi::SmartPtr<SimConjunctivePoint> point, std::string prefix)
        : point_(std::move(point)), prefix_(std::move(prefix)) {}
    void SetBaseAxis(int code) override { point_->record(prefix_ + "SetBaseAxis", {code}); }
    void SetAngle(double degrees) override { point_->record(prefix_ + "SetAngle", {degrees}); }
    void SetDirectionFlag(int flag) override { point_->record(prefix_ + "SetDirectionFlag", {flag}); }

private:
    vtapi::SmartPtr<SimConjunctivePoint> point_;
    std::string prefix_;
};

// Holds no settings: each call goes into the point's own journal under the prefix. For axis 2,
// SetDefinitionType(1) is recorded on the point as "axis2.SetDefinitionType".
class SimAxisDefinition : public SimObject, public virtual vtapi::IConjunctiveAxisDefinition {
public:
    SimAxisDefinition(vtapi::SmartPtr<SimConjunctivePoint> point, std::string prefix)
        : point_(std::move(point)), prefix_(std::move(prefix)) {}
    void SetDefinitionType(int type) override { point_->record(prefix_ + "SetDefinitionType", {type}); }
    vtapi::SmartPtr<vtapi::IVortanAPIObject> GetDefinitionParameters() override {
        // The parameters share the definition's prefix, so their method names must stay distinct
        // from the definition's or their records would mix.
        return makeObject<SimAxisRotationParameters>(point_, prefix_).query<vtapi::IVortanAPIObject>();
    }

private:
    vtapi::SmartPtr<SimConjunctivePoint> point_;
    std::string prefix_;
};

}  // namespace

vtapi::SmartPtr<vtapi::IConjunctiveAxisDefinition> SimConjunctivePoint::GetAxisDefinition(int which) {
    return makeObject<SimAxisDefinition>(vtapi::SmartPtr<SimConjunctivePoint>(this),
                                         "axis" + std::to_string(which) + ".");
}

vtapi::SmartPtr<vtapi::IModelObject> SimConjunctivePoint::GetAxisObject(int code) {
    // A new object on each call, with no part link; its reference text is what identifies it. A
    // point with ref "p" and code 3 gives "p/axis:3". makeModelObject does not know this kind.
    auto axis = makeObject<SimModelObject>(nullptr, "conjunctiveAxis", ref_ + "/axis:" + std::to_string(code), code);
    return vtapi::SmartPtr<vtapi::IModelObject>(axis.get());
}

// ---- mate

nlohmann::json SimMate::objectRef(std::string_view method) const {
    const nlohmann::json* args = lastArgs(method);
    // Null when the call was never recorded or its first argument is not a reference object.
    if (!args || !args->is_array() || args->empty() || !(*args)[0].is_object()) return nullptr;
    return (*args)[0].value("ref", nlohmann::json());
}

// These members are derived from the last recorded calls, so setting an object again changes them
// with no field to keep in step. A missing one is written as null, not left out.
void SimMate::entryMembers(SortedMembers& members) const {
    SimModelObject::entryMembers(members);
    members.add("first", [this](JsonWriter& out) { out.value(objectRef("SetFirstObject")); });
    members.add("second", [this](JsonWriter& out) { out.value(objectRef("SetSecondObject")); });
    members.add("orientation", [this](JsonWriter& out) {
        const nlohmann::json* args = lastArgs("SetOrientation");
        if (args && args->is_array() && !args->empty())
            out.value((*args)[0]);
        else
            out.null();
    });
}

}  // namespace hostsim
