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
// table rows and points has tens of thousands of them). The array holds views of the names, each
// name's text kept once for the process: the setters' names are the program's own literals, any
// other name (read from a file) is kept in a set of names that lives as long as the process. A
// dimension's dozen values, set in an order of the library's own, so move two words each time one
// is put in its place, not a string.
class ValueStore {
public:
    using Entry = std::pair<std::string_view, double>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // The value of that name, made 0 when there is none yet.
    double& operator[](std::string_view key) { return at(key, false); }
    // The same for a name written in the program (a string literal, which lasts as the process).
    template <size_t N>
    double& operator[](const char (&literal)[N]) {
        return at(std::string_view(literal, N - 1), true);
    }
    const_iterator find(std::string_view key) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first.size() == key.size() && compareNames(it->first, key) == 0) return it;
        return entries_.end();
    }
    size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The values as a map of their own, for a reader that edits a copy.
    operator std::map<std::string, double>() const {
        std::map<std::string, double> values;
        for (const auto& [key, v] : entries_) values.emplace(key, v);
        return values;
    }

private:
    double& at(std::string_view key, bool lasting) {
        auto it = entries_.begin();
        for (; it != entries_.end(); ++it) {
            const int order = compareNames(it->first, key);
            if (order == 0) return it->second;
            if (order > 0) break;
        }
        const auto place = it - entries_.begin();
        if (entries_.empty()) entries_.reserve(8);
        return entries_.insert(entries_.begin() + place, Entry(lasting ? key : lastingName(key), 0.0))->second;
    }
    // The name's text kept for the rest of the process.
    static std::string_view lastingName(std::string_view key);
    // Byte by byte as the names' own comparison orders them: a setter's name is a few letters, and
    // the library call to compare cost more than the comparison.
    static int compareNames(std::string_view a, std::string_view b) {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    }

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
    // `key` a setter's name written in the program.
    template <size_t N>
    void set(const char (&key)[N], double v) {
        item.values[key] = v;
    }
    void apply() {
        if (owner_) owner_->applied(*this);
    }
    ItemOwner* owner_;
};

// A new, unapplied object of that kind, answering the kind's interfaces.
vtapi::SmartPtr<ItemObject> makeItemObject(ItemOwner* owner, ItemKind kind);

}  // namespace hostsim
