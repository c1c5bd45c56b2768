// The stand-in's drawing (type 1) and fragment (type 2) documents: the sheet, the title block,
// the notes, the views with their shapes and annotations, the named groups and the document
// properties. Everything is kept as set, saved in the document's JSON and drawn into an SVG
// picture beside it. The plain C++ side lets tests and tesmar-run read the content.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "drawing_items.h"
#include "drawing_text.h"
#include "model/storage.h"
#include "sim_document.h"

namespace hostsim {

class SimDrawingDocument;

struct SheetData {
    int format = vtapi::vtFormatA4;  // 0-5 = A0-A5, 6 = user size
    int multiplicity = 1;
    bool vertical = true;
    double width = 0.0;   // user size only, mm
    double height = 0.0;
};

// The sheet's size in mm as laid out (format, multiplicity and orientation, or the user size).
void sheetSize(const SheetData& sheet, double& width, double& height);

struct RoughnessData {
    int optionA = 0;
    int optionB = 0;
    int optionC = 0;
    std::wstring text;
    bool applied = false;
};

struct TechRequirementsData {
    int autoPlacement = 1;
    std::vector<double> frame;  // x1, y1, x2, y2 in sheet mm, when placed by hand
    TextData text;
    bool applied = false;
};

// A view on the sheet: model mm times the scale, the view's (0, 0) at (x, y) on the sheet.
class SimView : public SimObject,
                public ItemOwner,
                public virtual vtapi::ISheetView,
                public virtual vtapi::IViewState,
                public virtual vtapi::IViewGraphics,
                public virtual vtapi::IViewAnnotations {
public:
    explicit SimView(SimDrawingDocument* doc) : doc_(doc) {}
    ~SimView() override;

    std::wstring name;
    double scale = 1.0;
    double x = 0.0;
    double y = 0.0;
    int state = 0;
    int kind = 1;
    int applyCount = 0;
    // Applied shapes and annotations, in the order they first appeared.
    std::vector<vtapi::SmartPtr<ItemObject>> items;

    vtapi::SmartPtr<ItemObject> create(ItemKind kind);
    bool remove(ItemObject* item);

    void SetName(const std::wstring& value) override { name = value; }
    void SetScale(double value) override { scale = value; }
    void SetX(double value) override { x = value; }
    void SetY(double value) override { y = value; }
    void ApplyChanges() override { ++applyCount; }
    void SetState(int value) override { state = value; }

    vtapi::SmartPtr<vtapi::ILineSegmentCollection> GetLineSegments() override;
    vtapi::SmartPtr<vtapi::IArcCollection> GetArcs() override;
    vtapi::SmartPtr<vtapi::ICircleCollection> GetCircles() override;
    vtapi::SmartPtr<vtapi::IEllipseCollection> GetEllipses() override;
    vtapi::SmartPtr<vtapi::IEllipseArcCollection> GetEllipseArcs() override;
    vtapi::SmartPtr<vtapi::IPointCurveCollection> GetPointCurves() override;
    vtapi::SmartPtr<vtapi::IJoinedCurveCollection> GetJoinedCurves() override;
    vtapi::SmartPtr<vtapi::IPointCollection> GetPoints() override;
    vtapi::SmartPtr<vtapi::IViewLabelCollection> GetLabels() override;
    vtapi::SmartPtr<vtapi::ILineDimensionCollection> GetLineDimensions() override;
    vtapi::SmartPtr<vtapi::IAngularDimensionCollection> GetAngularDimensions() override;
    vtapi::SmartPtr<vtapi::IRadiusDimensionCollection> GetRadiusDimensions() override;
    vtapi::SmartPtr<vtapi::IDiameterDimensionCollection> GetDiameterDimensions() override;
    vtapi::SmartPtr<vtapi::IAxisLineCollection> GetAxisLines() override;
    vtapi::SmartPtr<vtapi::ILeaderCollection> GetLeaders() override;
    vtapi::SmartPtr<vtapi::IMarkCollection> GetMarks() override;
    vtapi::SmartPtr<vtapi::ITableCollection> GetTables() override;

    void applied(ItemObject& item) override;
    ItemObject* itemById(int id) override;
    int newItemId() override;

    void writeJson(JsonWriter& out) const;
    void fromJson(const nlohmann::json& j);
    void detach();

private:
    SimDrawingDocument* doc_;
};

// A named group: every object applied in the document while it is open.
class SimNamedGroup : public SimObject, public OutlineSource, public virtual vtapi::INamedGroup {
public:
    SimNamedGroup(SimDrawingDocument* doc, int kind, std::wstring name) : doc_(doc), kind(kind), name(std::move(name)) {}

    void Open() override;
    void Close() override;
    std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> outlineCurves() override;
    void detach() { doc_ = nullptr; }

    SimDrawingDocument* doc_;
    int kind = 0;
    std::wstring name;
    bool open = false;
    std::vector<int> members;  // item ids
};

class SimDocumentProperty : public SimObject, public virtual vtapi::IDocumentProperty {
public:
    SimDocumentProperty(int id, std::wstring name) : id(id), name(std::move(name)) {}
    int GetId() override { return id; }

