// A part of the stand-in and the collections its feature sets hand out.
#include "model/part.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "app/sim_application.h"
#include "model/model_document.h"
#include "model/saved_json.h"
#include "property_json.h"
#include "text.h"

namespace hostsim {

namespace {

// Makes an object of a kind inside a part; the object enters the model at its first apply.
template <class T>
vtapi::SmartPtr<T> newObject(const std::shared_ptr<PartLink>& link, const std::string& kind, int type = 0) {
    // Without a part there is nothing to number from, so the object gets an empty reference.
    // Otherwise its number is used up here, before it is applied.
    if (!link->part) return makeObject<T>(link, kind, std::string(), type);
    return makeObject<T>(link, kind, link->part->nextRef(), type);
}

// The applied objects of one kind, in the order they were applied.
class KindList : public virtual vtapi::IModelCollection {
public:
    KindList(std::shared_ptr<PartLink> link, std::string kind) : link_(std::move(link)), kind_(std::move(kind)) {}
    int GetCount() override { return static_cast<int>(items().size()); }
    // The part's list is filtered afresh on each call, so an index counts the objects applied at
    // that moment and may mean another object after one is removed. An index out of range gives an
    // empty holder.
    vtapi::SmartPtr<vtapi::IModelObject> GetItem(int index) override {
        auto all = items();
        if (index < 0 || static_cast<size_t>(index) >= all.size()) return {};
        return vtapi::SmartPtr<vtapi::IModelObject>(all[static_cast<size_t>(index)].get());
    }

protected:
    std::vector<vtapi::SmartPtr<SimModelObject>> items() const {
        return link_->part ? link_->part->featuresOfKind(kind_) : std::vector<vtapi::SmartPtr<SimModelObject>>{};
    }
    std::shared_ptr<PartLink> link_;
    std::string kind_;
};

class SketchCollection : public SimObject, public virtual vtapi::ISketchCollection {
public:
    explicit SketchCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::IModelSketch> AddNew() override { return newObject<SimSketch>(link_, "sketch"); }

private:
    std::shared_ptr<PartLink> link_;
};

// One AddNew() answers both interfaces. The kind text handed in by GetSheetBodies() or
// GetSectionSheetBodies() is what tells the two sorts of body apart in the journal and in the
// saved file.
class SheetBodyCollection : public SimObject,
                            public virtual vtapi::ISheetBodyCollection,
                            public virtual vtapi::ISectionSheetBodyCollection {
public:
    SheetBodyCollection(std::shared_ptr<PartLink> link, std::string kind) : link_(std::move(link)), kind_(std::move(kind)) {}
    vtapi::SmartPtr<vtapi::ISheetBody> AddNew() override { return newObject<SimSheetBody>(link_, kind_); }

private:
    std::shared_ptr<PartLink> link_;
    std::string kind_;
};

class ConstructionPointCollection : public SimObject, public virtual vtapi::IConstructionPointCollection {
public:
    explicit ConstructionPointCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::IConstructionPoint> AddNew() override {
        return newObject<SimConstructionPoint>(link_, "constructionPoint");
    }

private:
    std::shared_ptr<PartLink> link_;
};

class AxisCollection : public SimObject, public virtual vtapi::IAxisCollection {
public:
    explicit AxisCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::IModelObject> AddNew(int type) override {
        auto axis = newObject<SimAxis>(link_, "axis", type);
        return vtapi::SmartPtr<vtapi::IModelObject>(axis.get());
    }

private:
    std::shared_ptr<PartLink> link_;
};

class PlaneCollection : public SimObject, public KindList, public virtual vtapi::IPlaneCollection {
public:
    explicit PlaneCollection(std::shared_ptr<PartLink> link) : KindList(std::move(link), "plane") {}
    vtapi::SmartPtr<vtapi::IPlane3D> AddNew(int type) override {
        // The kind given here has to match the one passed to KindList above, or the planes added
        // would not be found again by GetCount() and GetItem().
        auto plane = makeModelObject("plane", link_, link_->part ? link_->part->nextRef() : std::string(), type);
        return plane.query<vtapi::IPlane3D>();
    }
};

class ConjunctivePointCollection : public SimObject, public KindList, public virtual vtapi::IConjunctivePointCollection {
public:
    explicit ConjunctivePointCollection(std::shared_ptr<PartLink> link) : KindList(std::move(link), "conjunctivePoint") {}
    vtapi::SmartPtr<vtapi::IConjunctivePoint> AddNew() override {
        return newObject<SimConjunctivePoint>(link_, "conjunctivePoint");
    }
};

class CutCollection : public SimObject, public virtual vtapi::ICutBySurfaceCollection {
public:
    explicit CutCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::ICutBySurface> AddNew() override { return newObject<SimCut>(link_, "cut"); }

private:
    std::shared_ptr<PartLink> link_;
};

class RevolutionCollection : public SimObject, public virtual vtapi::IRevolutionCollection {
public:
    explicit RevolutionCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::IRevolutionFeature> AddNew(int type) override {
        return newObject<SimRevolution>(link_, "revolution", type);
    }

private:
    std::shared_ptr<PartLink> link_;
};

// Serves extrusions and extruded surfaces alike; as with the sheet bodies, the kind text chosen by
// the part's getter is the difference between them.
class ExtrusionCollection : public SimObject,
                            public virtual vtapi::IExtrusionCollection,
                            public virtual vtapi::IExtrudedSurfaceCollection {
public:
    ExtrusionCollection(std::shared_ptr<PartLink> link, std::string kind) : link_(std::move(link)), kind_(std::move(kind)) {}
    vtapi::SmartPtr<vtapi::IExtrusionFeature> AddNew(int type) override {
        return newObject<SimExtrusion>(link_, kind_, type);
    }

private:
    std::shared_ptr<PartLink> link_;
    std::string kind_;
};

class MacroElementCollection : public SimObject, public virtual vtapi::IMacroElementCollection {
public:
    explicit MacroElementCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    vtapi::SmartPtr<vtapi::IMacroElement> AddNew() override { return newObject<SimMacroElement>(link_, "macroElement"); }

private:
    std::shared_ptr<PartLink> link_;
};

class ComponentCollection : public SimObject, public virtual vtapi::IComponentCollection {
public:
    explicit ComponentCollection(std::shared_ptr<PartLink> link) : link_(std::move(link)) {}
    // Unlike the objects the other collections make, a component is listed in the part at once,
    // without waiting for an apply. A file that cannot be read as a part gives an empty holder,
    // and the part gains no component.
    vtapi::SmartPtr<vtapi::IPart> InsertPartFile(const std::wstring& path, bool, bool) override {
        if (!link_->part) return {};
        auto component = link_->part->insertComponent(std::filesystem::path(toUtf8(path)));
        return vtapi::SmartPtr<vtapi::IPart>(component.get());
    }

private:
    std::shared_ptr<PartLink> link_;
};

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Right-handed turn by `degrees` about the unit direction of `axis` (Rodrigues).
Matrix turnAbout(Vector axis, double degrees) {
    double len = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    // Written as a negated comparison so that a length that is not a number is caught along with
    // zero. Both give the identity, that is no turn, instead of a division that would spoil the
    // whole pose.
    if (!(len > 0.0)) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // The axis may come in at any length: (0, 0, 5) turns like (0, 0, 1).
    for (double& c : axis) c /= len;
    double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    auto [x, y, z] = axis;
    // For the z axis and 90 degrees c is 0, s is 1 and t is 1, which gives the rows (0, -1, 0),
    // (1, 0, 0) and (0, 0, 1): a point on x moves to y.
    return {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
             {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
             {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
}

// The product applied to a column vector acts as b first and a second. The result has to start at
// zero because each cell is summed up in place.
Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
    return r;
}

Vector rotated(const Matrix& m, const Vector& v) {
    Vector r{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) r[i] += m[i][k] * v[k];
    return r;
}

// Works directly on the pose it shares with the component. A change is therefore in force at once,
// and a placement object still held after the component is gone writes to a pose that still
// exists.
class ComponentPlacement : public SimObject, public virtual vtapi::IComponentPlacement {
public:
    explicit ComponentPlacement(std::shared_ptr<Placement> pose) : pose_(std::move(pose)) {}

    // Replaces the position and leaves the rotation alone, so it may come before or after a turn;
    // but a turn made earlier no longer affects where the origin ends up.
    void SetOrigin(double x, double y, double z) override {
        pose_->origin = {x, y, z};
        pose_->operations.push_back({{"call", "SetOrigin"}, {"args", {x, y, z}}});
    }

    void RotateAboutAxis(double px, double py, double pz, double ax, double ay, double az, double degrees) override {
        Matrix turn = turnAbout({ax, ay, az}, degrees);
        // The new turn is multiplied on the left, so successive turns act about the directions of
        // the surrounding assembly, in the order of the calls, not about the component's own
        // turned axes.
        pose_->rotation = multiply(turn, pose_->rotation);
        // The origin is turned relative to the point on the axis and then moved back. With the
        // origin at (10, 0, 0) and a turn of 90 degrees about the z direction through (4, 0, 0),
        // the offset (6, 0, 0) becomes (0, 6, 0) and the origin ends at (4, 6, 0).
        Vector rel{pose_->origin[0] - px, pose_->origin[1] - py, pose_->origin[2] - pz};
        Vector moved = rotated(turn, rel);
        pose_->origin = {moved[0] + px, moved[1] + py, moved[2] + pz};
        pose_->operations.push_back({{"call", "RotateAboutAxis"}, {"args", {px, py, pz, ax, ay, az, degrees}}});
    }

private:
    std::shared_ptr<Placement> pose_;
};

// Holds the text as it was when GetMarking() was called; a later SetMarking() does not show in it.
class Marking : public SimObject, public virtual vtapi::IMarking {
public:
    explicit Marking(std::wstring text) : text_(std::move(text)) {}
    std::wstring GetText(int, bool) override { return text_; }

private:
    std::wstring text_;
};

// What each list of a saved part holds: the journal any feature, the other two their own kind.
bool isMacroElementKind(const std::string& kind) { return kind == "macroElement"; }
bool isMateKind(const std::string& kind) { return kind == "mate"; }
// Tries the kind out by making an object with no part and throwing it away. A kind
// makeModelObject() gives nothing for is refused, and so are the two kinds that have lists of
// their own, since a journal entry of those would end up in the wrong list.
bool isFeatureKind(const std::string& kind) {
    return !isMacroElementKind(kind) && !isMateKind(kind) && makeModelObject(kind, nullptr, std::string(), 0);
}

// Object numbers stay far below the int limit, so a reopened part can go on numbering new objects.
constexpr int kLargestRefSerial = 1 << 30;

// The number n of "<prefix>n" (decimal digits only, 0 to kLargestRefSerial); nothing otherwise.
std::optional<int> refNumber(const std::string& text, const std::string& prefix) {
    // The text must go on after the prefix. This also makes it safe to look at the first character
    // after it below.
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return std::nullopt;
    int n = 0;
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, n);
    // from_chars() stops at the first character that is no digit and accepts a minus sign, so the
    // end and the first character are tested as well. With the prefix "#", "#12" gives 12, while
    // "#", "#12a" and "#-3" give nothing.
    if (error != std::errc() || end != last || *first == '-' || *first == '+' || n > kLargestRefSerial) return std::nullopt;
    return n;
}

// A feature's, macro element's or mate's own reference "#n" gives its serial n (1 and up); 0 when it is none.
int refSerial(const std::string& local) {
    // 0 can stand for "none" because nextRef() raises the serial before using it, so the first
    // number given out is 1.
    auto n = refNumber(local, "#");
    return n && *n > 0 ? *n : 0;
}

// A component's own reference "component:<i>" gives its number i; nothing when it is none.
std::optional<int> componentNumber(const std::string& local) { return refNumber(local, "component:"); }

std::array<double, 3> threeNumbers(const SavedValue& v) {
    // The size is settled before the three elements are read by their index.
    if (!v.json().is_array() || v.json().size() != 3) v.refuse("should be three numbers");
    const auto e = v.elements();
    return {e[0].asNumber(), e[1].asNumber(), e[2].asNumber()};
}

}  // namespace

// ---- the part

SimPart::SimPart(SimApplication& app, std::string ref)
    : SimModelObject(nullptr, "part", std::move(ref)),
      app_(app),
      link_(std::make_shared<PartLink>(PartLink{this})),
      storage_(makeObject<SimStorageManager>()) {}

SimPart::~SimPart() { link_->part = nullptr; }

// A part has no owner link of its own and is listed by insertComponent() or contentFromJson(), so
// an apply is counted and nothing is adopted.
bool SimPart::ApplyChanges() {
    ++applied_;
    return true;
}

// In the top part the references run "#1", "#2" and so on; in the component "component:0" they are
// "component:0/#1", "component:0/#2". remove() does not give a number back, so a new object cannot
// be mistaken for a deleted one that a saved reference still names.
std::string SimPart::nextRef() {
    std::string local = "#";
    local += std::to_string(++serial_);
    return ref_ == "top" ? local : ref_ + "/" + local;
}

// Undoes the prefix nextRef() puts in front; a text without it comes back unchanged. The slash
// belongs to the prefix, so the part "component:1" does not take "component:10/#2" for one of its
// own.
std::string SimPart::localRef(const std::string& ref) const {
    if (ref_ == "top") return ref;
    const std::string prefix = ref_ + "/";
    return ref.rfind(prefix, 0) == 0 ? ref.substr(prefix.size()) : ref;
}

// The object is made at the first request and kept, so asking again for the same code gives the
// same one. Its reference is built from the code, such as "component:0/base:72", and so stays the
// same after the file is reopened. It has no link to the part, which keeps an apply from putting
// it into the journal.
vtapi::SmartPtr<vtapi::IModelObject> SimPart::GetDefaultObject(int code) {
    auto& object = defaults_[code];
    if (!object) {
        std::string local = "base:" + std::to_string(code);
        bool axis = code == 72 || code == 73;
        object = makeObject<SimModelObject>(nullptr, axis ? "baseAxis" : "basePlane",
                                            ref_ == "top" ? local : ref_ + "/" + local, code);
    }
    return vtapi::SmartPtr<vtapi::IModelObject>(object.get());
}

void SimPart::SetMarking(const std::wstring& marking) {
    marking_ = marking;
    record("SetMarking", {toUtf8(marking)});
}

vtapi::SmartPtr<vtapi::IPartVariable> SimPart::AddVariable(const std::wstring& name, const std::wstring& note,
                                                           double value) {
    auto variable = makeObject<SimPartVariable>(PartVariableRecord{name, note, value, false});
    variables_.emplace_back(variable.get());
    return vtapi::SmartPtr<vtapi::IPartVariable>(variable.get());
}

vtapi::SmartPtr<vtapi::IPartVariable> SimPart::GetVariable(int, bool, const std::wstring& name) {
    for (const auto& v : variables_)
        if (implOf<SimPartVariable>(v)->record().name == name) return v;
    return {};
}

vtapi::SmartPtr<vtapi::IComponentCollection> SimPart::GetComponents() { return makeObject<ComponentCollection>(link_); }

vtapi::SmartPtr<vtapi::IComponentPlacement> SimPart::GetPlacement() { return makeObject<ComponentPlacement>(placement_); }

// SetOrigin() and RotateAboutAxis() have already changed the pose. What is added here is the
// count, which is saved as "applied".
void SimPart::ApplyPlacement(bool) { ++placement_->applied; }

void SimPart::SetFixed(bool fixed) { fixed_ = fixed; }

vtapi::SmartPtr<vtapi::ISketchCollection> SimPart::GetSketches() { return makeObject<SketchCollection>(link_); }
vtapi::SmartPtr<vtapi::IConstructionPointCollection> SimPart::GetConstructionPoints() {
    return makeObject<ConstructionPointCollection>(link_);
}
vtapi::SmartPtr<vtapi::ICutBySurfaceCollection> SimPart::GetSurfaceCuts() { return makeObject<CutCollection>(link_); }
vtapi::SmartPtr<vtapi::IRevolutionCollection> SimPart::GetRevolutions() { return makeObject<RevolutionCollection>(link_); }
vtapi::SmartPtr<vtapi::IExtrusionCollection> SimPart::GetExtrusions() {
    return makeObject<ExtrusionCollection>(link_, "extrusion");
}
vtapi::SmartPtr<vtapi::IMacroElementCollection> SimPart::GetMacroElements() {
    return makeObject<MacroElementCollection>(link_);
}
vtapi::SmartPtr<vtapi::ISheetBodyCollection> SimPart::GetSheetBodies() {
    return makeObject<SheetBodyCollection>(link_, "sheetBody");
}
vtapi::SmartPtr<vtapi::ISectionSheetBodyCollection> SimPart::GetSectionSheetBodies() {
    return makeObject<SheetBodyCollection>(link_, "sectionSheetBody");
}
vtapi::SmartPtr<vtapi::IAxisCollection> SimPart::GetAxes() { return makeObject<AxisCollection>(link_); }
vtapi::SmartPtr<vtapi::IPlaneCollection> SimPart::GetPlanes() { return makeObject<PlaneCollection>(link_); }
vtapi::SmartPtr<vtapi::IConjunctivePointCollection> SimPart::GetConjunctivePoints() {
    return makeObject<ConjunctivePointCollection>(link_);
}
vtapi::SmartPtr<vtapi::IExtrudedSurfaceCollection> SimPart::GetExtrudedSurfaces() {
    return makeObject<ExtrusionCollection>(link_, "extrudedSurface");
}

void SimPart::SetPropertyValue(const vtapi::SmartPtr<vtapi::IDocumentProperty>& property,
                               const vtapi::PropertyValue& value, bool) {
    // A second value for the same id replaces the first; an empty property holder is ignored.
    if (property) properties_[property->GetId()] = value;
}

vtapi::SmartPtr<vtapi::IStorageSection> SimPart::GetPropertyStorage(
    const vtapi::SmartPtr<vtapi::IDocumentProperty>& property, bool create, bool& created) {
    if (!property) return {};
    auto& section = propertyStorage_[property->GetId()];
    if (!section && create) {
        section = makeObject<SimStorageSection>();
        // This flag is set to true when a section is made and left alone otherwise, so the caller
        // has to start it as false.
        created = true;
    }
    if (!section) propertyStorage_.erase(property->GetId());
    return section ? vtapi::SmartPtr<vtapi::IStorageSection>(section.get()) : vtapi::SmartPtr<vtapi::IStorageSection>();
}

vtapi::SmartPtr<vtapi::IStorageManager> SimPart::GetStorageManager(bool) {
    return vtapi::SmartPtr<vtapi::IStorageManager>(storage_.get());
}

vtapi::SmartPtr<vtapi::IMarking> SimPart::GetMarking() { return makeObject<Marking>(marking_); }

// Called at an object's first apply. The kind text alone decides the list and the cast, so an
// object that carries "mate" or "macroElement" must really be of that class.
void SimPart::adopt(SimModelObject* object) {
    vtapi::SmartPtr<SimModelObject> held(object);
    if (object->kind() == "mate")
        mates_.emplace_back(static_cast<SimMate*>(object));
    else if (object->kind() == "macroElement") {
        // Suppose the second of three macro elements is deleted to be rebuilt: index 1 was kept
        // and two elements are left, so the new one goes in at 1, between them. With no place kept
        // it goes to the end. The limit guards against a list that has become shorter than the
        // place since then.
        const std::size_t place = std::min(nextMacroPlace_.value_or(macros_.size()), macros_.size());
        macros_.emplace(macros_.begin() + static_cast<std::ptrdiff_t>(place), static_cast<SimMacroElement*>(object));
        // The place serves one element; the next new one is added at the end again.
        nextMacroPlace_.reset();
    } else
        features_.push_back(held);
}

// Finds the object by its address, not by its reference, and returns false when no list holds it.
// The caller must hold the object itself, because the list may give up the last holder while the
// reference is still read below.
bool SimPart::remove(const SimModelObject* object) {
    auto drop = [&](auto& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == object; });
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    };
    // Components are tried first and apart from the rest, because their removal also takes mates
    // away. The search stops at the first list that held the object.
    const bool component = drop(components_);
    if (!(component || drop(features_) || drop(macros_) || drop(mates_))) return false;
    // What was stored for the object goes with it, and so do the mates that hold a component gone.
    storage_->forget(object->ref());
    if (component) {
        // The closing slash keeps the removal of "component:1" from taking the mates of
        // "component:10" with it.
        const std::string inside = object->ref() + "/";
        std::erase_if(mates_, [&](const auto& mate) {
            for (const char* end : {"SetFirstObject", "SetSecondObject"}) {
                // One end inside the removed component is enough to drop the mate. An end that was
                // not set, or that is not a text, does not count.
                const nlohmann::json ref = mate->objectRef(end);
                if (ref.is_string() && ref.get_ref<const std::string&>().rfind(inside, 0) == 0) return true;
            }
            return false;
        });
    }
    return true;
}

