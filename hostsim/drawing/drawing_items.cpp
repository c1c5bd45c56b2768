// The host objects of drawn shapes and annotations, their records' JSON form and their curves.
#include "drawing_items.h"

#include <array>
#include <set>
#include <utility>

#include "text.h"

namespace hostsim {

namespace {

// Host objects for drawn shapes and annotations: calls through the interfaces fill a record, which
// is then written as JSON, read back or turned into an exact 2D curve. makeItemObject picks the
// class for a kind, the setters store into the object's item, and ApplyChanges hands the object to
// its owner. Setter name, record key and JSON key are one and the same string, and curve() looks
// values up by it, so renaming a setter changes the file format too. The kind table below ties
// each ItemKind to its name in the file and says whether it counts as a drawn shape.
struct KindName {
    ItemKind kind;
    const char* name;
    bool shape;
};

// One row per ItemKind. The size is written out: an extra row does not compile, but a missing one
// leaves an entry with a null name, which itemKindFromName would then compare against. A new kind
// therefore needs the size, a row here and a case in makeItemObject.
constexpr std::array<KindName, 17> kKinds{{
    {ItemKind::Segment, "segment", true},
    {ItemKind::Arc, "arc", true},
    {ItemKind::Circle, "circle", true},
    {ItemKind::Ellipse, "ellipse", true},
    {ItemKind::EllipseArc, "ellipseArc", true},
    {ItemKind::PointCurve, "pointCurve", true},
    {ItemKind::JoinedCurve, "joinedCurve", true},
    {ItemKind::Point, "point", true},
    {ItemKind::Label, "label", false},
    {ItemKind::LineDimension, "lineDimension", false},
    {ItemKind::AngularDimension, "angularDimension", false},
    {ItemKind::RadiusDimension, "radiusDimension", false},
    {ItemKind::DiameterDimension, "diameterDimension", false},
    {ItemKind::AxisLine, "axisLine", false},
    {ItemKind::Leader, "leader", false},
    {ItemKind::Mark, "mark", false},
    {ItemKind::Table, "table", false},
}};

// SetX1(2.5) becomes set("X1", 2.5). The key reaches ValueStore as a literal, so the store keeps a
// view of it and copies no text.
#define HOSTSIM_SET_REAL(Name) \
    void Set##Name(double v) override { set(#Name, v); }
// Integers share the store of doubles, which holds every 32-bit int exactly; readers cast back to
// int.
#define HOSTSIM_SET_INT(Name) \
    void Set##Name(int v) override { set(#Name, v); }

// What every drawn shape answers: its style, ApplyChanges and its curve, and ICurveObject for joined curves.
class ShapeObject : public ItemObject, public virtual vtapi::IDrawingShape, public virtual vtapi::ICurveObject {
public:
    using ItemObject::ItemObject;
    // The picture takes style 1 when this was never called; the curve does not depend on it.
    HOSTSIM_SET_INT(Style)
    void ApplyChanges() override { apply(); }
    // Built from the record as it stands now, so values set but not yet applied already show in
    // the curve.
    vtapi::SmartPtr<vtapi::ICurve2D> GetCurve2D() override { return curve(); }
};

class SegmentObject : public ShapeObject, public virtual vtapi::ILineSegment {
public:
    using ShapeObject::ShapeObject;
    HOSTSIM_SET_REAL(X1) HOSTSIM_SET_REAL(Y1) HOSTSIM_SET_REAL(X2) HOSTSIM_SET_REAL(Y2)
};

class CircleObject : public ShapeObject, public virtual vtapi::ICircleShape {
public:
    using ShapeObject::ShapeObject;
    HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc) HOSTSIM_SET_REAL(Radius)
};

class ArcObject : public ShapeObject, public virtual vtapi::IArcShape {
public:
    using ShapeObject::ShapeObject;
    // An arc can be given by angles or by end points, and curve() decides by which keys are
    // present, not by their values. Setting X1, even to 0, selects the end points, and Radius is
    // then not used.
    HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc) HOSTSIM_SET_REAL(X1) HOSTSIM_SET_REAL(Y1)
    HOSTSIM_SET_REAL(X2) HOSTSIM_SET_REAL(Y2) HOSTSIM_SET_REAL(Radius) HOSTSIM_SET_INT(Direction)
    HOSTSIM_SET_REAL(Angle1) HOSTSIM_SET_REAL(Angle2)
};

