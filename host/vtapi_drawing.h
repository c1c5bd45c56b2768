// Drawing documents: sheets, title block, notes, texts, views, drawn shapes, groups and annotations.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct IDraftDocument : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000001");
    virtual SmartPtr<ISheetPageCollection> GetSheets() = 0;
    virtual SmartPtr<IViewDirectory> GetViewDirectory() = 0;
    // Named groups belong to the document, not to a view.
    virtual SmartPtr<INamedGroupCollection> GetGroups() = 0;
    virtual SmartPtr<IPropertyCollection> GetProperties() = 0;
    virtual SmartPtr<IProcess2D> CreateProcess2D(int kind) = 0;
};

struct ISheetPageCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000002");
    virtual SmartPtr<ISheetPage> GetItem(int index) = 0;
};

struct ISheetPage : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000003");
    virtual SmartPtr<ISheetFormat> GetFormat() = 0;
    virtual SmartPtr<ITitleBlock> GetTitleBlock() = 0;
    // Takes the format set on GetFormat() into effect.
    virtual void ApplyChanges() = 0;
};

struct ISheetFormat : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000004");
    // A0-A5; a sheet given a height or a width becomes user size instead.
    virtual void SetFormat(vtDocumentFormatEnum format) = 0;
    virtual void SetMultiplicity(int multiplicity) = 0;
    virtual void SetVerticalOrientation(bool vertical) = 0;
    virtual void SetHeight(double mm) = 0;
    virtual void SetWidth(double mm) = 0;
};

struct ITitleBlock : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000005");
    virtual SmartPtr<ITextBody> GetCellText(int cell) = 0;
    virtual void ApplyChanges() = 0;
};

struct IDrawingNotes : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000006");
    virtual SmartPtr<IRoughnessNote> GetRoughnessNote() = 0;
    virtual SmartPtr<ITechRequirements> GetTechRequirements() = 0;
};

struct IRoughnessNote : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000007");
    virtual void SetOptionA(int value) = 0;
    virtual void SetOptionB(int value) = 0;
    virtual void SetOptionC(int value) = 0;
    virtual void SetText(const std::wstring& text) = 0;
    virtual void ApplyChanges() = 0;
};

struct ITechRequirements : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000008");
    // 1: the host places the block; 0: it stands in the frame given by SetFrame.
    virtual void SetAutoPlacement(int automatic) = 0;
    virtual void SetFrame(double x1, double y1, double x2, double y2) = 0;
    // The same frame as the list x1, y1, x2, y2.
    virtual void SetFrame(const std::vector<double>& frame) = 0;
    virtual SmartPtr<ITextBody> GetText() = 0;
    virtual void ApplyChanges() = 0;
};

struct ITextBody : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000009");
    // Replaces the whole text by one row.
    virtual void SetString(const std::wstring& text) = 0;
    virtual SmartPtr<ITextRow> AddLine() = 0;
};

struct ITextRow : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000010");
    virtual void SetOptionA(int value) = 0;
    virtual void SetOptionB(int value) = 0;
    virtual void SetString(const std::wstring& text) = 0;
    virtual SmartPtr<ITextPiece> AddItem() = 0;
};

struct ITextPiece : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000011");
    virtual void SetString(const std::wstring& text) = 0;
    virtual void ApplyChanges() = 0;
};

struct ITextPieceFont : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000012");
    // Character height, mm.
    virtual void SetHeight(double mm) = 0;
};

struct IViewDirectory : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000013");
    virtual SmartPtr<IViewCollection> GetViews() = 0;
};

struct IViewCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000014");
    virtual SmartPtr<ISheetView> AddNew(int kind) = 0;
    // The one full-size view of a fragment or a sketch.
    virtual SmartPtr<ISheetView> GetActiveView() = 0;
};

struct ISheetView : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000015");
    virtual void SetName(const std::wstring& name) = 0;
    // Paper millimetres per model millimetre.
    virtual void SetScale(double scale) = 0;
    // Where the view's point (0, 0) stands on the sheet, sheet mm.
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    virtual void ApplyChanges() = 0;
};

struct IViewState : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000016");
    virtual void SetState(int state) = 0;
};

struct IViewGraphics : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000017");
    virtual SmartPtr<ILineSegmentCollection> GetLineSegments() = 0;
    virtual SmartPtr<IArcCollection> GetArcs() = 0;
    virtual SmartPtr<ICircleCollection> GetCircles() = 0;
    virtual SmartPtr<IEllipseCollection> GetEllipses() = 0;
    virtual SmartPtr<IEllipseArcCollection> GetEllipseArcs() = 0;
    virtual SmartPtr<IPointCurveCollection> GetPointCurves() = 0;
    virtual SmartPtr<IJoinedCurveCollection> GetJoinedCurves() = 0;
    virtual SmartPtr<IPointCollection> GetPoints() = 0;
    virtual SmartPtr<IViewLabelCollection> GetLabels() = 0;
};