// Returns new holders in the order of the journal, so the caller can go through them while the
// part's own list changes.
std::vector<vtapi::SmartPtr<SimModelObject>> SimPart::featuresOfKind(const std::string& kind) const {
    std::vector<vtapi::SmartPtr<SimModelObject>> out;
    for (const auto& f : features_)
        if (f->kind() == kind) out.push_back(f);
    return out;
}

// Takes a full reference, with the prefixes of the components it lies in, and gives an empty
// holder when nothing matches. The base planes and axes from GetDefaultObject() are not searched.
vtapi::SmartPtr<SimModelObject> SimPart::find(const std::string& ref) {
    if (ref == ref_) return vtapi::SmartPtr<SimModelObject>(this);
    for (const auto& f : features_)
        if (f->ref() == ref) return f;
    for (const auto& m : macros_)
        if (m->ref() == ref) return vtapi::SmartPtr<SimModelObject>(m.get());
    for (const auto& m : mates_)
        if (m->ref() == ref) return vtapi::SmartPtr<SimModelObject>(m.get());
    // The first component whose reference leads the text is asked and its answer is final, even an
    // empty one. The slash again keeps "component:1" and "component:10" apart.
    for (const auto& c : components_)
        if (ref == c->ref() || ref.rfind(c->ref() + "/", 0) == 0) return c->find(ref);
    return {};
}

