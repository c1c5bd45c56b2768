// Drawing and fragment documents: sheet, title block, notes, views, groups, properties and their JSON.
#include "drawing_document.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

#include "app/sim_application.h"
#include "geometry/area_mass.h"
#include "property_json.h"
#include "text.h"

namespace hostsim {

namespace {

using vtapi::SmartPtr;

// ESKD sheet sizes, short side by long side, mm.
constexpr double kFormatSides[6][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}, {148, 210}};

// One AddNew() collection of a view for each kind of object.
template <class Collection, class Item, ItemKind kind>
class ItemCollection : public SimObject, public virtual Collection {
public:
    explicit ItemCollection(SimView* view) : view_(view) {}
    // The new object belongs to no list yet: create() only makes it, and SimView::applied() puts
    // it into the view's items when it is first applied. An object made here and not applied is
    // neither saved nor found by id.
    SmartPtr<Item> AddNew() override { return view_->create(kind).template query<Item>(); }

private:
    // Holds the view for as long as the library holds the collection, so AddNew still has a view
    // to create in after the caller has let its own pointer go.
    SmartPtr<SimView> view_;
};

// AddNew takes a kind here, which the ItemCollection template has no room for. The kind is kept
// among the item's values under "NewKind" before the caller gets the object.
class AngularCollection : public SimObject, public virtual vtapi::IAngularDimensionCollection {
public:
    explicit AngularCollection(SimView* view) : view_(view) {}
    SmartPtr<vtapi::IAngularDimension> AddNew(int kind) override {
        SmartPtr<ItemObject> item = view_->create(ItemKind::AngularDimension);
        item->item.values["NewKind"] = kind;
        return item.query<vtapi::IAngularDimension>();
    }

private:
    SmartPtr<SimView> view_;
};

class LeaderCollection : public SimObject, public virtual vtapi::ILeaderCollection {
public:
    explicit LeaderCollection(SimView* view) : view_(view) {}
    SmartPtr<vtapi::ILeaderShape> AddNew(int kind) override {
        SmartPtr<ItemObject> item = view_->create(ItemKind::Leader);
        item->item.values["NewKind"] = kind;
        return item.query<vtapi::ILeaderShape>();
    }

private:
    SmartPtr<SimView> view_;
};

class TableCollection : public SimObject, public virtual vtapi::ITableCollection {
public:
    explicit TableCollection(SimView* view) : view_(view) {}
    // The counts are kept as asked, while the cells are made at once for at least one column.
    // Asked with 3 rows and 0 columns, "Columns" stays 0 and the cells (0,0), (1,0) and (2,0)
    // exist. With no rows no cell is made.
    SmartPtr<vtapi::ITableShape> AddNew(int rows, int columns, int mode, double rowHeight, double columnWidth) override {
        SmartPtr<ItemObject> item = view_->create(ItemKind::Table);
        DrawingItem& t = item->item;
        t.values["Rows"] = rows;
        t.values["Columns"] = columns;
        t.values["Mode"] = mode;
        t.values["RowHeight"] = rowHeight;
        t.values["ColumnWidth"] = columnWidth;
        // Column 0 always exists: a table asked with no columns still gets its header written.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < std::max(columns, 1); ++c) t.cells[{r, c}];
        return item.query<vtapi::ITableShape>();
    }

private:
    SmartPtr<SimView> view_;
};

class JoinedCurveCollection : public SimObject, public virtual vtapi::IJoinedCurveCollection {
public:
    explicit JoinedCurveCollection(SimView* view) : view_(view) {}
    SmartPtr<vtapi::IDrawingShape> AddNew() override {
        return view_->create(ItemKind::JoinedCurve).query<vtapi::IDrawingShape>();
    }

private:
    SmartPtr<SimView> view_;
};

// The sheet-level objects keep the document alive while the library holds them.
class DocumentPart : public SimObject {
public:
    explicit DocumentPart(SimDrawingDocument* doc) : keep_(static_cast<vtapi::IDraftDocument*>(doc)), doc_(doc) {}

protected:
    // keep_ holds the reference and doc_ is the same document by its own class, for reaching its
    // plain fields. doc_ counts no reference, so it is good only because keep_ stands beside it.
    SmartPtr<vtapi::IDraftDocument> keep_;
    SimDrawingDocument* doc_;
};

// The setters change the pending sheet alone. The sheet in effect, which is the one saved, follows
// when SheetPageObject::ApplyChanges copies it over.
class SheetFormatObject : public DocumentPart, public virtual vtapi::ISheetFormat {
public:
    using DocumentPart::DocumentPart;
    void SetFormat(vtapi::vtDocumentFormatEnum format) override { doc_->pendingSheet.format = format; }
    void SetMultiplicity(int multiplicity) override { doc_->pendingSheet.multiplicity = multiplicity; }
    void SetVerticalOrientation(bool vertical) override { doc_->pendingSheet.vertical = vertical; }
    // A height or width given turns the format into the user size, so the order of calls matters.
    // SetFormat(A4) then SetHeight(500) leaves a user size 500 high, while the other order leaves
    // A4, for which sheetSize() pays no heed to the 500. A side not given keeps its pending value,
    // 0 at first.
    void SetHeight(double mm) override {
        doc_->pendingSheet.height = mm;
        doc_->pendingSheet.format = vtapi::vtFormatUser;
    }
    void SetWidth(double mm) override {
        doc_->pendingSheet.width = mm;
        doc_->pendingSheet.format = vtapi::vtFormatUser;
    }
};

class TitleBlockObject : public DocumentPart, public virtual vtapi::ITitleBlock {
public:
    using DocumentPart::DocumentPart;
    // Asking for a cell makes its entry in the map, so a cell asked for and left blank is saved
    // too. The text body is given the entry's address, which std::map keeps in place as other
    // cells are added.
    SmartPtr<vtapi::ITextBody> GetCellText(int cell) override {
        return makeTextBody(static_cast<vtapi::IDraftDocument*>(doc_), &doc_->titleBlock[cell]);
    }
    // Copies nothing, unlike the sheet's ApplyChanges: the cells have no pending copy, and the
    // call is just counted.
    void ApplyChanges() override { ++doc_->titleBlockApplyCount; }
};

class SheetPageObject : public DocumentPart, public virtual vtapi::ISheetPage {
public:
    using DocumentPart::DocumentPart;
    SmartPtr<vtapi::ISheetFormat> GetFormat() override { return makeObject<SheetFormatObject>(doc_); }
    SmartPtr<vtapi::ITitleBlock> GetTitleBlock() override { return makeObject<TitleBlockObject>(doc_); }
    void ApplyChanges() override {
        // The pending sheet is left as it is, so later setters build on what was applied and a
        // second call without changes gives the same sheet.
        doc_->sheet = doc_->pendingSheet;
        ++doc_->sheetApplyCount;
    }
};

// A drawing has one sheet; any index answers it.
class SheetsObject : public DocumentPart, public virtual vtapi::ISheetPageCollection {
public:
    using DocumentPart::DocumentPart;
    SmartPtr<vtapi::ISheetPage> GetItem(int) override { return makeObject<SheetPageObject>(doc_); }
};

// The values go straight into the document's data and are saved whether applied or not.
// ApplyChanges just raises a flag that is saved with them.
class RoughnessObject : public DocumentPart, public virtual vtapi::IRoughnessNote {
public:
    using DocumentPart::DocumentPart;
    void SetOptionA(int v) override { doc_->roughness.optionA = v; }
    void SetOptionB(int v) override { doc_->roughness.optionB = v; }
    void SetOptionC(int v) override { doc_->roughness.optionC = v; }
    void SetText(const std::wstring& text) override { doc_->roughness.text = text; }
    void ApplyChanges() override { doc_->roughness.applied = true; }
};

class TechRequirementsObject : public DocumentPart, public virtual vtapi::ITechRequirements {
public:
    using DocumentPart::DocumentPart;
    void SetAutoPlacement(int automatic) override { doc_->techRequirements.autoPlacement = automatic; }
    void SetFrame(double x1, double y1, double x2, double y2) override { doc_->techRequirements.frame = {x1, y1, x2, y2}; }
    // Kept at whatever length it comes, where the form with four numbers stores exactly x1, y1,
    // x2, y2.
    void SetFrame(const std::vector<double>& frame) override { doc_->techRequirements.frame = frame; }
    SmartPtr<vtapi::ITextBody> GetText() override {
        return makeTextBody(static_cast<vtapi::IDraftDocument*>(doc_), &doc_->techRequirements.text);
    }
    void ApplyChanges() override { doc_->techRequirements.applied = true; }
};

// The directory and the collection are one object, which is why GetViews() answers itself.
class ViewCollectionObject : public DocumentPart, public virtual vtapi::IViewCollection, public virtual vtapi::IViewDirectory {
public:
    using DocumentPart::DocumentPart;
    SmartPtr<vtapi::IViewCollection> GetViews() override { return SmartPtr<vtapi::IViewCollection>(this); }
    SmartPtr<vtapi::ISheetView> AddNew(int kind) override {
        SimView& view = doc_->addView();
        view.kind = kind;
        return SmartPtr<vtapi::ISheetView>(&view);
    }
    // A fragment's one view; in a drawing the view made last.
    SmartPtr<vtapi::ISheetView> GetActiveView() override {
        // A new drawing starts without views, so one is made here. Without it back() would be
        // called on an empty list.
        if (doc_->views.empty()) doc_->addView();
        return SmartPtr<vtapi::ISheetView>(doc_->views.back().get());
    }
};

class GroupCollectionObject : public DocumentPart, public virtual vtapi::INamedGroupCollection {
public:
    using DocumentPart::DocumentPart;
    SmartPtr<vtapi::INamedGroup> AddNew(int kind, const std::wstring& name) override {
        // The document's list and the caller share one group object. It starts closed, so objects
        // applied before its Open() do not join it.
        doc_->groups.push_back(makeObject<SimNamedGroup>(doc_, kind, name));
        return SmartPtr<vtapi::INamedGroup>(doc_->groups.back().get());
    }
};

class PropertyCollectionObject : public DocumentPart, public virtual vtapi::IPropertyCollection {
public:
    using DocumentPart::DocumentPart;
    int GetCount() override { return static_cast<int>(doc_->properties.size()); }
    SmartPtr<vtapi::IDocumentProperty> GetItem(int index) override {
        // Indexes run from 0 to the count less one; any other answers an empty pointer.
        if (index < 0 || index >= GetCount()) return {};
        return SmartPtr<vtapi::IDocumentProperty>(doc_->properties[index].get());
    }
};

// The properties every new drawing carries: name, material and density.
struct PropertySeed {
    int id;
    const wchar_t* name;
};
// Given to drawings alone, by the document's constructor; a fragment starts with no properties. A
// loaded file that has a property list replaces these.
constexpr PropertySeed kDrawingProperties[] = {{5, L"Наименование"}, {9, L"Материал"}, {10, L"Плотность"}};

}  // namespace