struct IDrawingShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000018");
    // 1 contour (and points), 2 thin, 3 and 4 rays and hidden lines of cones, 8 bend line.
    virtual void SetStyle(int style) = 0;
    // The shape appears with exactly the values set; inside an open named group it joins it.
    virtual void ApplyChanges() = 0;
    // The exact curve in view coordinates, running from the shape's first point to its last.
    virtual SmartPtr<ICurve2D> GetCurve2D() = 0;
};

struct ILineSegmentCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000019");
    virtual SmartPtr<ILineSegment> AddNew() = 0;
};

struct ILineSegment : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000020");
    virtual void SetX1(double x) = 0;
    virtual void SetY1(double y) = 0;
    virtual void SetX2(double x) = 0;
    virtual void SetY2(double y) = 0;
};

struct ICircleCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000021");
    virtual SmartPtr<ICircleShape> AddNew() = 0;
};

struct ICircleShape : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000022");
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetRadius(double r) = 0;
};

struct IArcCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000023");
    virtual SmartPtr<IArcShape> AddNew() = 0;
};

struct IArcShape : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000024");
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetX1(double x) = 0;
    virtual void SetY1(double y) = 0;
    virtual void SetX2(double x) = 0;
    virtual void SetY2(double y) = 0;
    virtual void SetRadius(double r) = 0;
    // 0 counter-clockwise from the first end to the second, 1 clockwise (y up).
    virtual void SetDirection(int direction) = 0;
    // The ends given as polar angles from the centre, degrees, in place of the end points.
    virtual void SetAngle1(double degrees) = 0;
    virtual void SetAngle2(double degrees) = 0;
};

struct IEllipseCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000025");
    virtual SmartPtr<IEllipseShape> AddNew() = 0;
};

struct IEllipseShape : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000026");
    // Turn of the first semi-axis from +x, degrees.
    virtual void SetAngle(double degrees) = 0;
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetSemiAxisA(double a) = 0;
    virtual void SetSemiAxisB(double b) = 0;
};

struct IEllipseArcCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000027");
    virtual SmartPtr<IEllipseArcShape> AddNew() = 0;
};

struct IEllipseArcShape : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000028");
    virtual void SetAngle(double degrees) = 0;
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetSemiAxisA(double a) = 0;
    virtual void SetSemiAxisB(double b) = 0;
    // The ends as polar angles from the centre, degrees.
    virtual void SetStartParameter(double degrees) = 0;
    virtual void SetEndParameter(double degrees) = 0;
    // 1 counter-clockwise, 0 clockwise: the opposite sense of a circular arc.
    virtual void SetDirection(int direction) = 0;
};

struct IPointCurveCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000029");
    virtual SmartPtr<IPointCurve> AddNew() = 0;
};

struct IPointCurve : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000030");
    virtual void SetClosed(int closed) = 0;
    // The flat list x0, y0, x1, y1, ...: the curve passes through them in this order.
    virtual void SetPoints(int mode, const std::vector<double>& xy) = 0;
};

struct IJoinedCurveCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000031");
    // The new joined curve; its parts are added through IJoinedCurveParts.
    virtual SmartPtr<IDrawingShape> AddNew() = 0;
};

struct IJoinedCurveParts : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000032");
    // Appends a drawn shape to the chain; the shape stays drawn on its own.
    virtual void AddPart(const SmartPtr<ICurveObject>& part, int mode) = 0;
};

struct IPointCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000033");
    virtual SmartPtr<IPointShape> AddNew() = 0;
};

struct IPointShape : virtual IDrawingShape {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000034");
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
};

struct IViewLabelCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000035");
    virtual SmartPtr<IViewLabel> AddNew() = 0;
};

struct IViewLabel : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000036");
    virtual void SetOption(int value) = 0;
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    virtual void ApplyChanges() = 0;
};

struct INamedGroupCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000037");
    virtual SmartPtr<INamedGroup> AddNew(int kind, const std::wstring& name) = 0;
};

struct INamedGroup : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000038");
    // Every object applied in the document between Open and Close becomes a member.
    virtual void Open() = 0;
    virtual void Close() = 0;
};

