// The frame every drawing builder runs around its own geometry: the views at a standard scale,
// the shapes and dimensions it draws with, the development group "grSquare" and its thickness
// leader, the roughness sign, the technical requirements, the title block with the mass, the save.
// Coordinates inside a view are mm of the part at 1:1; offsets meant on paper are mm / scale.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"
#include "vtapi.h"

namespace drawing {

using vtapi::Point2D;
using vtapi::SmartPtr;

// A library text in the user's language.
std::wstring tr(const std::wstring& text);
// Shortest text that reads back as the same number (2 -> "2", 51.84 -> "51.84").
std::wstring num(double value);
// Rounded to 0.01 mm, halves away from zero.
double round2(double value);

enum class DrawingViewKind { MainView, TopView, LeftView, DevelopmentView };
// Style3: the whole cone's pattern continued to its apex; Style4: the lines a cone's wall hides
// in its side view.
enum LineStyleCode : int { Contour = 1, Thin = 2, Style3 = 3, Style4 = 4, BendLine = 8 };

struct KeptPlan;

// The drawing and the host services a builder holds for the whole call, and its sheet.
struct DrawingContext {
    SmartPtr<vtapi::IVortanDocument> document;
    SmartPtr<vtapi::IDraftDocument> draft;
    SmartPtr<vtapi::IDrawingNotes> notes;
    SmartPtr<vtapi::IPlaneGeometry> geometry;
    double Ws = 0.0;
    double Hs = 0.0;
    // The sheet planned once (CoordinateTable.h): the plan the drawing's check made, drawn from as
    // it stands; without one, the plan made here is kept in it.
    KeptPlan* plan = nullptr;
};
DrawingContext openDrawing(SmartPtr<vtapi::IVortanDocument> document, const FormatSheet& sheet,
                           KeptPlan* plan = nullptr);
// A sheet Ws x Hs with no document: what a drawing's check lays its views and tables out on
// before any document is made.
DrawingContext sheetContext(double Ws, double Hs, KeptPlan* plan = nullptr);

// The views side by side: main view with the top view under it, then further columns to the
// right (a left view, the development), centred inside the sheet margins.
struct ViewsBlock {
    double mainWidth = 0.0;   // every column left of the development, without gaps
    double mainHeight = 0.0;
    double topHeight = 0.0;
    double developmentWidth = 0.0;
    double gapsAcross = 0.0;  // all horizontal gaps between the columns
    double gapDown = 0.0;     // between the main view and the top view
};
struct ViewsLayout {
    double m = 1.0;
    Point2D main;
    Point2D top;
    Point2D development;
};
ViewsLayout layoutViews(double Ws, double Hs, const ViewsBlock& block);
// The same block laid out at a scale chosen by the caller.
ViewsLayout layoutViewsAt(double Ws, double Hs, const ViewsBlock& block, double m);

// One view with its drawing surfaces.
struct View {
    SmartPtr<vtapi::ISheetView> view;
    SmartPtr<vtapi::IViewGraphics> graphics;
    SmartPtr<vtapi::IViewAnnotations> annotations;
    SmartPtr<vtapi::IPlaneGeometry> geometry;
    double m = 1.0;
    Point2D origin;  // on the sheet
    // A distance of `mm` on paper, in the view's own millimetres.
    double paper(double mm) const { return mm / m; }
    // The straight lines the sizes placed in the view so far draw (view mm): each linear size's
    // extension lines and dimension line, with the room of a level or upright one's figure, each
    // radius's line and its figure's room, the thickness leader's line and marks. A point's number
    // written after them keeps off them, so that no figure of the pattern reads as crossed out or
    // struck through. A view with no host to draw in (a drawing's check lays its sheet out with no
    // document) takes the sizes placed in it only as these lines.
    std::shared_ptr<std::vector<std::pair<Point2D, Point2D>>> sizeLines;
    // Of those, the leaders' slanted lines (the thickness leader's): a point's number set out on a
    // leader of its own never runs its leader across one.
    std::shared_ptr<std::vector<std::pair<Point2D, Point2D>>> leaderLines;
};
View makeView(const DrawingContext& ctx, DrawingViewKind kind, double m, Point2D origin);
// A view at scale m with no host to draw in, taking its sizes as lines: what a drawing's check lays
// a view's numbers and letters out in before any document.
View paperView(double m);

SmartPtr<vtapi::ILineSegment> drawSegment(const View& v, Point2D a, Point2D b, int style = Contour);
SmartPtr<vtapi::ICircleShape> drawCircle(const View& v, Point2D centre, double radius);
// A circular arc from `from` to `to`; direction 0 counter-clockwise, 1 clockwise.
SmartPtr<vtapi::IArcShape> drawArc(const View& v, Point2D centre, double radius, Point2D from, Point2D to,
                                   int direction);
SmartPtr<vtapi::IEllipseShape> drawEllipse(const View& v, Point2D centre, double a, double b);
SmartPtr<vtapi::IEllipseArcShape> drawEllipseArc(const View& v, Point2D centre, double a, double b,
                                                 double start, double end, int direction);
SmartPtr<vtapi::IPointCurve> drawPointCurve(const View& v, const std::vector<Point2D>& points);
void drawAxisLine(const View& v, Point2D a, Point2D b);
// Drawn shapes chained into one contour curve in the order given, each staying drawn on its own:
// one curve for rays to cross and for lengths to run along.
SmartPtr<vtapi::IDrawingShape> drawJoinedCurve(const View& v, const std::vector<SmartPtr<vtapi::IDrawingShape>>& parts);

// Dimension options in the order the host gets them: {'A', 2}, {'D', 0} ...
struct DimOption {
    char which = 'A';
    int value = 0;
};
using DimOptions = std::vector<DimOption>;

struct LinearDimension {
    int orientation = 1;  // 1 horizontal, 2 vertical, 0 along the points
    Point2D first;
    Point2D second;
    Point2D position;  // a point the dimension line passes through
    bool diameterSign = false;
    bool valueAsText = false;  // the value text replaces the measured value
    std::wstring prefix;
    std::wstring valueText;
    std::wstring suffix;
    bool applyAfterPoints = true;     // applied once the points are set, before the texts
    bool applyBeforeOptions = false;  // one more apply after the texts
    DimOptions options;
};
void placeLinearDimension(const View& v, const LinearDimension& dim);
// A dimension with the measured value; the caller adds signs and texts.
LinearDimension linearDimension(int orientation, Point2D first, Point2D second, Point2D position,
                                DimOptions options);
// A diameter across the pipe, with the diameter sign.
LinearDimension diameterDimension(int orientation, Point2D first, Point2D second, Point2D position,
                                  DimOptions options);
// A reference dimension: the measured value followed by "*".
LinearDimension referenceDimension(int orientation, Point2D first, Point2D second, Point2D position,
                                   DimOptions options);

struct AngularDimension {
    int kind = 0;
    Point2D vertex;
    double angle1 = 0.0;
    double angle2 = 0.0;
    std::optional<std::pair<Point2D, Point2D>> rays;
    double radius = 0.0;
    bool applyBeforeOptions = false;
    std::wstring suffix;  // "*" on a reference angle, applied before the options
    DimOptions options;
};
void placeAngularDimension(const View& v, const AngularDimension& dim);
// An angle at a corner from direction `from` to `to` (degrees), its arc `radius` out and both
// rays at the corner itself; the caller sets the kind and signs where they differ.
AngularDimension cornerAngle(Point2D vertex, double from, double to, double radius, DimOptions options);

// A radius from the centre in the direction `angle` (degrees), "*" for reference.
struct RadiusDimension {
    int kind = 0;
    Point2D centre;
    double radius = 0.0;
    double angle = 0.0;
    std::wstring suffix;
    DimOptions options{{'A', 2}, {'D', 0}};
};
void placeRadiusDimension(const View& v, const RadiusDimension& dim);

// Every point where two curves meet, in the host's order; none when either curve is missing.
std::vector<Point2D> crossings(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b);

// First point where the line through p at `angle` meets the curve, if they meet.
std::optional<Point2D> crossingWithLine(const View& v, SmartPtr<vtapi::ICurve2D> curve, Point2D p, double angle);

// The group "grSquare": everything applied while it is open is the outline whose area is the mass.
SmartPtr<vtapi::INamedGroup> openDevelopmentGroup(const DrawingContext& ctx);

// The pattern's outline drawn inside "grSquare", the group closed again; the drawn shapes come
// back in the outline's order.
struct DrawnDevelopment {
    SmartPtr<vtapi::INamedGroup> group;
    std::vector<SmartPtr<vtapi::IDrawingShape>> shapes;
};
DrawnDevelopment drawDevelopmentGroup(const DrawingContext& ctx, const View& dev, const geometry::Outline& outline);

// Where the thickness leader's pieces stand from its anchor, in paper mm along the 45° line to
// the shelf's side: the shelf's start, the branch's end and the two marks. The round pipes'
// leader points into the corner past the anchor; the cones' ends at the anchor inside the pattern.
struct LeaderOffsets {
    double shelf = 10.0;
    double branch = -5.0;
    double firstMark = 7.0;
    double secondMark = 5.0;
};
inline constexpr LeaderOffsets ConeLeaderOffsets{20.0, 0.0, 17.0, 15.0};

// The sheet-thickness leader at an outer corner of the development, with its two marks; side -1
// mirrors it to point into a left-hand corner.
void drawThicknessLeader(const View& v, Point2D corner, double s, const std::wstring& material, int side = 1,
                         const LeaderOffsets& offsets = {});

// A thickness leader placed part by part: the point it touches, where its shelf starts and which
// way the shelf runs, and the two marks across its slanted line.
struct ThicknessLeaderPlace {
    Point2D tip;
    Point2D shelf;
    int direction = 1;
    struct Mark {
        Point2D at;
        double angle = 0.0;
    };
    Mark marks[2];
};
void placeThicknessLeader(const View& v, const ThicknessLeaderPlace& place, double s, const std::wstring& material);

// The development view takes its final state.
void finishDevelopmentView(const View& v);

// Roughness sign, technical requirements (framed below the title block when tables fill the
// space above it), title block with marking, material and mass of the group, then the save.
void finishDrawing(const DrawingContext& ctx, const TesmarBuilder& record, SmartPtr<vtapi::INamedGroup> group,
                   double s, bool framedRequirements);
// The same with the mass already weighed (kg, rounded for the title block).
void finishDrawingWithMass(const DrawingContext& ctx, const TesmarBuilder& record, double mass,
                           bool framedRequirements);

// The area of the development group's outline, mm².
double developmentArea(const DrawingContext& ctx, SmartPtr<vtapi::INamedGroup> group);

// What the closing steps write for the part a drawing shows: the fitting's own texts, or one
// component's (its marking, designation, name and the material its sheet is cut from).
struct PartTexts {
    std::wstring marking;
    std::wstring obozn;
    std::wstring name;
    std::wstring fileName;  // the name part of the proposed file
    bool useBQT = false;
    std::wstring material;
    std::wstring location;
    double ro = 0.0;
    // "*Размеры для справок." among the requirements: a drawing whose sizes are all exact leaves
    // the line out.
    bool referenceLine = true;
};
PartTexts partTexts(const TesmarBuilder& record);
// A component with its own material block (the tee-3 pipes).
PartTexts partTexts(const stParams_Tee_Pipe_Type3& pipe);
// A component of a fitting: its own marking, designation and name (also the proposed file's),
// the fitting's material and place.
PartTexts partTexts(const TesmarBuilder& record, const stParams_SubPart& part);

// The closing steps for the part: the mass is weighed where the title block asks for it, after
// the material is set.
void finishPartDrawing(const DrawingContext& ctx, const PartTexts& texts, const std::function<double()>& weigh,
                       bool framedRequirements);

// The mass of the development in kg as the title block shows it.
double developmentMass(const DrawingContext& ctx, SmartPtr<vtapi::INamedGroup> group, double s, double ro);

}  // namespace drawing