void sheetSize(const SheetData& sheet, double& width, double& height) {
    // Any format outside 0 to 5 is treated as the user size, which also keeps the index into
    // kFormatSides within its six rows. Multiplicity and orientation do not touch a user size.
    if (sheet.format == vtapi::vtFormatUser || sheet.format < 0 || sheet.format > 5) {
        width = sheet.width;
        height = sheet.height;
        return;
    }
    // A multiple format lengthens the short side: A4x3 is 297 by 630.
    const double shortSide = kFormatSides[sheet.format][0] * std::max(sheet.multiplicity, 1);
    const double longSide = kFormatSides[sheet.format][1];
    // The multiplied side may now be the longer one, so the two are sorted again before
    // orientation is applied. A4x3 has sides 630 and 297: vertical gives 297 wide by 630 high,
    // otherwise 630 wide by 297 high. Plain A4 vertical gives 210 by 297.
    const double small = std::min(shortSide, longSide), large = std::max(shortSide, longSide);
    width = sheet.vertical ? small : large;
    height = sheet.vertical ? large : small;
}

// ---- views

SimView::~SimView() { detach(); }

// The items stay in the list. The document's destructor calls this and the view's own destructor
// calls it again, so detaching an item twice must do no harm.
void SimView::detach() {
    for (auto& item : items) item->detach();
}

