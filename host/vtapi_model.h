// 3D parts and assemblies: features, sketches, sheet bodies, construction geometry, macro elements,
// variables, storage, components and mates.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

using ModelObjectList = std::vector<SmartPtr<IModelObject>>;

// A part (4) or assembly (5) document.
struct IModelDocument : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000001");

    // True when the command was started to edit one of the library's macro elements.
    virtual bool IsEditingMacroElement() = 0;
    // May be empty: no macro element is being edited.
    virtual SmartPtr<IModelObject> GetEditedMacroElement() = 0;
    // Removes the objects themselves; what they grouped stays in the model.
    virtual bool DeleteObjects(const std::vector<SmartPtr<IVortanAPIObject>>& objects) = 0;
    // The part of a part document, the top part of an assembly.
    virtual SmartPtr<IPart> GetTopPart() = 0;
    virtual SmartPtr<IProcess3D> CreateProcess3D(int kind) = 0;
    virtual SmartPtr<IPropertyCollection> GetProperties() = 0;
    virtual SmartPtr<IMateCollection> GetMates() = 0;
    virtual bool RebuildModel() = 0;
};

// Every 3D object: part, component, feature, construction object, macro element, mate.
// An object takes part in the model from its first ApplyChanges on.
struct IModelObject : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000002");

    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring GetName() = 0;
    virtual void SetHidden(bool hidden) = 0;
    virtual bool ApplyChanges() = 0;
};

// A part: the top part of a document or a component inserted into an assembly.
struct IPart : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000003");

    // Base planes 1 (Z = 0), 2 (contains the Z axis), 3; base axes 72 (Y) and 73 (Z).
    virtual SmartPtr<IModelObject> GetDefaultObject(int code) = 0;
    virtual void SetMarking(const std::wstring& marking) = 0;
    virtual SmartPtr<IPartVariable> AddVariable(const std::wstring& name, const std::wstring& note, double value) = 0;
    // The file a component was inserted from; empty for a top part.
    virtual std::wstring GetFileName() = 0;
    virtual SmartPtr<IComponentCollection> GetComponents() = 0;
    virtual SmartPtr<IComponentPlacement> GetPlacement() = 0;
    virtual void ApplyPlacement(bool apply) = 0;
    virtual void SetFixed(bool fixed) = 0;
};

struct IPartModelFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000004");

    virtual SmartPtr<ISketchCollection> GetSketches() = 0;
    virtual SmartPtr<IConstructionPointCollection> GetConstructionPoints() = 0;
    virtual SmartPtr<ICutBySurfaceCollection> GetSurfaceCuts() = 0;
    virtual SmartPtr<IRevolutionCollection> GetRevolutions() = 0;
    virtual SmartPtr<IExtrusionCollection> GetExtrusions() = 0;
    virtual SmartPtr<IMacroElementCollection> GetMacroElements() = 0;
};

struct IPartSheetMetalFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000005");

    // Bodies from one sketch by a depth.
    virtual SmartPtr<ISheetBodyCollection> GetSheetBodies() = 0;
    // Bodies through two sections.
    virtual SmartPtr<ISectionSheetBodyCollection> GetSectionSheetBodies() = 0;
};

struct IPartConstructionFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000006");

    virtual SmartPtr<IAxisCollection> GetAxes() = 0;
    virtual SmartPtr<IPlaneCollection> GetPlanes() = 0;
    virtual SmartPtr<IConjunctivePointCollection> GetConjunctivePoints() = 0;
};

struct IPartSurfaceFeatures : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000007");

    virtual SmartPtr<IExtrudedSurfaceCollection> GetExtrudedSurfaces() = 0;
};

// The objects of a collection in the order they were applied.
struct IModelCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000008");

    virtual int GetCount() = 0;
    // Empty outside 0 .. GetCount() - 1.
    virtual SmartPtr<IModelObject> GetItem(int index) = 0;
};

struct ISketchCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000009");

    virtual SmartPtr<IModelSketch> AddNew() = 0;
};

struct IModelSketch : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000010");

    virtual void SetPlane(const SmartPtr<IModelObject>& plane) = 0;
    // The sketch's axis `axisCode` runs along `axis`.
    virtual void SetAxisOrientation(int axisCode, const SmartPtr<IModelObject>& axis) = 0;
    // The sketch's 2D document, drawn in sketch coordinates (the part's X and Y on base plane 1).
    virtual SmartPtr<IDraftDocument> StartEditing(bool flag) = 0;
    virtual void FinishEditing() = 0;
};

struct ISheetBodyCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000011");

    virtual SmartPtr<ISheetBody> AddNew() = 0;
};

struct ISectionSheetBodyCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000012");

    virtual SmartPtr<ISheetBody> AddNew() = 0;
};

