// 3D parts and assemblies: features, sketches, sheet bodies, construction geometry, macro elements,
// variables, storage, components and mates.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct IModelDocument : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000001");
};

struct IModelObject : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000002");
};

struct IPart : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000003");
};

struct IPartModelFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000004");
};

struct IPartSheetMetalFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000005");
};

struct IPartConstructionFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000006");
};

struct IPartSurfaceFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000007");
};

struct IModelCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000008");
};

struct ISketchCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000009");
};

struct IModelSketch : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000010");
};

struct ISheetBodyCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000011");
};

struct ISectionSheetBodyCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000012");
};

struct ISheetBody : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000013");
};

struct ISheetBodySections : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000014");
};

struct ISheetBodyGap : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000015");
};

struct IConstructionPointCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000016");
};

struct IConstructionPoint : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000017");
};

struct IAxisCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000018");
};

struct IAxisThroughPoints : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000019");
};

struct IPlaneCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000020");
};

struct IPlane3D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000021");
};

struct IPlaneAtDistance : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000022");
};

struct IPlaneAtAngle : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000023");
};

struct ICutBySurfaceCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000024");
};

struct ICutBySurface : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000025");
};

struct IRevolutionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000026");
};

struct IRevolutionFeature : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000027");
};

struct IExtrudedSurfaceCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000028");
};

struct IExtrusionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000029");
};

struct IExtrusionFeature : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000030");
};

struct IMacroElementCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000031");
};

struct IMacroElement : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000032");
};

struct IMacroElementBinding : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000033");
};

struct IPartVariables : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000034");
};

struct IPartVariable : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000035");
};

struct IMarkedObject : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000036");
};

struct IMarking : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000037");
};

struct IStorageManager : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000038");
};

struct IObjectStorage : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000039");
};

struct IStorageSection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000040");
};

struct IComponentCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000001");
};

struct IComponentPlacement : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000002");
};

struct IConjunctivePointCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000003");
};

struct IConjunctivePoint : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000004");
};

struct IConjunctiveAxisDefinition : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000005");
};

struct IAxisRotationParameters : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000006");
};

struct IMateCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000007");
};

struct IAssemblyMate : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000008");
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_MODEL_INTERFACES(X) \
    X(IModelDocument) \
    X(IModelObject) \
    X(IPart) \
    X(IPartModelFeatures) \
    X(IPartSheetMetalFeatures) \
    X(IPartConstructionFeatures) \
    X(IPartSurfaceFeatures) \
    X(IModelCollection) \
    X(ISketchCollection) \
    X(IModelSketch) \
    X(ISheetBodyCollection) \
    X(ISectionSheetBodyCollection) \
    X(ISheetBody) \
    X(ISheetBodySections) \
    X(ISheetBodyGap) \
    X(IConstructionPointCollection) \
    X(IConstructionPoint) \
    X(IAxisCollection) \
    X(IAxisThroughPoints) \
    X(IPlaneCollection) \
    X(IPlane3D) \
    X(IPlaneAtDistance) \
    X(IPlaneAtAngle) \
    X(ICutBySurfaceCollection) \
    X(ICutBySurface) \
    X(IRevolutionCollection) \
    X(IRevolutionFeature) \
    X(IExtrudedSurfaceCollection) \
    X(IExtrusionCollection) \
    X(IExtrusionFeature) \
    X(IMacroElementCollection) \
    X(IMacroElement) \
    X(IMacroElementBinding) \
    X(IPartVariables) \
    X(IPartVariable) \
    X(IMarkedObject) \
    X(IMarking) \
    X(IStorageManager) \
    X(IObjectStorage) \
    X(IStorageSection) \
    X(IComponentCollection) \
    X(IComponentPlacement) \
    X(IConjunctivePointCollection) \
    X(IConjunctivePoint) \
    X(IConjunctiveAxisDefinition) \
    X(IAxisRotationParameters) \
    X(IMateCollection) \
    X(IAssemblyMate)