SmartPtr<ItemObject> SimView::create(ItemKind kind) { return makeItemObject(this, kind); }

// Looks for the very object, not its id, and answers false when this view does not list it, so
// DeleteObjects can simply try each view.
bool SimView::remove(ItemObject* item) {
    auto it = std::find_if(items.begin(), items.end(), [&](const SmartPtr<ItemObject>& p) { return p.get() == item; });
    if (it == items.end()) return false;
    (*it)->detach();
    (*it)->listed = false;
    // Comes last, since the list's reference may be the last one to the item and the steps before
    // still use it.
    items.erase(it);
    return true;
}

// The first apply appends the item and later ones leave it in its place, which keeps the list in
// order of first appearance. The listed flag stands for "already in items" and must change
// together with the list.
void SimView::applied(ItemObject& item) {
    if (!item.listed) {
        items.push_back(SmartPtr<ItemObject>(&item));
        item.listed = true;
    }
    // Runs on every apply, not just the first, so an old shape applied again while a group is open
    // joins that group.
    if (doc_) doc_->noteApplied(item.item.id);
}

ItemObject* SimView::itemById(int id) { return doc_ ? doc_->itemById(id) : nullptr; }
// Views take ids from the document's one counter, so an id names one item across all views and
// groups can keep bare ids. With no document the answer is 0.
int SimView::newItemId() { return doc_ ? doc_->newItemId() : 0; }

