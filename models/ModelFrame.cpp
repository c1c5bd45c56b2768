// The shared frame of the 3D builders: host objects, sketches, sheet bodies, macro element, close.
#include "models/ModelFrame.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "core/Refusal.h"
#include "core/TesmarSystemSettings.h"
#include "models/ModelOutputServices.h"

namespace {

// The seam is left open by a chord this wide, so the host can develop the closed section.
constexpr double kSeamChord = 0.001;

// Circles, segments and arcs all end here, so a step common to every drawn shape can be added in
// one place. It must come after the setters, since it applies them.
template <class Shape>
void finishShape(Shape& shape) {
    shape.ApplyChanges();
}

// An element reopened for editing goes with what it was built with only once its replacement stands
// built beside it: an edit refused or stopped before this point leaves the model as it was.
void deleteEditedElement(PartFrame& frame) {
    auto element = frame.model->GetEditedMacroElement();
    // No edited element means a fresh build, so there is nothing to remove.
    if (!element) return;
    if (auto object = element.query<vtapi::IVortanAPIObject>()) frame.model->DeleteObjects({object});
}

}  // namespace

// The sheet metal and construction interfaces are filled only on request. makeSheetBody and
// makeSectionBody go through frame.sheetMetal, and the axis and plane helpers through
// frame.construction, so a builder that calls them must pass the matching flag.
PartFrame openPart(vtapi::SmartPtr<vtapi::IVortanDocument>& document, bool sheetMetal, bool construction) {
    PartFrame frame;
    frame.document = document;
    frame.model = document.query<vtapi::IModelDocument>();
    frame.part = frame.model->GetTopPart();
    frame.features = frame.part.query<vtapi::IPartModelFeatures>();
    if (sheetMetal) frame.sheetMetal = frame.part.query<vtapi::IPartSheetMetalFeatures>();
    if (construction) frame.construction = frame.part.query<vtapi::IPartConstructionFeatures>();
    return frame;
}

vtapi::SmartPtr<vtapi::IModelObject> baseObject(PartFrame& frame, int code) {
    return frame.part->GetDefaultObject(code);
}

// The list gathered here is what makeMacroElement hands to the macro element. Nothing is filtered:
// an object kept twice is listed twice. The object is returned so that a helper can keep and
// return it in one statement.
vtapi::SmartPtr<vtapi::IModelObject> keep(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& object) {
    frame.objects.push_back(object);
    return object;
}

vtapi::SmartPtr<vtapi::IModelSketch> makeSketch(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane,
                                                const SketchDrawing& draw,
                                                const vtapi::SmartPtr<vtapi::IModelObject>& orientAxis) {
    auto sketch = frame.features->GetSketches()->AddNew();
    sketch->SetPlane(plane);
    if (orientAxis) sketch->SetAxisOrientation(72, orientAxis);
    // The plane and orientation are applied before editing opens, so the contour is drawn in the
    // sketch's final placement. The second ApplyChanges, after FinishEditing, applies the contour
    // itself.
    sketch->ApplyChanges();
    auto profile = sketch->StartEditing(false);
    auto view = profile->GetViewDirectory()->GetViews()->GetActiveView();
    auto graphics = view.query<vtapi::IViewGraphics>();
    // The callback runs here, between StartEditing and FinishEditing, and this function does not
    // hold on to it, so callers may capture their locals by reference.
    draw(*graphics);
    sketch->FinishEditing();
    sketch->ApplyChanges();
    keep(frame, sketch.query<vtapi::IModelObject>());
    return sketch;
}

void drawCircle(vtapi::IViewGraphics& view, double xc, double yc, double radius) {
    auto circle = view.GetCircles()->AddNew();
    circle->SetStyle(1);
    circle->SetXc(xc);
    circle->SetYc(yc);
    circle->SetRadius(radius);
    finishShape(*circle);
}

void drawSegment(vtapi::IViewGraphics& view, double x1, double y1, double x2, double y2) {
    auto segment = view.GetLineSegments()->AddNew();
    segment->SetStyle(1);
    segment->SetX1(x1);
    segment->SetY1(y1);
    segment->SetX2(x2);
    segment->SetY2(y2);
    finishShape(*segment);
}