class EllipseObject : public ShapeObject, public virtual vtapi::IEllipseShape {
public:
    using ShapeObject::ShapeObject;
    HOSTSIM_SET_REAL(Angle) HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc)
    HOSTSIM_SET_REAL(SemiAxisA) HOSTSIM_SET_REAL(SemiAxisB)
};

class EllipseArcObject : public ShapeObject, public virtual vtapi::IEllipseArcShape {
public:
    using ShapeObject::ShapeObject;
    // StartParameter and EndParameter bound the arc on the ellipse; Direction counts as 1 when it
    // was never set, unlike a circular arc's, which counts as 0.
    HOSTSIM_SET_REAL(Angle) HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc)
    HOSTSIM_SET_REAL(SemiAxisA) HOSTSIM_SET_REAL(SemiAxisB)
    HOSTSIM_SET_REAL(StartParameter) HOSTSIM_SET_REAL(EndParameter) HOSTSIM_SET_INT(Direction)
};

class PointCurveObject : public ShapeObject, public virtual vtapi::IPointCurve {
public:
    using ShapeObject::ShapeObject;
    // Any value but 0 closes the curve.
    HOSTSIM_SET_INT(Closed)
    void SetPoints(int mode, const std::vector<double>& xy) override {
        set("PointsMode", mode);
        // Replaces the whole list. Nothing has to be invalidated here, because curve() compares
        // the list with the one its kept curve was made from.
        item.points = xy;
    }
};

class JoinedCurveObject : public ShapeObject, public virtual vtapi::IJoinedCurveParts {
public:
    using ShapeObject::ShapeObject;
    // Only the part's id is recorded, so the part itself is looked up through the owner whenever
    // the curve is asked for. PartMode is a single value for the whole curve: the last call's mode
    // stays.
    void AddPart(const vtapi::SmartPtr<vtapi::ICurveObject>& part, int mode) override {
        set("PartMode", mode);
        // A part that is not one of these host objects gives null and is left out of the chain.
        ItemObject* partItem = implOf<ItemObject>(part);
        if (partItem) item.parts.push_back(partItem->item.id);
    }
};

class PointObject : public ShapeObject, public virtual vtapi::IPointShape {
public:
    using ShapeObject::ShapeObject;
    HOSTSIM_SET_REAL(X) HOSTSIM_SET_REAL(Y)
};

class LabelObject : public ItemObject, public virtual vtapi::IViewLabel, public virtual vtapi::ITextBody {
public:
    using ItemObject::ItemObject;
    HOSTSIM_SET_INT(Option) HOSTSIM_SET_REAL(X) HOSTSIM_SET_REAL(Y)
    void ApplyChanges() override { apply(); }
    // Works on the same "text" entry as AddLine; the entry is created by the first of either call.
    void SetString(const std::wstring& text) override { setWholeText(item.texts["text"], text); }
    vtapi::SmartPtr<vtapi::ITextRow> AddLine() override { return addTextRow(this, item.texts["text"]); }
};

