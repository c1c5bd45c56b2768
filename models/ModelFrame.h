// The frame every 3D builder runs in: the part's host objects, the objects of the build in the
// order made (they become the macro element's list), sketches, sheet bodies, the macro element,
// and the steps a single part or a component part ends with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/TesmarBuilder.h"
#include "models/MacroParamsSection.h"
#include "vtapi.h"

struct PartFrame {
    vtapi::SmartPtr<vtapi::IVortanDocument> document;
    vtapi::SmartPtr<vtapi::IModelDocument> model;
    vtapi::SmartPtr<vtapi::IPart> part;
    vtapi::SmartPtr<vtapi::IPartModelFeatures> features;
    vtapi::SmartPtr<vtapi::IPartSheetMetalFeatures> sheetMetal;        // empty for revolved cones
    vtapi::SmartPtr<vtapi::IPartConstructionFeatures> construction;    // empty without axes or planes
    std::vector<vtapi::SmartPtr<vtapi::IModelObject>> objects;        // the build's, in creation order
};

// Takes the part of a part or assembly document and the feature sets asked for, in this order.
PartFrame openPart(vtapi::SmartPtr<vtapi::IVortanDocument>& document, bool sheetMetal, bool construction);

// Base plane 1 (Z = 0), 2 (through the pipe axis); base axis 72 (Y), 73 (Z, the pipe axis).
vtapi::SmartPtr<vtapi::IModelObject> baseObject(PartFrame& frame, int code);

// Keeps an object of the build for the macro element and hands it back as a model object.
vtapi::SmartPtr<vtapi::IModelObject> keep(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& object);

// A sketch on `plane`, drawn by `draw` in the sketch's own axes. With `orientAxis` the sketch's
// axis 72 is laid along it before the sketch is first applied.
using SketchDrawing = std::function<void(vtapi::IViewGraphics&)>;
vtapi::SmartPtr<vtapi::IModelSketch> makeSketch(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane,
                                                const SketchDrawing& draw,
                                                const vtapi::SmartPtr<vtapi::IModelObject>& orientAxis = {});

// Contour pieces, all contour lines (style 1). Arc direction 0 runs counter-clockwise.
void drawCircle(vtapi::IViewGraphics& view, double xc, double yc, double radius);
void drawSegment(vtapi::IViewGraphics& view, double x1, double y1, double x2, double y2);
void drawArc(vtapi::IViewGraphics& view, double xc, double yc, double x1, double y1, double x2, double y2,
             double radius, int direction);
// The whole circle but a chord of 0.001 mm centred on the polar angle `gapAngle`: the seam the
// sheet is developed from.
void drawOpenCircle(vtapi::IViewGraphics& view, double xc, double yc, double radius, double gapAngle);
// A straight face drawn in two pieces round a gap of that chord at its middle, the gap placed
// along the face by the host's plane geometry.
void drawOpenSegment(vtapi::IViewGraphics& view, const Point2D& from, const Point2D& to);
// A circle narrower than that chord cannot be opened by it (nor can one that is not a number).
bool seamFits(double radius);

// A sheet body extruded from one sketch by `depth`, the thickness grown on `thicknessSide`;
// applied once. Gap settings, where the kind has them, follow.
struct ExtrudedSheet {
    double k = 0.0;
    double depth = 0.0;
    double s = 0.0;
    int thicknessSide = 1;
    std::optional<double> bendRadius;
};
vtapi::SmartPtr<vtapi::ISheetBody> makeSheetBody(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                 const ExtrudedSheet& sheet);

// The seam opened at the angle B around the axis (none for a plain pipe), 0.001 wide; applies the
// body again.
void setSeamGap(const vtapi::SmartPtr<vtapi::ISheetBody>& body, std::optional<double> seamAngle);

// A sheet body through two sections. `gap` sets the kind's gap before the single apply.
struct SectionSheet {
    double k = 0.0;
    double s = 0.0;
    int thicknessSide = 0;
    std::optional<double> bendRadius;
    std::function<void(vtapi::ISheetBodyGap&)> gap;
};
vtapi::SmartPtr<vtapi::ISheetBody> makeSectionBody(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                   const vtapi::SmartPtr<vtapi::IModelSketch>& section,
                                                   const SectionSheet& sheet);

// The macro element grouping the frame's objects, named by the kind and bound to the command so
// the host can run the command again to edit the build. In a model reopened for editing it takes
// the place of the element edited, which is deleted only now, with the objects it was built with.
vtapi::SmartPtr<vtapi::IMacroElement> makeMacroElement(PartFrame& frame, const std::wstring& kindName, int command);

// The close of a single-part build: macro element, marking and name, material and density, the
// "PARAMS" section, apply, refresh and save.
void completeSinglePart(PartFrame& frame, const TesmarBuilder& record, const std::wstring& kindName, int command,
                        const MacroParams& params);

// The words of a model that cannot be built: "3D-модель не построена." and why (translated), with
// `detail` as it stands. A model's check before any document gives them as its refusal.
std::wstring modelNotBuiltText(const std::wstring& reason, const std::wstring& detail = {});

// Tells the user that the 3D model was not built and why (translated), with `detail` as it stands:
// the host could not do what the assembly asked of it (a part file it would not insert); the
// builder then stops.
void reportModelNotBuilt(const std::wstring& reason, const std::wstring& detail = {});