// Writes the getter of each collection whose AddNew takes no argument and answers the kind's own
// interface. The four collections with classes of their own have their getters written out below.
#define HOSTSIM_COLLECTION(Getter, Collection, Item, Kind)                         \
    SmartPtr<vtapi::Collection> SimView::Getter() {                                \
        return makeObject<ItemCollection<vtapi::Collection, vtapi::Item, Kind>>(this); \
    }
HOSTSIM_COLLECTION(GetLineSegments, ILineSegmentCollection, ILineSegment, ItemKind::Segment)
HOSTSIM_COLLECTION(GetArcs, IArcCollection, IArcShape, ItemKind::Arc)
HOSTSIM_COLLECTION(GetCircles, ICircleCollection, ICircleShape, ItemKind::Circle)
HOSTSIM_COLLECTION(GetEllipses, IEllipseCollection, IEllipseShape, ItemKind::Ellipse)
HOSTSIM_COLLECTION(GetEllipseArcs, IEllipseArcCollection, IEllipseArcShape, ItemKind::EllipseArc)
HOSTSIM_COLLECTION(GetPointCurves, IPointCurveCollection, IPointCurve, ItemKind::PointCurve)
HOSTSIM_COLLECTION(GetPoints, IPointCollection, IPointShape, ItemKind::Point)
HOSTSIM_COLLECTION(GetLabels, IViewLabelCollection, IViewLabel, ItemKind::Label)
HOSTSIM_COLLECTION(GetLineDimensions, ILineDimensionCollection, ILineDimension, ItemKind::LineDimension)
HOSTSIM_COLLECTION(GetRadiusDimensions, IRadiusDimensionCollection, IRadiusDimension, ItemKind::RadiusDimension)
HOSTSIM_COLLECTION(GetDiameterDimensions, IDiameterDimensionCollection, IDiameterDimension, ItemKind::DiameterDimension)
HOSTSIM_COLLECTION(GetAxisLines, IAxisLineCollection, IAxisLine, ItemKind::AxisLine)
HOSTSIM_COLLECTION(GetMarks, IMarkCollection, IPlacedMark, ItemKind::Mark)
#undef HOSTSIM_COLLECTION

SmartPtr<vtapi::IJoinedCurveCollection> SimView::GetJoinedCurves() { return makeObject<JoinedCurveCollection>(this); }
SmartPtr<vtapi::IAngularDimensionCollection> SimView::GetAngularDimensions() { return makeObject<AngularCollection>(this); }
SmartPtr<vtapi::ILeaderCollection> SimView::GetLeaders() { return makeObject<LeaderCollection>(this); }
SmartPtr<vtapi::ITableCollection> SimView::GetTables() { return makeObject<TableCollection>(this); }

void SimView::writeJson(JsonWriter& out) const {
    out.beginObject().member("name", name).member("scale", scale).member("x", x).member("y", y);
    out.member("state", state).member("kind", kind).key("objects").beginArray();
    for (const auto& item : items) writeItem(out, item->item);
    out.endArray().endObject();
}