struct IViewAnnotations : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000039");
    virtual SmartPtr<ILineDimensionCollection> GetLineDimensions() = 0;
    virtual SmartPtr<IAngularDimensionCollection> GetAngularDimensions() = 0;
    virtual SmartPtr<IRadiusDimensionCollection> GetRadiusDimensions() = 0;
    virtual SmartPtr<IDiameterDimensionCollection> GetDiameterDimensions() = 0;
    virtual SmartPtr<IAxisLineCollection> GetAxisLines() = 0;
    virtual SmartPtr<ILeaderCollection> GetLeaders() = 0;
    virtual SmartPtr<IMarkCollection> GetMarks() = 0;
    virtual SmartPtr<ITableCollection> GetTables() = 0;
};

struct ILineDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000040");
    virtual SmartPtr<ILineDimension> AddNew() = 0;
};

struct ILineDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000041");
    // 1 horizontal, 2 vertical, 0 along the measured points.
    virtual void SetOrientation(int orientation) = 0;
    virtual void SetX1(double x) = 0;
    virtual void SetY1(double y) = 0;
    virtual void SetX2(double x) = 0;
    virtual void SetY2(double y) = 0;
    // A point the dimension line passes through.
    virtual void SetX3(double x) = 0;
    virtual void SetY3(double y) = 0;
    // The values just set, also before ApplyChanges.
    virtual double GetX1() = 0;
    virtual double GetY1() = 0;
    virtual double GetX2() = 0;
    virtual double GetY2() = 0;
    virtual void ApplyChanges() = 0;
};

struct IAngularDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000042");
    virtual SmartPtr<IAngularDimension> AddNew(int kind) = 0;
};

struct IAngularDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000043");
    // 0 below 90 degrees, 1 between 90 and 180, 2 above 180.
    virtual void SetKind(int kind) = 0;
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetAngle1(double degrees) = 0;
    virtual void SetAngle2(double degrees) = 0;
    virtual void SetOption(int value) = 0;
    virtual void SetRadius(double r) = 0;
    virtual void SetX1(double x) = 0;
    virtual void SetY1(double y) = 0;
    virtual void SetX2(double x) = 0;
    virtual void SetY2(double y) = 0;
    virtual void ApplyChanges() = 0;
};

struct IRadiusDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000044");
    virtual SmartPtr<IRadiusDimension> AddNew() = 0;
};

struct IRadiusDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000045");
    virtual void SetKind(int kind) = 0;
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetRadius(double r) = 0;
    // Direction of the dimension line from the centre, degrees.
    virtual void SetAngle(double degrees) = 0;
    virtual void SetTextPoint(double value) = 0;
    virtual void SetTextLength(double value) = 0;
    virtual void ApplyChanges() = 0;
};

struct IDiameterDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000046");
    virtual SmartPtr<IDiameterDimension> AddNew() = 0;
};

struct IDiameterDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000047");
    virtual void SetXc(double x) = 0;
    virtual void SetYc(double y) = 0;
    virtual void SetRadius(double r) = 0;
    virtual void SetAngle(double degrees) = 0;
    virtual void ApplyChanges() = 0;
};

struct IDimensionText : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000048");
    // 1: the diameter sign before the value.
    virtual void SetSign(int sign) = 0;
    // 0: the value text replaces the measured value.
    virtual void SetAutoValue(int automatic) = 0;
    virtual SmartPtr<ITextBody> GetPrefix() = 0;
    virtual SmartPtr<ITextBody> GetValueText() = 0;
    virtual SmartPtr<ITextBody> GetSuffix() = 0;
};

struct IDimensionParams : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000049");
    virtual void SetOptionA(int value) = 0;
    virtual void SetOptionB(int value) = 0;
    virtual void SetOptionC(int value) = 0;
    virtual void SetOptionD(int value) = 0;
    virtual void SetShelfDirection(int direction) = 0;
    virtual void SetShelfPoint(double angle) = 0;
    virtual void SetShelfLength(double length) = 0;
};

struct IAxisLineCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000050");
    virtual SmartPtr<IAxisLine> AddNew() = 0;
};

struct IAxisLine : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000051");
    virtual void SetX1(double x) = 0;
    virtual void SetY1(double y) = 0;
    virtual void SetX2(double x) = 0;
    virtual void SetY2(double y) = 0;
    virtual void ApplyChanges() = 0;
};

struct ILeaderCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000052");
    virtual SmartPtr<ILeaderShape> AddNew(int kind) = 0;
};

struct ILeaderShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000053");
    // 1 thickness leader, 2 bend-line, table-point or axis-arrow leader.
    virtual void SetVariant(int variant) = 0;
    virtual void ApplyChanges() = 0;
};

struct ILeaderText : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000054");
    // Shelf to the right (1), to the left (-1) or none (0).
    virtual void SetShelfDirection(int direction) = 0;
    virtual SmartPtr<ITextBody> GetText() = 0;
};