vtapi::SmartPtr<SimPart> SimPart::insertComponent(const std::filesystem::path& file) {
    // A part file this run has just saved is read as the run holds it.
    const std::filesystem::path source = app_.readablePath(file);
    // Only a regular file is read: a folder fails mid-read and a named pipe would wait for ever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) return {};
    // The number is used up before the file is read, so a file that fails to load leaves a gap.
    // Numbers start at 0, because the counter is raised after its use.
    auto component = makeObject<SimPart>(app_, "component:" + std::to_string(componentSerial_++));
    try {
        std::optional<std::string> text = readFileText(source);
        if (!text) return {};
        // The parsed file is kept under the path asked for, so a part inserted many times is
        // parsed once. The text is still read and compared each time, which catches a file
        // rewritten in between.
        ReadFile& read = readFiles_[file];
        // The null test is for a new entry: its text is empty, so an empty file would match it and
        // skip the parse. A failed parse leaves a discarded value, which is not null, so the same
        // bad text is not parsed again but is turned away by the object test below.
        if (read.text != *text || read.json.is_null()) {
            read.json = nlohmann::json::parse(*text, nullptr, false);
            read.text = std::move(*text);
        }
        if (!read.json.is_object()) return {};
        component->contentFromJson(read.json);
    } catch (const std::exception&) {
        // The component has not been added to the list yet, so one that was half read simply goes
        // away.
        return {};
    }
    // The path asked for is kept, not the source it was read from, which may be where the run
    // holds a file it has just saved.
    component->file_ = fromUtf8(file.string());
    components_.push_back(component);
    return component;
}