// Adds to the items already there, so it is meant for a view just made, as contentFromJson does. A
// missing key takes the same default as a new view's field.
void SimView::fromJson(const nlohmann::json& j) {
    name = fromUtf8(j.value("name", std::string()));
    scale = j.value("scale", 1.0);
    x = j.value("x", 0.0);
    y = j.value("y", 0.0);
    state = j.value("state", 0);
    kind = j.value("kind", 1);
    if (!j.contains("objects")) return;
    for (const nlohmann::json& o : j.at("objects")) {
        std::optional<DrawingItem> data = itemFromJson(o);
        // An entry that gives no item is passed over and the rest of the view still loads.
        if (!data) continue;
        SmartPtr<ItemObject> item = makeItemObject(this, data->kind);
        // The saved data replaces the new item's whole, id included, because groups refer to items
        // by that id. The item is listed by hand rather than through applied(), so loading joins
        // nothing to a group.
        item->item = *data;
        item->listed = true;
        items.push_back(item);
    }
}

// ---- groups

void SimNamedGroup::Open() { open = true; }
// The members stay. Opening the group again adds to them.
void SimNamedGroup::Close() { open = false; }

std::vector<SmartPtr<vtapi::ICurve2D>> SimNamedGroup::outlineCurves() {
    std::vector<SmartPtr<vtapi::ICurve2D>> curves;
    if (!doc_) return curves;
    // Ids are looked up at each call, so the curves follow the items as they are now, in the order
    // they joined. An id with no item in any view adds nothing.
    for (int id : members)
        if (ItemObject* item = doc_->itemById(id))
            for (auto& c : item->outlineCurves()) curves.push_back(c);
    return curves;
}

// ---- the document

SimDrawingDocument::SimDrawingDocument(SimApplication& app, int type) : SimDocument(app, type) {
    // A fragment gets its one view at once and returns before the properties are seeded. Both
    // sheets are set to the user size, or the first ApplyChanges would bring A4 back from the
    // pending one.
    if (type == vtapi::vtDocumentTypeFragment) {
        addView();
        // A fragment is drawn at full size on a sheet as large as its content.
        sheet.format = pendingSheet.format = vtapi::vtFormatUser;
        return;
    }
    for (const PropertySeed& seed : kDrawingProperties)
        properties.push_back(makeObject<SimDocumentProperty>(seed.id, seed.name));
}

SimDrawingDocument::~SimDrawingDocument() {
    // Views, items and groups may outlive the document in the library's hands. A detached group
    // forgets the document and then answers no curves.
    for (auto& view : views) view->detach();
    for (auto& group : groups) group->detach();
}

SimView& SimDrawingDocument::addView() {
    views.push_back(makeObject<SimView>(this));
    // The reference is to the view itself, not to its slot in the list, so it stays good when more
    // views are added.
    return *views.back();
}

// Walks the views' lists, so an object created but not yet applied is not found.
ItemObject* SimDrawingDocument::itemById(int id) {
    for (auto& view : views)
        for (auto& item : view->items)
            if (item->item.id == id) return item.get();
    return nullptr;
}

void SimDrawingDocument::noteApplied(int id) {
    // Several groups may be open at once and each takes the id. The search keeps a shape applied
    // twice from being a member twice.
    for (auto& group : groups)
        if (group->open && std::find(group->members.begin(), group->members.end(), id) == group->members.end())
            group->members.push_back(id);
}

SmartPtr<vtapi::IVortanAPIObject> SimDrawingDocument::CreateObjectOfType(int code) {
    // Two codes are answered; any other gives an empty pointer, which the caller has to check for.
    if (code == 10141) return makeAreaMassResult().query<vtapi::IVortanAPIObject>();
    if (code == 10143) return makeAreaMassOptions().query<vtapi::IVortanAPIObject>();
    return {};
}

// A deleted shape leaves its view and every group; true when anything was removed.
bool SimDrawingDocument::DeleteObjects(const std::vector<SmartPtr<vtapi::IVortanAPIObject>>& objects) {
    bool removed = false;
    for (const auto& object : objects) {
        ItemObject* item = implOf<ItemObject>(object);
        if (!item) continue;
        const int id = item->item.id;
        // Holds the item while the views drop their references to it.
        SmartPtr<ItemObject> keep(item);
        // remove() stands on the left of the || on purpose: the other way round, once something
        // was removed the remaining calls would be skipped and later items would stay in their
        // views.
        for (auto& view : views) removed = view->remove(item) || removed;
        for (auto& group : groups) std::erase(group->members, id);
    }
    return removed;
}