// Texts and options every dimension answers.
class DimensionObject : public ItemObject,
                        public virtual vtapi::IDimensionText,
                        public virtual vtapi::IDimensionParams {
public:
    using ItemObject::ItemObject;
    // The getters below create their text entry when asked, even if nothing is written to it. The
    // address handed out stays good as more texts are added, since a std::map does not move its
    // elements.
    HOSTSIM_SET_INT(Sign) HOSTSIM_SET_INT(AutoValue)
    vtapi::SmartPtr<vtapi::ITextBody> GetPrefix() override { return makeTextBody(this, &item.texts["prefix"]); }
    // The picture shows this text only when AutoValue was set to 0 and the text is not empty;
    // otherwise it shows the measured value.
    vtapi::SmartPtr<vtapi::ITextBody> GetValueText() override { return makeTextBody(this, &item.texts["value"]); }
    vtapi::SmartPtr<vtapi::ITextBody> GetSuffix() override { return makeTextBody(this, &item.texts["suffix"]); }
    // For a radius, the picture uses the shelf only if ShelfPoint and ShelfLength are both present
    // and ShelfDirection is not 0.
    HOSTSIM_SET_INT(OptionA) HOSTSIM_SET_INT(OptionB) HOSTSIM_SET_INT(OptionC) HOSTSIM_SET_INT(OptionD)
    HOSTSIM_SET_INT(ShelfDirection) HOSTSIM_SET_REAL(ShelfPoint) HOSTSIM_SET_REAL(ShelfLength)
};

class LineDimensionObject : public DimensionObject, public virtual vtapi::ILineDimension {
public:
    using DimensionObject::DimensionObject;
    // Chooses what the picture measures: 1 the horizontal distance, 2 the vertical, anything else
    // the straight one. From (0, 0) to (30, 40) that is 30, 40 or 50. X3 and Y3 only place the
    // dimension line.
    HOSTSIM_SET_INT(Orientation)
    HOSTSIM_SET_REAL(X1) HOSTSIM_SET_REAL(Y1) HOSTSIM_SET_REAL(X2) HOSTSIM_SET_REAL(Y2)
    HOSTSIM_SET_REAL(X3) HOSTSIM_SET_REAL(Y3)
    double GetX1() override { return item.value("X1"); }
    // The getters return what was set, unrounded, or 0 for a coordinate never set.
    double GetY1() override { return item.value("Y1"); }
    double GetX2() override { return item.value("X2"); }
    double GetY2() override { return item.value("Y2"); }
    void ApplyChanges() override { apply(); }
};

class AngularDimensionObject : public DimensionObject, public virtual vtapi::IAngularDimension {
public:
    using DimensionObject::DimensionObject;
    // The picture runs from Angle1 up to Angle2 and brings the span into the range above 0 up to
    // 360: 350 to 10 reads as 20 degrees, and equal angles as 360.
    HOSTSIM_SET_INT(Kind) HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc)
    HOSTSIM_SET_REAL(Angle1) HOSTSIM_SET_REAL(Angle2) HOSTSIM_SET_INT(Option) HOSTSIM_SET_REAL(Radius)
    HOSTSIM_SET_REAL(X1) HOSTSIM_SET_REAL(Y1) HOSTSIM_SET_REAL(X2) HOSTSIM_SET_REAL(Y2)
    void ApplyChanges() override { apply(); }
};

class RadiusDimensionObject : public DimensionObject, public virtual vtapi::IRadiusDimension {
public:
    using DimensionObject::DimensionObject;
    HOSTSIM_SET_INT(Kind) HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc) HOSTSIM_SET_REAL(Radius)
    HOSTSIM_SET_REAL(Angle) HOSTSIM_SET_REAL(TextPoint) HOSTSIM_SET_REAL(TextLength)
    void ApplyChanges() override { apply(); }
};

class DiameterDimensionObject : public DimensionObject, public virtual vtapi::IDiameterDimension {
public:
    using DimensionObject::DimensionObject;
    // Takes the radius, though the picture shows twice that value.
    HOSTSIM_SET_REAL(Xc) HOSTSIM_SET_REAL(Yc) HOSTSIM_SET_REAL(Radius) HOSTSIM_SET_REAL(Angle)
    void ApplyChanges() override { apply(); }
};

class AxisLineObject : public ItemObject, public virtual vtapi::IAxisLine {
public:
    using ItemObject::ItemObject;
    HOSTSIM_SET_REAL(X1) HOSTSIM_SET_REAL(Y1) HOSTSIM_SET_REAL(X2) HOSTSIM_SET_REAL(Y2)
    void ApplyChanges() override { apply(); }
};

