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
};

struct ISheetPageCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000002");
};

struct ISheetPage : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000003");
};

struct ISheetFormat : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000004");
};

struct ITitleBlock : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000005");
};

struct IDrawingNotes : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000006");
};

struct IRoughnessNote : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000007");
};

struct ITechRequirements : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000008");
};

struct ITextBody : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000009");
};

struct ITextRow : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000010");
};

struct ITextPiece : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000011");
};

struct ITextPieceFont : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000012");
};

struct IViewDirectory : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000013");
};

struct IViewCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000014");
};

struct ISheetView : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000015");
};

struct IViewState : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000016");
};

struct IViewGraphics : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000017");
};

struct IDrawingShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000018");
};

struct ILineSegmentCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000019");
};

struct ILineSegment : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000020");
};

struct ICircleCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000021");
};

struct ICircleShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000022");
};

struct IArcCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000023");
};

struct IArcShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000024");
};

struct IEllipseCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000025");
};

struct IEllipseShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000026");
};

struct IEllipseArcCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000027");
};

struct IEllipseArcShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000028");
};

struct IPointCurveCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000029");
};

struct IPointCurve : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000030");
};

struct IJoinedCurveCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000031");
};

struct IJoinedCurveParts : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000032");
};

struct IPointCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000033");
};

struct IPointShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000034");
};

struct IViewLabelCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000035");
};

struct IViewLabel : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000036");
};

struct INamedGroupCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000037");
};

struct INamedGroup : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000038");
};

struct IViewAnnotations : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000039");
};

struct ILineDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000040");
};

struct ILineDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000041");
};

struct IAngularDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000042");
};

struct IAngularDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000043");
};

struct IRadiusDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000044");
};

struct IRadiusDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000045");
};

struct IDiameterDimensionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000046");
};

struct IDiameterDimension : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000047");
};

struct IDimensionText : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000048");
};

struct IDimensionParams : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000049");
};

struct IAxisLineCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000050");
};

struct IAxisLine : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000051");
};

struct ILeaderCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000052");
};

struct ILeaderShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000053");
};

struct ILeaderText : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000054");
};

struct ILeaderBranches : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000055");
};

struct IMarkCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000056");
};

struct IMarkKind : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000057");
};

struct IPlacedMark : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000058");
};

struct ITableCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000059");
};

struct ITableShape : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000060");
};

struct ITableGrid : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000061");
};

struct IGridCell : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000062");
};

struct IPropertyCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000063");
};

struct IDocumentProperty : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000064");
};

struct IPropertyOwner : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f006-0000-4000-8000-000000000065");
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