// Each getter makes a new light object over the same document. What is set through one shows
// through the next, since the values live in the document.
SmartPtr<vtapi::ISheetPageCollection> SimDrawingDocument::GetSheets() { return makeObject<SheetsObject>(this); }
SmartPtr<vtapi::IViewDirectory> SimDrawingDocument::GetViewDirectory() { return makeObject<ViewCollectionObject>(this); }
SmartPtr<vtapi::INamedGroupCollection> SimDrawingDocument::GetGroups() { return makeObject<GroupCollectionObject>(this); }
SmartPtr<vtapi::IPropertyCollection> SimDrawingDocument::GetProperties() { return makeObject<PropertyCollectionObject>(this); }
SmartPtr<vtapi::IProcess2D> SimDrawingDocument::CreateProcess2D(int) { return createProcess2D(app_); }
SmartPtr<vtapi::IRoughnessNote> SimDrawingDocument::GetRoughnessNote() { return makeObject<RoughnessObject>(this); }
SmartPtr<vtapi::ITechRequirements> SimDrawingDocument::GetTechRequirements() {
    return makeObject<TechRequirementsObject>(this);
}

void SimDrawingDocument::SetPropertyValue(const SmartPtr<vtapi::IDocumentProperty>& property,
                                          const vtapi::PropertyValue& value, bool) {
    // The value takes effect at once, whatever the last argument says. A property of another class
    // is passed over.
    if (SimDocumentProperty* p = implOf<SimDocumentProperty>(property)) p->value = value;
}

SmartPtr<vtapi::IStorageSection> SimDrawingDocument::GetPropertyStorage(const SmartPtr<vtapi::IDocumentProperty>& property,
                                                                        bool, bool&) {
    SimDocumentProperty* p = implOf<SimDocumentProperty>(property);
    if (!p) return {};
    // Each property is made with its storage, so there is nothing to create on demand here.
    return SmartPtr<vtapi::IStorageSection>(p->storage.get());
}

nlohmann::json SimDrawingDocument::contentToJson() const { return writtenContent(); }

// Writes keys into an object the caller has opened and will close. Only the sheet in effect is
// written: pending changes and the apply counts are not kept. A key added here needs its reading
// in contentFromJson.
void SimDrawingDocument::writeContent(JsonWriter& out) const {
    out.key("sheet").beginObject().member("format", sheet.format).member("multiplicity", sheet.multiplicity);
    out.member("vertical", sheet.vertical).member("width", sheet.width).member("height", sheet.height).endObject();
    out.key("titleBlock").beginObject();
    for (const auto& [cell, text] : titleBlock) {
        // JSON keys are text, so the cell number is written as digits and turned back with
        // std::stoi on loading.
        out.key(std::to_string(cell));
        writeText(out, text);
    }
    out.endObject();
    out.key("roughness").beginObject().member("optionA", roughness.optionA).member("optionB", roughness.optionB);
    out.member("optionC", roughness.optionC).member("text", roughness.text).member("applied", roughness.applied);
    out.endObject();
    out.key("techRequirements").beginObject().member("autoPlacement", techRequirements.autoPlacement);
    out.key("frame").beginArray();
    for (double v : techRequirements.frame) out.value(v);
    out.endArray().key("text");
    writeText(out, techRequirements.text);
    out.member("applied", techRequirements.applied).endObject();
    out.key("views").beginArray();
    for (const auto& view : views) view->writeJson(out);
    out.endArray();
    out.key("groups").beginArray();
    // Whether a group is open is not saved, so a loaded group starts closed.
    for (const auto& g : groups) {
        out.beginObject().member("kind", g->kind).member("name", g->name).key("members").beginArray();
        for (int id : g->members) out.value(id);
        out.endArray().endObject();
    }
    out.endArray();
    out.key("properties").beginArray();
    for (const auto& p : properties) {
        out.beginObject().member("id", p->id).member("name", p->name).member("value", propertyValueToJson(p->value));
        out.member("storage", p->storage->toJson()).endObject();
    }
    out.endArray();
    // Saved so that the ids of deleted items are not given out again after loading.
    out.member("nextId", nextItemId_);
}