namespace {

// A file an assembly's component may be saved over: a part document the stand-in saved (a ".zpd"
// file of type 4 that reads back whole as a part) that carries no macro element. A part with a
// macro element of its own is a fitting a user reopens to edit, never a component of another's.
bool isComponentPartFile(SimApplication& app, const std::filesystem::path& file) {
    if (file.extension() != ".zpd") return false;
    // The content comes from the readable path, so a part saved earlier in this run is judged as
    // the run holds it, while the document is given the file's own name.
    const vtapi::SmartPtr<SimDocument> part = app.readDocument(app.readablePath(file), file.string());
    return part && part->type() == vtapi::vtDocumentTypePart && macroFittings(*part).empty();
}

}  // namespace

void SimPart::settleComponentFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The status of the link itself is asked for, so a symbolic link whose target is missing still
    // counts as occupying the name.
    auto there = [&](const fs::path& file) { return fs::exists(fs::symlink_status(file, ec)); };
    // Each name beside the assembly taken for a part found elsewhere, and the file it was found at.
    std::map<fs::path, fs::path> broughtIn;
    for (const auto& component : components_) {
        if (component->file_.empty()) continue;
        const fs::path stored(toUtf8(component->file_));
        // A folder copied whole finds its own parts before the ones it was copied from.
        fs::path own;
        // A stored path that ends in a slash, "." or ".." names no file. The path beside the
        // assembly then stays empty, and the component loses its file further down.
        if (stored.has_filename() && stored.filename() != "." && stored.filename() != "..")
            own = fs::absolute(folder / stored.filename(), ec).lexically_normal();
        if (!own.empty() && there(own)) {
            // Once the name is taken in the assembly's folder, the stored path is not tried any
            // more. If what stands there is no plain component part, the file is cleared, so that
            // nothing is saved over it.
            component->file_ = isComponentPartFile(app_, own) ? fromUtf8(own.string()) : std::wstring();
            continue;
        }
        // Found only where the assembly says, outside its folder: read there, never written there.
        // The part rebuilt goes beside the assembly under the same name, so the job stays one
        // folder and the job it was copied from keeps its bytes. A part whose file is gone, or
        // whose name beside the assembly another part found elsewhere already took, is asked for
        // anew, and the dialog answers beside the assembly too.
        const fs::path file = stored.is_relative() ? fs::absolute(folder / stored, ec).lexically_normal() : stored;
        const bool found = there(file) && isComponentPartFile(app_, file);
        // Take components stored as x/p.zpd and y/p.zpd, neither beside the assembly. Both would
        // become p.zpd in its folder: the first gets the name, and the second is cleared because
        // it was found at another file. Two components of the same x/p.zpd share the name.
        const auto taken = broughtIn.find(own);
        if (!found || own.empty() || (taken != broughtIn.end() && taken->second != file)) {
            component->file_.clear();
            continue;
        }
        broughtIn.emplace(own, file);
        // From here on the component names a file beside the assembly that does not exist yet; its
        // content was already read with the assembly.
        component->file_ = fromUtf8(own.string());
    }
}