// Centre, end points and radius overlap, and nothing here reconciles them: the caller must pass
// ends that lie on the circle, as drawOpenCircle does by computing them from the radius.
void drawArc(vtapi::IViewGraphics& view, double xc, double yc, double x1, double y1, double x2, double y2,
             double radius, int direction) {
    auto arc = view.GetArcs()->AddNew();
    arc->SetStyle(1);
    arc->SetXc(xc);
    arc->SetYc(yc);
    arc->SetX1(x1);
    arc->SetY1(y1);
    arc->SetX2(x2);
    arc->SetY2(y2);
    arc->SetRadius(radius);
    arc->SetDirection(direction);
    finishShape(*arc);
}

void drawOpenCircle(vtapi::IViewGraphics& view, double xc, double yc, double radius, double gapAngle) {
    // Half the chord over the radius is the sine of half the gap's angle: at radius 50 that is
    // 0.00001, or about 0.00057 degrees. The ratio must not exceed 1, or asin yields NaN; seamFits
    // tests for this beforehand.
    const double halfGap = radToDeg(std::asin(kSeamChord / 2.0 / radius));
    // The arc starts just past the gap and ends just before it. Swapping the two under the same
    // direction would draw the sliver at the gap instead of the rest of the circle.
    const double start = degToRad(gapAngle + halfGap);
    const double end = degToRad(gapAngle - halfGap);
    drawArc(view, xc, yc, xc + radius * std::cos(start), yc + radius * std::sin(start), xc + radius * std::cos(end),
            yc + radius * std::sin(end), radius, 0);
}

void drawOpenSegment(vtapi::IViewGraphics& view, const Point2D& from, const Point2D& to) {
    auto face = vortanAppl->GetPlaneGeometry()->MakeSegment(from.x, from.y, to.x, to.y);
    const double length = face->GetLength();
    // Both points start as copies of from because MovePointAlong shifts them in place along the
    // face.
    Point2D g1 = from, g2 = from;
    // The gap sits in the middle: on a face of length 10 the first piece ends at 4.9995 and the
    // second begins at 5.0005. The face has to be longer than the gap for both pieces to have
    // length.
    face->MovePointAlong(g1.x, g1.y, 1, 1, length / 2.0 - kSeamChord / 2.0);
    face->MovePointAlong(g2.x, g2.y, 1, 1, length / 2.0 + kSeamChord / 2.0);
    drawSegment(view, from.x, from.y, g1.x, g1.y);
    drawSegment(view, g2.x, g2.y, to.x, to.y);
}

// The limit is the radius at which the asin argument in drawOpenCircle reaches exactly 1: 0.0005 /
// 0.0005. Zero and negative radii are refused too.
bool seamFits(double radius) { return radius >= kSeamChord / 2.0; }

vtapi::SmartPtr<vtapi::ISheetBody> makeSheetBody(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                 const ExtrudedSheet& sheet) {
    auto body = frame.sheetMetal->GetSheetBodies()->AddNew();
    body->SetNeutralLayerMode(0);
    body->SetNeutralLayerFactor(sheet.k);
    body->SetProfile(profile.query<vtapi::IModelObject>());
    body->SetDirectionType(0);
    body->SetDepth(1, sheet.depth);
    body->SetThickness(sheet.s);
    body->SetThicknessSide(sheet.thicknessSide);
    // Without a value the setter is not called at all, while a radius of 0.0 counts as given and
    // is passed on.
    if (sheet.bendRadius) body->SetBendRadius(*sheet.bendRadius);
    body->ApplyChanges();
    keep(frame, body.query<vtapi::IModelObject>());
    return body;
}