class LeaderObject : public ItemObject,
                     public virtual vtapi::ILeaderShape,
                     public virtual vtapi::ILeaderText,
                     public virtual vtapi::ILeaderBranches {
public:
    using ItemObject::ItemObject;
    // X and Y are where the shelf starts and all branches meet. With ShelfDirection 0 the picture
    // draws neither shelf nor text.
    HOSTSIM_SET_INT(Variant) HOSTSIM_SET_INT(ShelfDirection) HOSTSIM_SET_REAL(X) HOSTSIM_SET_REAL(Y)
    void ApplyChanges() override { apply(); }
    vtapi::SmartPtr<vtapi::ITextBody> GetText() override { return makeTextBody(this, &item.texts["text"]); }
    // Branches add up in call order; each is drawn as a line from the shelf's start with its arrow
    // at this point.
    void AddBranch(int mode, double x, double y) override { item.branches.push_back({mode, x, y}); }
};

class MarkObject : public ItemObject, public virtual vtapi::IPlacedMark, public virtual vtapi::IMarkKind {
public:
    using ItemObject::ItemObject;
    HOSTSIM_SET_REAL(X) HOSTSIM_SET_REAL(Y) HOSTSIM_SET_REAL(Angle) HOSTSIM_SET_INT(Kind)
    void ApplyChanges() override { apply(); }
};

// A handle on one cell of a table, which it keeps alive for as long as the handle itself lives.
class GridCellObject : public SimObject, public virtual vtapi::IGridCell {
public:
    GridCellObject(ItemObject* table, TextData* content) : table_(table), content_(content) {}
    vtapi::SmartPtr<vtapi::IVortanAPIObject> GetContent() override {
        return makeTextContent(table_.get(), content_);
    }

private:
    // Owning, because content_ points into this table's record and would dangle if the table went
    // first.
    vtapi::SmartPtr<ItemObject> table_;
    // Points at an element of the table's cell map. Adding other cells leaves it valid; erasing
    // this cell or replacing the map would not.
    TextData* content_;
};

class TableObject : public ItemObject, public virtual vtapi::ITableShape, public virtual vtapi::ITableGrid {
public:
    using ItemObject::ItemObject;
    HOSTSIM_SET_REAL(X) HOSTSIM_SET_REAL(Y)
    void ApplyChanges() override { apply(); }
    // A cell outside the grid is made on demand, so a caller never holds an empty cell.
    vtapi::SmartPtr<vtapi::IGridCell> GetCell(int row, int column) override {
        // Indexing inserts, so merely asking for a cell adds it to the record and the file. The
        // picture widens its grid to match: asking for row 4 gives at least 5 rows.
        return makeObject<GridCellObject>(this, &item.cells[{row, column}]);
    }
    void SetCellText(int row, int column, const std::wstring& text) override {
        setWholeText(item.cells[{row, column}], text);
    }
};

}  // namespace

const char* itemKindName(ItemKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "";
}