// A sheet-metal body; queried for ISheetBodySections and ISheetBodyGap.
struct ISheetBody : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000013");

    virtual void SetNeutralLayerMode(int mode) = 0;
    virtual void SetNeutralLayerFactor(double k) = 0;
    virtual void SetProfile(const SmartPtr<IModelObject>& sketch) = 0;
    virtual void SetDirectionType(int type) = 0;
    virtual void SetDepth(int direction, double depth) = 0;
    virtual void SetExtentToObject(int direction, int kind, const SmartPtr<IModelObject>& object, double offset) = 0;
    virtual void SetBendRadius(double radius) = 0;
    virtual void SetThickness(double thickness) = 0;
    virtual void SetThicknessSide(int side) = 0;
};

struct ISheetBodySections : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000014");

    virtual void AddSection(const SmartPtr<IModelSketch>& sketch) = 0;
};

struct ISheetBodyGap : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000015");

    virtual void SetGapPositionMode(int mode) = 0;
    virtual void SetGapAngle(double degrees) = 0;
    virtual void SetGapPositionOffsets(double first, double second) = 0;
    virtual void SetGapSize(double size) = 0;
    virtual void SetGapFlagA(bool flag) = 0;
    virtual void SetGapFlagB(bool flag) = 0;
};

struct IConstructionPointCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000016");

    virtual SmartPtr<IConstructionPoint> AddNew() = 0;
};

struct IConstructionPoint : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000017");

    virtual void SetDefinitionMode(int mode) = 0;
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    virtual void SetZ(double z) = 0;
};

struct IAxisCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000018");

    // Type 10: an axis through two points, queried as IAxisThroughPoints.
    virtual SmartPtr<IModelObject> AddNew(int type) = 0;
};

struct IAxisThroughPoints : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000019");

    // The axis runs from the first point to the second.
    virtual void SetFirstPoint(const SmartPtr<IModelObject>& point) = 0;
    virtual void SetSecondPoint(const SmartPtr<IModelObject>& point) = 0;
};

struct IPlaneCollection : virtual IModelCollection {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000020");

    // Type 14: at a distance (IPlaneAtDistance); 15: at an angle (IPlaneAtAngle).
    virtual SmartPtr<IPlane3D> AddNew(int type) = 0;
};

struct IPlane3D : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000021");

    virtual void SetPlaneFlag(bool flag) = 0;
};

struct IPlaneAtDistance : virtual IPlane3D {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000022");

    virtual void SetBasePlane(const SmartPtr<IModelObject>& plane) = 0;
    // 1: on the side of the base plane's normal; 0: the other side.
    virtual void SetDirection(int direction) = 0;
    virtual void SetDistance(double distance) = 0;
};

struct IPlaneAtAngle : virtual IPlane3D {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000023");

    virtual void SetBasePlane(const SmartPtr<IModelObject>& plane) = 0;
    virtual void SetAxis(const SmartPtr<IModelObject>& axis) = 0;
    virtual void SetAngle(double degrees) = 0;
    // 1: turned right-handed about the axis direction; 0: the opposite.
    virtual void SetDirection(int direction) = 0;
};

struct ICutBySurfaceCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000024");

    virtual SmartPtr<ICutBySurface> AddNew() = 0;
};

struct ICutBySurface : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000025");

    virtual void SetCuttingObject(const SmartPtr<IModelObject>& surface) = 0;
    // 0: removes the material on the side of the surface's normal; 1: the other side.
    virtual void SetCutSide(int side) = 0;
    virtual void SetCutFlag(int flag) = 0;
};

struct IRevolutionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000026");

    // Type 28: a solid revolved from a closed profile.
    virtual SmartPtr<IRevolutionFeature> AddNew(int type) = 0;
};

struct IRevolutionFeature : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000027");

    virtual void SetExtentType(int direction, int type) = 0;
    virtual void SetProfile(const SmartPtr<IModelObject>& sketch) = 0;
    virtual void SetAxis(const SmartPtr<IModelObject>& axis) = 0;
    virtual void SetAngle(int direction, double degrees) = 0;
};

struct IExtrudedSurfaceCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000028");

    // Type 60: an extruded surface.
    virtual SmartPtr<IExtrusionFeature> AddNew(int type) = 0;
};

struct IExtrusionCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000029");

    // Type 26: an extrusion that removes material.
    virtual SmartPtr<IExtrusionFeature> AddNew(int type) = 0;
};

struct IExtrusionFeature : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000030");

    virtual void SetProfiles(const ModelObjectList& sketches) = 0;
    virtual void SetExtentType(int direction, int type) = 0;
    virtual void SetDirectionType(int type) = 0;
    virtual void SetDepth(int direction, double depth) = 0;
};

struct IMacroElementCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000031");

    virtual SmartPtr<IMacroElement> AddNew() = 0;
};

// Groups the objects of one build so the command can be run again to edit them;
// queried for IMacroElementBinding.
struct IMacroElement : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000032");

    virtual void SetMacroFlag(int flag) = 0;
    virtual void SetObjects(const ModelObjectList& objects) = 0;
    // The objects in the order SetObjects gave them.
    virtual std::vector<SmartPtr<IVortanAPIObject>> GetObjects() = 0;
};