// This expects a body that makeSheetBody has already applied and kept. It applies the body again
// with the gap but does not keep it, which would list it twice.
void setSeamGap(const vtapi::SmartPtr<vtapi::ISheetBody>& body, std::optional<double> seamAngle) {
    auto gap = body.query<vtapi::ISheetBodyGap>();
    // Position mode and angle are set together or not at all; an angle of 0.0 is a real position,
    // not a missing one.
    if (seamAngle) {
        gap->SetGapPositionMode(2);
        gap->SetGapAngle(*seamAngle);
    }
    gap->SetGapSize(kSeamChord);
    gap->SetGapFlagA(false);
    gap->SetGapFlagB(false);
    body->ApplyChanges();
}

vtapi::SmartPtr<vtapi::ISheetBody> makeSectionBody(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                   const vtapi::SmartPtr<vtapi::IModelSketch>& section,
                                                   const SectionSheet& sheet) {
    auto body = frame.sheetMetal->GetSectionSheetBodies()->AddNew();
    body->SetNeutralLayerMode(0);
    body->SetNeutralLayerFactor(sheet.k);
    body->SetProfile(profile.query<vtapi::IModelObject>());
    if (sheet.bendRadius) body->SetBendRadius(*sheet.bendRadius);
    body->SetThickness(sheet.s);
    body->SetThicknessSide(sheet.thicknessSide);
    body.query<vtapi::ISheetBodySections>()->AddSection(section);
    // The caller's gap settings go in before the body is first applied, so unlike the setSeamGap
    // route a single ApplyChanges covers both sheet and gap.
    if (sheet.gap) sheet.gap(*body.query<vtapi::ISheetBodyGap>());
    body->ApplyChanges();
    keep(frame, body.query<vtapi::IModelObject>());
    return body;
}

vtapi::SmartPtr<vtapi::IMacroElement> makeMacroElement(PartFrame& frame, const std::wstring& kindName, int command) {
    // By now the replacement's objects are already built, so the old element can go. Calling this
    // any earlier would lose it if the build stopped midway.
    deleteEditedElement(frame);
    auto macro = frame.features->GetMacroElements()->AddNew();
    macro->SetMacroFlag(1);
    macro->SetName(translate(kindName));
    macro->ApplyChanges();
    // The list is handed over as it stands, so everything that belongs to the element must be kept
    // before this call. The element has been applied once already; the ApplyChanges at the end
    // covers the objects and the binding.
    macro->SetObjects(frame.objects);
    auto binding = macro.query<vtapi::IMacroElementBinding>();
    binding->SetCommandId(command);
    // The binding records the library now running along with the command number, which ties the
    // element to the command that built it.
    binding->SetLibraryPath(vortanAppl->GetLibraryManager()->GetCurrentLibrary()->GetFileName());
    binding->SetLibraryName(vortanAppl->GetLibraryManager()->GetCurrentLibrary()->GetName());
    macro->ApplyChanges();
    return macro;
}

void completeSinglePart(PartFrame& frame, const TesmarBuilder& record, const std::wstring& kindName, int command,
                        const MacroParams& params) {
    // The element comes first because both save functions below need it to create their storage.
    auto macro = makeMacroElement(frame, kindName, command);
    frame.part->SetMarking(record.GetMarking());
    frame.part->SetName(record.GetName());
    SetMaterialAndLocationInModel(frame.document, record.UseBQT, record.Material, record.Location, record.GetRo());
    saveMacroParams(frame.part, macro, params);
    saveFittingTitle(frame.part, macro, record.GetMarking(), record.GetName());
    frame.part->ApplyChanges();
    frame.document->GetDocumentView()->Refresh(2);
    // Saving comes last, after the part's properties, material and both sections are in place. It
    // is given GetObozn(), while the part itself carries GetMarking().
    SaveFileDetail(frame.document, record.GetObozn(), record.GetName());
}

// The reason is translated here, so callers pass it untranslated; the detail is appended as it is.
// The result has two lines, or three when a detail is given.
std::wstring modelNotBuiltText(const std::wstring& reason, const std::wstring& detail) {
    std::wstring text = translate(L"3D-модель не построена.") + L"\n" + translate(reason);
    if (!detail.empty()) text += L"\n" + detail;
    return text;
}

void reportModelNotBuilt(const std::wstring& reason, const std::wstring& detail) {
    tellNotBuildable(modelNotBuiltText(reason, detail));
}