// Only collects the members; the values are read when writeInto() runs the callables, so the part
// must stay alive and unchanged until then. The caller opens and closes the object, which lets a
// document or a component add members of its own to the same one.
void SimPart::contentMembers(SortedMembers& members) const {
    members.add("name", [this](JsonWriter& out) { out.value(name_); });
    members.add("marking", [this](JsonWriter& out) { out.value(marking_); });

    // Every property with a value or a storage, by id.
    members.add("properties", [this](JsonWriter& out) {
        // The map merges the two sources in order of id, each id once. With values for 5 and 9 and
        // a storage for 9 the entries are 5 and 9, the second with both.
        std::map<int, bool> ids;
        for (const auto& [id, v] : properties_) ids[id] = true;
        for (const auto& [id, s] : propertyStorage_) ids[id] = true;
        out.beginArray();
        for (const auto& [id, unused] : ids) {
            out.beginObject().member("id", id);
            if (auto it = propertyStorage_.find(id); it != propertyStorage_.end()) {
                out.key("storage");
                it->second->writeJson(out);
            }
            // Written as null for a property that has a storage but no value; contentFromJson()
            // then leaves the value unset instead of making an empty one.
            out.key("value");
            if (auto it = properties_.find(id); it != properties_.end())
                out.value(propertyValueToJson(it->second));
            else
                out.null();
            out.endObject();
        }
        out.endArray();
    });

    // Variables by name; a name given twice keeps its last value and note.
    auto variablesByName = [this] {
        std::map<std::string, const PartVariableRecord*> named;
        for (const auto& v : variables_) {
            const auto& r = implOf<SimPartVariable>(v)->record();
            named[toUtf8(r.name)] = &r;
        }
        return named;
    };
    // Values and notes go into two separate objects under the same names, and contentFromJson()
    // joins them again by name.
    members.add("variables", [variablesByName](JsonWriter& out) {
        out.beginObject();
        for (const auto& [name, r] : variablesByName()) out.key(name).treeNumber(r->value);
        out.endObject();
    });
    members.add("variableNotes", [variablesByName](JsonWriter& out) {
        out.beginObject();
        for (const auto& [name, r] : variablesByName())
            out.key(name).beginObject().member("flag", r->flag).member("note", r->note).endObject();
        out.endObject();
    });

    // The macro element's storage is the part's "storage"; storages of anything else are kept aside.
    const std::string mainOwner = macros_.empty() ? std::string() : localRef(macros_.front()->ref());
    // The first macro element is the owner meant here, settled when the members are collected. A
    // part with no macro element writes an empty object, and its storages go to "otherStorages".
    members.add("storage", [this, mainOwner](JsonWriter& out) {
        const SimObjectStorage* main = nullptr;
        for (const auto& [owner, storage] : storage_->storages())
            if (localRef(owner) == mainOwner) main = storage.get();
        if (main)
            main->writeJson(out);
        else
            out.beginObject().endObject();
    });
    members.add("otherStorages", [this, mainOwner](JsonWriter& out) {
        out.beginArray();
        for (const auto& [owner, storage] : storage_->storages()) {
            // Owners are saved without the part's prefix, so the same content can be read back as
            // a top part or as a component; fullRef() puts the reader's prefix in front.
            const std::string local = localRef(owner);
            if (local == mainOwner) continue;
            out.beginObject().member("owner", std::string_view(local)).key("sections");
            storage->writeJson(out);
            out.endObject();
        }
        out.endArray();
    });

    // The callable keeps a pointer to the list, not a copy, which holds because the lists passed
    // in below are members of the part.
    auto listOf = [](const auto& objects) {
        return [list = &objects](JsonWriter& out) {
            out.beginArray();
            for (const auto& o : *list) o->writeJson(out);
            out.endArray();
        };
    };
    members.add("features", listOf(features_));
    members.add("macroElements", listOf(macros_));
    members.add("mates", listOf(mates_));
    // Each component writes its whole content, its own components included, so an assembly's file
    // can be read without the files of its parts.
    members.add("components", [this](JsonWriter& out) {
        out.beginArray();
        for (const auto& c : components_) c->writeAsComponent(out);
        out.endArray();
    });
}

