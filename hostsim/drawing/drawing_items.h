// The drawn shapes and annotations of a view: one record per object with the values its setters
// gave, and the host objects that fill it. A record is kept exactly as set; the pictures, the
// curves and the DXF read it.
#pragma once

#include <map>
#include <optional>
#include <string>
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

struct DrawingItem {
    ItemKind kind = ItemKind::Segment;
    int id = 0;
    // Every numeric setter, by its name without "Set": "X1", "Style", "Direction", "OptionA" ...
    std::map<std::string, double> values;
    std::vector<double> points;                           // point curve: x0, y0, x1, y1, ...
    std::vector<int> parts;                               // joined curve: its parts' ids, in chain order
    std::map<std::string, TextData> texts;                // "text"; dimensions "prefix", "value", "suffix"
    std::vector<LeaderBranch> branches;                   // leader
    std::map<std::pair<int, int>, TextData> cells;        // table: (row, column) -> content

    bool has(const std::string& key) const { return values.count(key) != 0; }
    double value(const std::string& key, double fallback = 0.0) const {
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