void SimDrawingDocument::contentFromJson(const nlohmann::json& j) {
    if (j.contains("sheet")) {
        const nlohmann::json& s = j.at("sheet");
        // A missing format keeps the one the constructor chose, so a fragment stays at the user
        // size; the other fields fall back to fixed defaults.
        sheet.format = s.value("format", sheet.format);
        sheet.multiplicity = s.value("multiplicity", 1);
        sheet.vertical = s.value("vertical", true);
        sheet.width = s.value("width", 0.0);
        sheet.height = s.value("height", 0.0);
        // Keeps the two alike, so that an ApplyChanges with nothing set after loading does not
        // bring back the old sheet.
        pendingSheet = sheet;
    }
    titleBlock.clear();
    if (j.contains("titleBlock"))
        for (const auto& [cell, text] : j.at("titleBlock").items()) titleBlock[std::stoi(cell)] = textFromJson(text);
    if (j.contains("roughness")) {
        const nlohmann::json& r = j.at("roughness");
        roughness = {r.value("optionA", 0), r.value("optionB", 0), r.value("optionC", 0),
                     fromUtf8(r.value("text", std::string())), r.value("applied", false)};
    }
    if (j.contains("techRequirements")) {
        const nlohmann::json& t = j.at("techRequirements");
        techRequirements.autoPlacement = t.value("autoPlacement", 1);
        techRequirements.frame = t.value("frame", std::vector<double>{});
        techRequirements.text = t.contains("text") ? textFromJson(t.at("text")) : TextData{};
        techRequirements.applied = t.value("applied", false);
    }
    if (j.contains("views")) {
        // The file's views take the place of those already there, such as the view a fragment is
        // made with, which would otherwise stand beside them. Their items are detached first
        // because the library may still hold them.
        for (auto& view : views) view->detach();
        views.clear();
        for (const nlohmann::json& v : j.at("views")) addView().fromJson(v);
    }
    if (j.contains("groups")) {
        groups.clear();
        for (const nlohmann::json& g : j.at("groups")) {
            auto group = makeObject<SimNamedGroup>(this, g.value("kind", 0), fromUtf8(g.value("name", std::string())));
            group->members = g.value("members", std::vector<int>{});
            groups.push_back(group);
        }
    }
    if (j.contains("properties")) {
        // Drops the seeded properties, which would otherwise appear twice beside the file's own.
        properties.clear();
        for (const nlohmann::json& p : j.at("properties")) {
            auto property = makeObject<SimDocumentProperty>(p.value("id", 0), fromUtf8(p.value("name", std::string())));
            if (p.contains("value")) property->value = propertyValueFromJson(p.at("value"));
            if (p.contains("storage")) property->storage->fromJson(p.at("storage"));
            properties.push_back(property);
        }
    }
    int highest = 0;
    for (const auto& view : views)
        for (const auto& item : view->items) highest = std::max(highest, item->item.id);
    // The next id must lie above every id in use even if the saved number is missing or too low.
    // With items 3 and 7 and no "nextId" it is 8; with a saved 12 it stays 12.
    nextItemId_ = std::max(j.value("nextId", 1), highest + 1);
}

std::vector<std::filesystem::path> SimDrawingDocument::writeCompanionFiles(const std::filesystem::path& saved) const {
    std::filesystem::path picture = saved;
    // Appended to the whole name, extension kept: "part.abc" gives "part.abc.svg".
    picture += ".svg";
    // The application answers the file to write to, which need not be the picture's own name.
    // Failures and the result are still told under the picture's name. An empty path means no
    // picture, and nothing is listed.
    const std::filesystem::path file = app_.beginWrite(picture);
    if (file.empty()) return {};
    // Cleared so that the number told on failure is not left over from an earlier call.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        app_.failWrite(picture, errno);
        return {};
    }
    writeDrawingSvg(*this, out);
    // Closing pushes out what is still buffered, so a failed last write shows in the stream's
    // state before the check below.
    out.close();
    // A picture cut short (the disk filled up) is not listed as written, nor left half there:
    // it goes as a picture that could not be opened goes, told as not written.
    if (!out) {
        // Taken before the removal, which may change errno itself.
        const int error = errno;
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        app_.failWrite(picture, error);
        return {};
    }
    return {picture};
}

}  // namespace hostsim