// The match is exact, case included; a name without a row gives an empty result, on which
// itemFromJson drops the record.
std::optional<ItemKind> itemKindFromName(const std::string& name) {
    for (const KindName& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

// Point counts as a shape here, although it has no outline; callers that need an outline exclude
// it themselves.
bool isDrawnShape(ItemKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.shape;
    return false;
}

// The views returned stay valid because a std::set never moves its strings when others are added,
// and nothing is erased from this one.
std::string_view ValueStore::lastingName(std::string_view key) {
    // The transparent comparison lets find take a string_view, so a string is built only the first
    // time a name is met.
    static std::set<std::string, std::less<>> names;
    auto it = names.find(key);
    if (it == names.end()) it = names.emplace(key).first;
    return *it;
}

// Kind, id and values are always written, the other parts only when they hold something;
// itemFromJson reads an absent part as empty, so the two must change together.
void writeItem(JsonWriter& out, const DrawingItem& item) {
    out.beginObject().member("kind", itemKindName(item.kind)).member("id", item.id).key("values").beginObject();
    for (const auto& [key, v] : item.values) out.member(key, v);
    out.endObject();
    if (!item.points.empty()) {
        out.key("points").beginArray();
        for (double v : item.points) out.value(v);
        out.endArray();
    }
    if (!item.parts.empty()) {
        out.key("parts").beginArray();
        for (int id : item.parts) out.value(id);
        out.endArray();
    }
    if (!item.texts.empty()) {
        out.key("texts").beginObject();
        for (const auto& [key, text] : item.texts) {
            out.key(key);
            writeText(out, text);
        }
        out.endObject();
    }
    if (!item.branches.empty()) {
        out.key("branches").beginArray();
        for (const LeaderBranch& b : item.branches)
            out.beginObject().member("mode", b.mode).member("x", b.x).member("y", b.y).endObject();
        out.endArray();
    }
    // Cells go out as a list of objects, since their key is a pair of numbers and a JSON object's
    // keys are strings. The map's order puts them row by row, then by column.
    if (!item.cells.empty()) {
        out.key("cells").beginArray();
        for (const auto& [at, text] : item.cells) {
            out.beginObject().member("row", at.first).member("column", at.second).key("text");
            writeText(out, text);
            out.endObject();
        }
        out.endArray();
    }
    out.endObject();
}

std::optional<DrawingItem> itemFromJson(const nlohmann::json& j) {
    // A missing kind reads as an empty name, which matches no row and so counts as unknown.
    std::optional<ItemKind> kind = itemKindFromName(j.value("kind", std::string()));
    if (!kind) return std::nullopt;
    DrawingItem item;
    item.kind = *kind;
    item.id = j.value("id", 0);
    // These names belong to the JSON document, so they take the store's string_view path, which
    // keeps a lasting copy. A value that is not a number throws.
    if (j.contains("values"))
        for (const auto& [key, v] : j.at("values").items()) item.values[key] = v.get<double>();
    if (j.contains("points")) item.points = j.at("points").get<std::vector<double>>();
    if (j.contains("parts")) item.parts = j.at("parts").get<std::vector<int>>();
    if (j.contains("texts"))
        for (const auto& [key, t] : j.at("texts").items()) item.texts[key] = textFromJson(t);
    if (j.contains("branches"))
        for (const nlohmann::json& b : j.at("branches"))
            item.branches.push_back({b.value("mode", 0), b.value("x", 0.0), b.value("y", 0.0)});
    // Row and column fall back to 0, but a cell without "text" throws. If two entries name the
    // same cell, the later one wins.
    if (j.contains("cells"))
        for (const nlohmann::json& c : j.at("cells"))
            item.cells[{c.value("row", 0), c.value("column", 0)}] = textFromJson(c.at("text"));
    return item;
}

// The id is drawn at construction, before anything is applied; without an owner it stays 0.
ItemObject::ItemObject(ItemOwner* owner, ItemKind kind) : owner_(owner) {
    item.kind = kind;
    if (owner_) item.id = owner_->newItemId();
}

// A point does have a curve, but one without extent, so it is left out here along with the
// annotations.
std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> ItemObject::outlineCurves() {
    if (!isDrawnShape(item.kind) || item.kind == ItemKind::Point) return {};
    return {curve()};
}

vtapi::SmartPtr<vtapi::ICurve2D> ItemObject::curve() {
    const DrawingItem& d = item;
    // Read for every kind, as 0 where the record has no centre; kinds without one ignore it.
    const vtapi::Point2D centre{d.value("Xc"), d.value("Yc")};
    switch (d.kind) {
    case ItemKind::Segment:
        return makeSegmentCurve({d.value("X1"), d.value("Y1")}, {d.value("X2"), d.value("Y2")});
    case ItemKind::Circle:
        return makeCircleCurve(centre, d.value("Radius"));
    case ItemKind::Arc:
        // Given by its angles (no end point set), or by its end points.
        if (d.has("Angle1") && !d.has("X1"))
            return makeArcCurve(centre, d.value("Radius"), d.value("Angle1"), d.value("Angle2"),
                                static_cast<int>(d.value("Direction")));
        return makeArcCurveByEnds(centre, {d.value("X1"), d.value("Y1")}, {d.value("X2"), d.value("Y2")},
                                  static_cast<int>(d.value("Direction")));
    case ItemKind::Ellipse:
        return makeEllipseCurve(centre, d.value("SemiAxisA"), d.value("SemiAxisB"), d.value("Angle"));
    case ItemKind::EllipseArc:
        return makeEllipseArcCurve(centre, d.value("SemiAxisA"), d.value("SemiAxisB"), d.value("Angle"),
                                   d.value("StartParameter"), d.value("EndParameter"),
                                   static_cast<int>(d.value("Direction", 1)));
    // The kept curve is reused only while both the points and the closed flag equal those it was
    // made from. The comparison costs one pass over the numbers, far less than interpolating
    // again.
    case ItemKind::PointCurve: {
        const bool closed = d.value("Closed") != 0.0;
        if (pointCurve_ && curveClosed_ == closed && curvePoints_ == d.points) return sameCurveAgain(pointCurve_.get());
        std::vector<vtapi::Point2D> points;
        // Coordinates are taken in pairs and an odd last number is ignored: five numbers give two
        // points.
        for (size_t i = 0; i + 1 < d.points.size(); i += 2) points.push_back({d.points[i], d.points[i + 1]});
        // The curve is made before its key is stored, so if making it throws, the old curve and
        // old key still belong together.
        pointCurve_ = makePointCurve(points, closed);
        curvePoints_ = d.points;
        curveClosed_ = closed;
        return sameCurveAgain(pointCurve_.get());
    }
    // Made afresh each time, because a part can change without this record changing. Ids the owner
    // no longer finds are skipped, and once detached no parts are found at all.
    case ItemKind::JoinedCurve: {
        std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> parts;
        for (int id : d.parts)
            if (ItemObject* part = owner_ ? owner_->itemById(id) : nullptr) parts.push_back(part->curve());
        return makeJoinedCurve(parts);
    }
    // A curve of a single point, so that asking a point for its curve still gives an object.
    case ItemKind::Point:
        return makePointCurve({{d.value("X"), d.value("Y")}}, false);
    default:
        return {};
    }
}

// The class and the kind passed on must agree: the class decides which interfaces answer, while
// curve() and the file go by the kind in the record.
vtapi::SmartPtr<ItemObject> makeItemObject(ItemOwner* owner, ItemKind kind) {
    switch (kind) {
    case ItemKind::Segment: return makeObject<SegmentObject>(owner, kind);
    case ItemKind::Arc: return makeObject<ArcObject>(owner, kind);
    case ItemKind::Circle: return makeObject<CircleObject>(owner, kind);
    case ItemKind::Ellipse: return makeObject<EllipseObject>(owner, kind);
    case ItemKind::EllipseArc: return makeObject<EllipseArcObject>(owner, kind);
    case ItemKind::PointCurve: return makeObject<PointCurveObject>(owner, kind);
    case ItemKind::JoinedCurve: return makeObject<JoinedCurveObject>(owner, kind);
    case ItemKind::Point: return makeObject<PointObject>(owner, kind);
    case ItemKind::Label: return makeObject<LabelObject>(owner, kind);
    case ItemKind::LineDimension: return makeObject<LineDimensionObject>(owner, kind);
    case ItemKind::AngularDimension: return makeObject<AngularDimensionObject>(owner, kind);
    case ItemKind::RadiusDimension: return makeObject<RadiusDimensionObject>(owner, kind);
    case ItemKind::DiameterDimension: return makeObject<DiameterDimensionObject>(owner, kind);
    case ItemKind::AxisLine: return makeObject<AxisLineObject>(owner, kind);
    case ItemKind::Leader: return makeObject<LeaderObject>(owner, kind);
    case ItemKind::Mark: return makeObject<MarkObject>(owner, kind);
    case ItemKind::Table: return makeObject<TableObject>(owner, kind);
    }
    // Reached only by a value that is none of the enumerators. Leaving out a default lets the
    // compiler warn when a new kind has no case.
    return {};
}

}  // namespace hostsim