// The component's place in the assembly goes into the same flat object as its content, and
// writeInto() sorts the two sets together.
void SimPart::writeAsComponent(JsonWriter& out) const {
    SortedMembers members;
    contentMembers(members);
    members.add("ref", [this](JsonWriter& out) { out.value(std::string_view(ref_)); });
    members.add("file", [this](JsonWriter& out) { out.value(file_); });
    members.add("fixed", [this](JsonWriter& out) { out.value(fixed_); });
    // The pose is saved twice over: as the calls that led to it, and as the resulting origin and
    // rotation. Reading takes the results as they stand and does not replay the calls.
    members.add("placement", [this](JsonWriter& out) {
        const Placement& p = *placement_;
        out.beginObject().member("applied", p.applied).key("operations").value(p.operations);
        out.key("origin").beginArray();
        for (double v : p.origin) out.treeNumber(v);
        out.endArray().key("rotation").beginArray();
        for (const auto& row : p.rotation) {
            out.beginArray();
            for (double v : row) out.treeNumber(v);
            out.endArray();
        }
        out.endArray().endObject();
    });
    out.beginObject();
    members.writeInto(out);
    out.endObject();
}

// Meant for a part just made, since it adds to the lists and clears none. The order counts: the
// objects and components are loaded first, then the macro elements find theirs among them, and the
// storages are attached last to the owners' references.
void SimPart::contentFromJson(const nlohmann::json& json) {
    const SavedValue j(json);
    name_ = fromUtf8(j.text("name"));
    marking_ = fromUtf8(j.text("marking"));

    for (const SavedValue& p : j.list("properties").elements()) {
        const int id = p.integer("id");
        const SavedValue value = p.member("value");
        // Null means that the property has a storage only, so no value is set.
        if (!value.json().is_null()) {
            if (!value.json().is_string() && !value.json().is_number()) value.refuse("should be a text, a number or null");
            properties_[id] = propertyValueFromJson(value.json());
        }
        if (p.has("storage")) {
            auto section = makeObject<SimStorageSection>();
            const SavedValue entries = p.list("storage");
            readAt(entries.place(), [&] { section->fromJson(entries.json()); });
            propertyStorage_[id] = section;
        }
    }

    const SavedValue notes = j.object("variableNotes");
    for (const auto& [name, value] : j.object("variables").members()) {
        // The name stands in for the note, and the flag is off, until the variable's entry in
        // "variableNotes" says otherwise; a file without such entries still loads.
        PartVariableRecord r{fromUtf8(name), fromUtf8(name), value.asNumber(), false};
        if (notes.has(name)) {
            const SavedValue note = notes.object(name);
            r.note = fromUtf8(note.text("note", name));
            r.flag = note.flag("flag", false);
        }
        variables_.emplace_back(makeObject<SimPartVariable>(r).get());
    }

    // Saved reference texts are local to the part; a component puts its own in front. Every entry is
    // checked for the kind its list holds and for a reference the part can go on numbering from.
    auto fullRef = [&](const std::string& local) { return ref_ == "top" ? local : ref_ + "/" + local; };
    // Makes one journal object and returns it for the caller to put in its list, without going
    // through adopt(). The check of the kind has to come before the object is made: the casts on
    // macro elements and mates below rely on it.
    auto load = [&](const SavedValue& entry, bool (*holds)(const std::string&),
                    const char* shouldBe) -> vtapi::SmartPtr<SimModelObject> {
        const std::string kind = entry.text("kind");
        if (!holds(kind)) entry.refuseMember("kind", std::string("should be ") + shouldBe + ", not " + quotedText(kind));
        // The reference is cut to its local form and then given this part's prefix. An entry "#4"
        // in a part file becomes "component:2/#4" when the file is inserted as the third
        // component.
        const std::string local = localRef(entry.text("ref"));
        const int serial = refSerial(local);
        if (!serial)
            entry.refuseMember("ref", "should be \"#\" and a number from 1 to " + std::to_string(kLargestRefSerial) +
                                          ", not " + quotedText(local));
        auto object = makeModelObject(kind, link_, fullRef(local), entry.integer("type", 0));
        readAt(entry.place(), [&] { object->fromJson(entry.json()); });
        // Keeps the highest number seen: after "#3" and "#7" the next new object is "#8", and the
        // gap is not filled.
        serial_ = std::max(serial_, serial);
        return object;
    };
    for (const SavedValue& e : j.list("features").elements())
        features_.push_back(load(e, isFeatureKind, "a feature's kind"));
    for (const SavedValue& e : j.list("macroElements").elements())
        macros_.emplace_back(static_cast<SimMacroElement*>(load(e, isMacroElementKind, "\"macroElement\"").get()));
    for (const SavedValue& e : j.list("mates").elements())
        mates_.emplace_back(static_cast<SimMate*>(load(e, isMateKind, "\"mate\"").get()));

    for (const SavedValue& cj : j.list("components").elements()) {
        const std::string local = localRef(cj.text("ref"));
        const std::optional<int> number = componentNumber(local);
        if (!number)
            cj.refuseMember("ref", "should be \"component:\" and a number from 0 to " +
                                       std::to_string(kLargestRefSerial) + ", not " + quotedText(local));
        // The counter holds the next free number, so with "component:0" and "component:4" in the
        // file the next one inserted is "component:5".
        componentSerial_ = std::max(componentSerial_, *number + 1);
        // A component of a component carries both prefixes, such as "component:1/component:0", and
        // its objects are numbered inside that.
        auto component = makeObject<SimPart>(app_, fullRef(local));
        readAt(cj.place(), [&] { component->contentFromJson(cj.json()); });
        component->file_ = fromUtf8(cj.text("file"));
        component->fixed_ = cj.flag("fixed", false);
        const SavedValue pj = cj.object("placement");
        // A missing origin or rotation leaves the value the new placement started with.
        if (pj.has("origin")) component->placement_->origin = threeNumbers(pj.member("origin"));
        if (pj.has("rotation")) {
            const SavedValue rows = pj.member("rotation");
            // The rows are counted here and the numbers in each row by threeNumbers(), so the
            // rotation is filled from a full three by three table.
            if (!rows.json().is_array() || rows.json().size() != 3) rows.refuse("should be three rows of three numbers");
            for (size_t i = 0; i < 3; ++i) component->placement_->rotation[i] = threeNumbers(rows.elements()[i]);
        }
        component->placement_->operations = pj.list("operations").json();
        component->placement_->applied = pj.integer("applied", 0);
        components_.push_back(component);
    }

    // This has to wait until features, mates and components are all loaded, because find()
    // searches those lists and an object not yet there would come back empty.
    for (const auto& m : macros_)
        m->resolveObjects([&](const std::string& local) { return find(fullRef(localRef(local))); });

    const SavedValue storage = j.object("storage");
    // Mirrors contentMembers(): "storage" belongs to the first macro element, so without one there
    // is no owner to attach it to. An empty object attaches nothing.
    if (!macros_.empty() && !storage.json().empty()) {
        auto objectStorage = makeObject<SimObjectStorage>();
        readAt(storage.place(), [&] { objectStorage->fromJson(storage.json()); });
        storage_->attach(macros_.front()->ref(), objectStorage);
    }
    // Each of these names its owner by a local reference, which gets this part's prefix back so
    // that it matches the references of the loaded objects.
    for (const SavedValue& other : j.list("otherStorages").elements()) {
        auto objectStorage = makeObject<SimObjectStorage>();
        const SavedValue sections = other.object("sections");
        readAt(sections.place(), [&] { objectStorage->fromJson(sections.json()); });
        storage_->attach(fullRef(other.text("owner")), objectStorage);
    }
}

}  // namespace hostsim
