// The drawn shapes and annotations of a view: one record per object with the values its setters
// gave, and the host objects that fill it. A record is kept exactly as set; the pictures, the
// curves and the DXF read it.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing_text.h"
#include "geometry/sim_curves.h"
#include "sim_object.h"

namespace hostsim {

enum class ItemKind {
    Segment, Arc, Circle, Ellipse, EllipseArc, PointCurve, JoinedCurve, Point,
    Label, LineDimension, AngularDimension, RadiusDimension, DiameterDimension,
    AxisLine, Leader, Mark, Table,
};

// The kind's name in the drawing's file ("segment", "arc", ...).
const char* itemKindName(ItemKind kind);
std::optional<ItemKind> itemKindFromName(const std::string& name);
// Segments, arcs, circles, ellipses, elliptical arcs, point curves, joined curves and points.
bool isDrawnShape(ItemKind kind);

struct LeaderBranch {
    int mode = 0;
    double x = 0.0;
    double y = 0.0;
};

// A record's numbers by name, in name order as the file lists them. An object has a handful; they
// are kept side by side in one small array, not in a node of a tree each (a drawing of a thousand
// table rows and points has tens of thousands of them).
class ValueStore {
public:
    using Entry = std::pair<std::string, double>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // The value of that name, made 0 when there is none yet.
    double& operator[](std::string_view key) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, std::string_view k) { return std::string_view(e.first) < k; });
        if (it == entries_.end() || it->first != key) {
            const auto at = it - entries_.begin();
            if (entries_.empty()) entries_.reserve(8);
            it = entries_.insert(entries_.begin() + at, Entry(std::string(key), 0.0));
        }
        return it->second;
    }
    const_iterator find(std::string_view key) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) return it;
        return entries_.end();
    }
    size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The values as a map of their own, for a reader that edits a copy.
    operator std::map<std::string, double>() const { return {entries_.begin(), entries_.end()}; }

private:
    std::vector<Entry> entries_;
};

struct DrawingItem {
    ItemKind kind = ItemKind::Segment;
    int id = 0;
    // Every numeric setter, by its name without "Set": "X1", "Style", "Direction", "OptionA" ...
    ValueStore values;
    std::vector<double> points;                           // point curve: x0, y0, x1, y1, ...
    std::vector<int> parts;                               // joined curve: its parts' ids, in chain order
    std::map<std::string, TextData> texts;                // "text"; dimensions "prefix", "value", "suffix"
    std::vector<LeaderBranch> branches;                   // leader
    std::map<std::pair<int, int>, TextData> cells;        // table: (row, column) -> content

    bool has(std::string_view key) const { return values.count(key) != 0; }
    double value(std::string_view key, double fallback = 0.0) const {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
};

void writeItem(JsonWriter& out, const DrawingItem& item);
// Empty when the kind is unknown.
std::optional<DrawingItem> itemFromJson(const nlohmann::json& j);

class ItemObject;

// Where an item lives: its view, which records it on ApplyChanges and finds the parts of joined curves.
class ItemOwner {
public:
    virtual void applied(ItemObject& item) = 0;
    virtual ItemObject* itemById(int id) = 0;
    virtual int newItemId() = 0;

protected:
    ~ItemOwner() = default;
};

// The host object of one record.
class ItemObject : public SimObject, public OutlineSource {
public:
    ItemObject(ItemOwner* owner, ItemKind kind);

    DrawingItem item;

    // The exact curve of a drawn shape in view coordinates; empty for annotations.
    vtapi::SmartPtr<vtapi::ICurve2D> curve();
    std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> outlineCurves() override;
    // Cut loose from its view: the view is gone or the object was deleted.
    void detach() { owner_ = nullptr; }
    // In its view's list of applied objects (the view sets it): applying again need not look
    // through a list of thousands.
    bool listed = false;

private:
    // The point curve last made from the record and what it was made from: a thousand points are
    // interpolated once, not again for every walk, crossing, area and picture that asks.
    std::vector<double> curvePoints_;
    bool curveClosed_ = false;
    vtapi::SmartPtr<vtapi::ICurve2D> pointCurve_;

protected:
    void set(const char* key, double v) { item.values[key] = v; }
    void apply() {
        if (owner_) owner_->applied(*this);
    }
    ItemOwner* owner_;
};

// A new, unapplied object of that kind, answering the kind's interfaces.
vtapi::SmartPtr<ItemObject> makeItemObject(ItemOwner* owner, ItemKind kind);

}  // namespace hostsim