struct IMacroElementBinding : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000033");

    // The command the host runs to edit the element.
    virtual void SetCommandId(int command) = 0;
    virtual void SetLibraryPath(const std::wstring& path) = 0;
    virtual void SetLibraryName(const std::wstring& name) = 0;
};

struct IPartVariables : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000034");

    // Empty when the part has no variable of that name.
    virtual SmartPtr<IPartVariable> GetVariable(int kind, bool flag, const std::wstring& name) = 0;
};

struct IPartVariable : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000035");

    virtual void SetVariableFlag(bool flag) = 0;
    virtual double GetValue() = 0;
};

struct IMarkedObject : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000036");

    // May be empty.
    virtual SmartPtr<IMarking> GetMarking() = 0;
    virtual std::wstring GetMarkingText(int index, bool full) = 0;
};

struct IMarking : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000037");

    virtual std::wstring GetText(int index, bool full) = 0;
};

// Storages attached to objects of a part (a macro element's parameters).
struct IStorageManager : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000038");

    virtual SmartPtr<IObjectStorage> CreateObjectStorage(const SmartPtr<IVortanAPIObject>& owner) = 0;
    // May be empty: the object has no storage.
    virtual SmartPtr<IObjectStorage> GetObjectStorage(const SmartPtr<IVortanAPIObject>& owner) = 0;
};

struct IObjectStorage : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000039");

    // A section of that name, made anew when it exists already.
    virtual SmartPtr<IStorageSection> CreateSection(const std::wstring& name) = 0;
    // May be empty: no section of that name.
    virtual SmartPtr<IStorageSection> GetSection(const std::wstring& name) = 0;
};

// Typed values under keys, in the order they were added.
struct IStorageSection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f008-0000-4000-8000-000000000040");

    // `count` is the host's code, not a limit on the values written.
    virtual bool BeginWrite(const std::wstring& group, int count) = 0;
    virtual bool BeginRead() = 0;
    // Appends; answers the new value's index.
    virtual int AddValue(const std::wstring& group, const StorageValue& value, const std::wstring& key) = 0;
    // The index of the key with its value copied into `value`; -1 and `value` untouched when absent.
    virtual int FindValue(const std::wstring& key, StorageValue& value) = 0;
    // False when `index` holds no value.
    virtual bool ReplaceValue(const std::wstring& group, int index, const StorageValue& value, const std::wstring& key) = 0;
};

struct IComponentCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000001");

    // A component made from a saved part file, with that part's named points and planes.
    virtual SmartPtr<IPart> InsertPartFile(const std::wstring& path, bool flagA, bool flagB) = 0;
};

// A component's pose in the assembly, in mm and degrees.
struct IComponentPlacement : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000002");

    virtual void SetOrigin(double x, double y, double z) = 0;
    // Turns the component about the line through (px, py, pz) along (ax, ay, az).
    virtual void RotateAboutAxis(double px, double py, double pz, double ax, double ay, double az, double degrees) = 0;
};

struct IConjunctivePointCollection : virtual IModelCollection {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000003");

    virtual SmartPtr<IConjunctivePoint> AddNew() = 0;
};

// A connection point: an origin and two axes by which assemblies mate components.
struct IConjunctivePoint : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000004");

    virtual void SetOriginPoint(const SmartPtr<IModelObject>& point) = 0;
    virtual void SetFlagA(bool flag) = 0;
    virtual void SetFlagB(bool flag) = 0;
    // 1: the first axis; 0: the second.
    virtual SmartPtr<IConjunctiveAxisDefinition> GetAxisDefinition(int which) = 0;
    // 71, 72: the axis objects mates are made between.
    virtual SmartPtr<IModelObject> GetAxisObject(int code) = 0;
};

struct IConjunctiveAxisDefinition : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000005");

    virtual void SetDefinitionType(int type) = 0;
    // Queried as IAxisRotationParameters for type 2.
    virtual SmartPtr<IVortanAPIObject> GetDefinitionParameters() = 0;
};

struct IAxisRotationParameters : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000006");

    virtual void SetBaseAxis(int code) = 0;
    virtual void SetAngle(double degrees) = 0;
    virtual void SetDirectionFlag(int flag) = 0;
};

struct IMateCollection : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000007");

    virtual SmartPtr<IAssemblyMate> AddNew(int kind) = 0;
};

struct IAssemblyMate : virtual IModelObject {
    VTAPI_INTERFACE_ID("a5d1f009-0000-4000-8000-000000000008");

    virtual void SetFirstObject(const SmartPtr<IModelObject>& object) = 0;
    virtual void SetSecondObject(const SmartPtr<IModelObject>& object) = 0;
    virtual void SetOrientation(int orientation) = 0;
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