struct ILeaderBranches : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000055");
    // Where the shelf starts.
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    // One branch from the shelf to the arrow at (x, y).
    virtual void AddBranch(int mode, double x, double y) = 0;
};

struct IMarkCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000056");
    virtual SmartPtr<IPlacedMark> AddNew() = 0;
};

struct IMarkKind : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000057");
    // 2: the sheet thickness mark.
    virtual void SetKind(int kind) = 0;
};

struct IPlacedMark : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000058");
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    virtual void SetAngle(double degrees) = 0;
    virtual void ApplyChanges() = 0;
};

struct ITableCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000059");
    // Row height and column width in sheet mm; every cell (row, column) exists, and column 0
    // even when no column is asked for.
    virtual SmartPtr<ITableShape> AddNew(int rows, int columns, int mode, double rowHeight,
                                         double columnWidth) = 0;
};

struct ITableShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000060");
    // Top-left corner, view coordinates.
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    virtual void ApplyChanges() = 0;
};

struct ITableGrid : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000061");
    virtual SmartPtr<IGridCell> GetCell(int row, int column) = 0;
    // The cell's whole text in one call: what SetString on the ITextBody of GetCell(row,
    // column)->GetContent() writes. A coordinate table writes some three thousand cells.
    virtual void SetCellText(int row, int column, const std::wstring& text) = 0;
};

struct IGridCell : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000062");
    // The cell's text, reached by querying ITextBody.
    virtual SmartPtr<IVortanAPIObject> GetContent() = 0;
};

struct IPropertyCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000063");
    virtual int GetCount() = 0;
    virtual SmartPtr<IDocumentProperty> GetItem(int index) = 0;
};

struct IDocumentProperty : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000064");
    // 5 name, 9 material, 10 density (kg/m3).
    virtual int GetId() = 0;
};

struct IPropertyOwner : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000065");
    virtual void SetPropertyValue(const SmartPtr<IDocumentProperty>& property, const PropertyValue& value,
                                  bool apply) = 0;
    // The storage section attached to a property; may be empty.
    virtual SmartPtr<IStorageSection> GetPropertyStorage(const SmartPtr<IDocumentProperty>& property,
                                                         bool create, bool& created) = 0;
    virtual SmartPtr<IStorageManager> GetStorageManager(bool create) = 0;
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_DRAWING_INTERFACES(X) \
    X(IDraftDocument) \
    X(ISheetPageCollection) \
    X(ISheetPage) \
    X(ISheetFormat) \
    X(ITitleBlock) \
    X(IDrawingNotes) \
    X(IRoughnessNote) \
    X(ITechRequirements) \
    X(ITextBody) \
    X(ITextRow) \
    X(ITextPiece) \
    X(ITextPieceFont) \
    X(IViewDirectory) \
    X(IViewCollection) \
    X(ISheetView) \
    X(IViewState) \
    X(IViewGraphics) \
    X(IDrawingShape) \
    X(ILineSegmentCollection) \
    X(ILineSegment) \
    X(ICircleCollection) \
    X(ICircleShape) \
    X(IArcCollection) \
    X(IArcShape) \
    X(IEllipseCollection) \
    X(IEllipseShape) \
    X(IEllipseArcCollection) \
    X(IEllipseArcShape) \
    X(IPointCurveCollection) \
    X(IPointCurve) \
    X(IJoinedCurveCollection) \
    X(IJoinedCurveParts) \
    X(IPointCollection) \
    X(IPointShape) \
    X(IViewLabelCollection) \
    X(IViewLabel) \
    X(INamedGroupCollection) \
    X(INamedGroup) \
    X(IViewAnnotations) \
    X(ILineDimensionCollection) \
    X(ILineDimension) \
    X(IAngularDimensionCollection) \
    X(IAngularDimension) \
    X(IRadiusDimensionCollection) \
    X(IRadiusDimension) \
    X(IDiameterDimensionCollection) \
    X(IDiameterDimension) \
    X(IDimensionText) \
    X(IDimensionParams) \
    X(IAxisLineCollection) \
    X(IAxisLine) \
    X(ILeaderCollection) \
    X(ILeaderShape) \
    X(ILeaderText) \
    X(ILeaderBranches) \
    X(IMarkCollection) \
    X(IMarkKind) \
    X(IPlacedMark) \
    X(ITableCollection) \
    X(ITableShape) \
    X(ITableGrid) \
    X(IGridCell) \
    X(IPropertyCollection) \
    X(IDocumentProperty) \
    X(IPropertyOwner)