    int id = 0;
    std::wstring name;
    vtapi::PropertyValue value;
    vtapi::SmartPtr<SimStorageSection> storage = makeObject<SimStorageSection>();
};

class SimDrawingDocument : public SimDocument,
                           public virtual vtapi::IDraftDocument,
                           public virtual vtapi::IDrawingNotes,
                           public virtual vtapi::IPropertyOwner {
public:
    SimDrawingDocument(SimApplication& app, int type);
    ~SimDrawingDocument() override;

    SheetData sheet;         // in effect
    SheetData pendingSheet;  // as set on the format, until the sheet's ApplyChanges
    int sheetApplyCount = 0;
    std::map<int, TextData> titleBlock;
    int titleBlockApplyCount = 0;
    RoughnessData roughness;
    TechRequirementsData techRequirements;
    std::vector<vtapi::SmartPtr<SimView>> views;
    std::vector<vtapi::SmartPtr<SimNamedGroup>> groups;
    std::vector<vtapi::SmartPtr<SimDocumentProperty>> properties;

    SimView& addView();
    ItemObject* itemById(int id);
    int newItemId() { return nextItemId_++; }
    // Joins the applied object to every open group.
    void noteApplied(int id);

    // The document.
    vtapi::SmartPtr<vtapi::IVortanAPIObject> CreateObjectOfType(int code) override;
    bool DeleteObjects(const std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>>& objects) override;
    // The content is written out as it is walked; its tree is that text read back.
    nlohmann::json contentToJson() const override;
    void writeContent(JsonWriter& out) const override;
    void contentFromJson(const nlohmann::json& j) override;
    std::vector<std::filesystem::path> writeCompanionFiles(const std::filesystem::path& saved) const override;

    // IDraftDocument
    vtapi::SmartPtr<vtapi::ISheetPageCollection> GetSheets() override;
    vtapi::SmartPtr<vtapi::IViewDirectory> GetViewDirectory() override;
    vtapi::SmartPtr<vtapi::INamedGroupCollection> GetGroups() override;
    vtapi::SmartPtr<vtapi::IPropertyCollection> GetProperties() override;
    vtapi::SmartPtr<vtapi::IProcess2D> CreateProcess2D(int kind) override;
    // IDrawingNotes
    vtapi::SmartPtr<vtapi::IRoughnessNote> GetRoughnessNote() override;
    vtapi::SmartPtr<vtapi::ITechRequirements> GetTechRequirements() override;
    // IPropertyOwner
    void SetPropertyValue(const vtapi::SmartPtr<vtapi::IDocumentProperty>& property, const vtapi::PropertyValue& value,
                          bool apply) override;
    vtapi::SmartPtr<vtapi::IStorageSection> GetPropertyStorage(const vtapi::SmartPtr<vtapi::IDocumentProperty>& property,
                                                               bool create, bool& created) override;
    vtapi::SmartPtr<vtapi::IStorageManager> GetStorageManager(bool create) override { return {}; }

private:
    int nextItemId_ = 1;
};

// The picture of a drawing or fragment as SVG text (sheet mm, y down).
std::string drawingToSvg(const SimDrawingDocument& doc);
// The same text written out to a stream as it is made.
void writeDrawingSvg(const SimDrawingDocument& doc, std::ostream& out);

// Where the picture puts things, sheet mm, y down: the sheet's frame (a fragment's whole picture)
// and the box of every object drawn, texts by their measured letters, a view's caption as id 0.
struct PictureBox {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};
struct PictureObject {
    std::wstring view;
    int id = 0;
    std::string kind;  // the kind's name in the file, "caption" for a view's caption
    PictureBox box;
};
// A text as the picture writes it: standing on `x, y` (its baseline's start, middle or end as
// `anchor` says), `height` mm characters `width` mm long, turned by `degrees` (picture sense);
// `box` is the room its letters take, as the picture itself reckons it. `id` is the object's, 0 for
// the sheet's own texts (title block, notes) and the views' captions.
struct PictureText {
    int id = 0;
    std::wstring text;
    double x = 0.0, y = 0.0, height = 0.0, width = 0.0, degrees = 0.0;
    std::string anchor;
    PictureBox box;
};
// A straight piece of a drawn line (a curve sampled as the picture draws it), or an arrowhead
// from `a` (its tip) back to `b` along its shank.
struct PicturePiece {
    int id = 0;
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
};
struct PictureExtents {
    PictureBox frame;
    std::vector<PictureObject> objects;
    // What each object drew, in the order drawn.
    std::vector<PictureText> texts;
    std::vector<PicturePiece> lines;
    std::vector<PicturePiece> arrows;
    // The dimensions' figures placed, and every test of a place against what is drawn finding them room.
    size_t figures = 0, figureTests = 0;
};
PictureExtents pictureExtents(const SimDrawingDocument& doc);
// How long a line of text prints at a character height (mm), measured with the advances of the
// sans-serif face the picture is shown in, as the picture measures its own texts.
double pictureTextWidth(const std::wstring& text, double height);

}  // namespace hostsim
