// The features and construction objects a part is built from, and the collections that make them.
// Every setter is recorded with its values; 3D option codes are kept, not solved.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/model_object.h"
#include "sim_document.h"

namespace hostsim {

// Makes the recorded object of a journal kind (when reopening a file); null for an unknown kind.
vtapi::SmartPtr<SimModelObject> makeModelObject(const std::string& kind, std::shared_ptr<PartLink> link,
                                                std::string ref, int type);

class SimSketch : public SimModelObject, public virtual vtapi::IModelSketch {
public:
    using SimModelObject::SimModelObject;
    ~SimSketch() override;

    void SetPlane(const vtapi::SmartPtr<vtapi::IModelObject>& plane) override;
    void SetAxisOrientation(int axisCode, const vtapi::SmartPtr<vtapi::IModelObject>& axis) override;
    vtapi::SmartPtr<vtapi::IDraftDocument> StartEditing(bool flag) override;
    void FinishEditing() override;

    void fromJson(const nlohmann::json& j) override;

protected:
    // "drawing": the profile's content, once it has one.
    void entryMembers(SortedMembers& members) const override;

private:
    vtapi::SmartPtr<SimDocument> drawing_;
    nlohmann::json savedDrawing_;  // the profile as read from the file, until the sketch is edited again
};

class SimSheetBody : public SimModelObject,
                     public virtual vtapi::ISheetBody,
                     public virtual vtapi::ISheetBodySections,
                     public virtual vtapi::ISheetBodyGap {
public:
    using SimModelObject::SimModelObject;

    void SetNeutralLayerMode(int mode) override { record("SetNeutralLayerMode", {mode}); }
    void SetNeutralLayerFactor(double k) override { record("SetNeutralLayerFactor", {k}); }
    void SetProfile(const vtapi::SmartPtr<vtapi::IModelObject>& sketch) override {
        record("SetProfile", {refOf(sketch)});
    }
    void SetDirectionType(int type) override { record("SetDirectionType", {type}); }
    void SetDepth(int direction, double depth) override { record("SetDepth", {direction, depth}); }
    void SetExtentToObject(int direction, int kind, const vtapi::SmartPtr<vtapi::IModelObject>& object,
                           double offset) override {
        record("SetExtentToObject", {direction, kind, refOf(object), offset});
    }
    void SetBendRadius(double radius) override { record("SetBendRadius", {radius}); }
    void SetThickness(double thickness) override { record("SetThickness", {thickness}); }
    void SetThicknessSide(int side) override { record("SetThicknessSide", {side}); }

    void AddSection(const vtapi::SmartPtr<vtapi::IModelSketch>& sketch) override {
        record("AddSection", {refOf(sketch)});
    }

    void SetGapPositionMode(int mode) override { record("SetGapPositionMode", {mode}); }
    void SetGapAngle(double degrees) override { record("SetGapAngle", {degrees}); }
    void SetGapPositionOffsets(double first, double second) override {
        record("SetGapPositionOffsets", {first, second});
    }
    void SetGapSize(double size) override { record("SetGapSize", {size}); }
    void SetGapFlagA(bool flag) override { record("SetGapFlagA", {flag}); }
    void SetGapFlagB(bool flag) override { record("SetGapFlagB", {flag}); }
};

class SimConstructionPoint : public SimModelObject, public virtual vtapi::IConstructionPoint {
public:
    using SimModelObject::SimModelObject;

    void SetDefinitionMode(int mode) override { record("SetDefinitionMode", {mode}); }
    void SetX(double x) override { record("SetX", {x}); }
    void SetY(double y) override { record("SetY", {y}); }
    void SetZ(double z) override { record("SetZ", {z}); }
};

class SimAxis : public SimModelObject, public virtual vtapi::IAxisThroughPoints {
public:
    using SimModelObject::SimModelObject;

    void SetFirstPoint(const vtapi::SmartPtr<vtapi::IModelObject>& point) override {
        record("SetFirstPoint", {refOf(point)});
    }
    void SetSecondPoint(const vtapi::SmartPtr<vtapi::IModelObject>& point) override {
        record("SetSecondPoint", {refOf(point)});
    }
};

// A construction plane of any type code; the two kinds the builders make answer their own interface.
class SimPlane : public SimModelObject, public virtual vtapi::IPlane3D {
public:
    using SimModelObject::SimModelObject;

    void SetPlaneFlag(bool flag) override { record("SetPlaneFlag", {flag}); }
};

class SimPlaneAtDistance : public SimPlane, public virtual vtapi::IPlaneAtDistance {
public:
    using SimPlane::SimPlane;

    void SetBasePlane(const vtapi::SmartPtr<vtapi::IModelObject>& plane) override {
        record("SetBasePlane", {refOf(plane)});
    }
    void SetDirection(int direction) override { record("SetDirection", {direction}); }
    void SetDistance(double distance) override { record("SetDistance", {distance}); }
};

class SimPlaneAtAngle : public SimPlane, public virtual vtapi::IPlaneAtAngle {
public:
    using SimPlane::SimPlane;

    void SetBasePlane(const vtapi::SmartPtr<vtapi::IModelObject>& plane) override {
        record("SetBasePlane", {refOf(plane)});
    }
    void SetAxis(const vtapi::SmartPtr<vtapi::IModelObject>& axis) override { record("SetAxis", {refOf(axis)}); }
    void SetAngle(double degrees) override { record("SetAngle", {degrees}); }
    void SetDirection(int direction) override { record("SetDirection", {direction}); }
};

class SimCut : public SimModelObject, public virtual vtapi::ICutBySurface {
public:
    using SimModelObject::SimModelObject;

    void SetCuttingObject(const vtapi::SmartPtr<vtapi::IModelObject>& surface) override {
        record("SetCuttingObject", {refOf(surface)});
    }
    void SetCutSide(int side) override { record("SetCutSide", {side}); }
    void SetCutFlag(int flag) override { record("SetCutFlag", {flag}); }
};

class SimRevolution : public SimModelObject, public virtual vtapi::IRevolutionFeature {
public:
    using SimModelObject::SimModelObject;

    void SetExtentType(int direction, int type) override { record("SetExtentType", {direction, type}); }
    void SetProfile(const vtapi::SmartPtr<vtapi::IModelObject>& sketch) override {
        record("SetProfile", {refOf(sketch)});
    }
    void SetAxis(const vtapi::SmartPtr<vtapi::IModelObject>& axis) override { record("SetAxis", {refOf(axis)}); }
    void SetAngle(int direction, double degrees) override { record("SetAngle", {direction, degrees}); }
};

class SimExtrusion : public SimModelObject, public virtual vtapi::IExtrusionFeature {
public:
    using SimModelObject::SimModelObject;

    void SetProfiles(const vtapi::ModelObjectList& sketches) override;
    void SetExtentType(int direction, int type) override { record("SetExtentType", {direction, type}); }
    void SetDirectionType(int type) override { record("SetDirectionType", {type}); }
    void SetDepth(int direction, double depth) override { record("SetDepth", {direction, depth}); }
};

// The command, library path and library name by which the host re-runs a build to edit it.
struct MacroBinding {
    int commandId = 0;
    std::wstring libraryPath;
    std::wstring libraryName;
};

// A file a fitting's run wrote besides the document that holds the fitting (its drawing, fragment,
// their pictures, its outline, an assembly's parts), as that document records it: its name taken
// from the document's folder ("Левый.zdr", "../drawings/Левый.zdr") and its kind.
struct FittingOutput {
    std::string file;  // UTF-8
    std::string kind;  // "drawing", "fragment", "part", "assembly", "picture" or "outline"
    bool operator==(const FittingOutput&) const = default;
};

class SimMacroElement : public SimModelObject,
                        public virtual vtapi::IMacroElement,
                        public virtual vtapi::IMacroElementBinding {
public:
    using SimModelObject::SimModelObject;

    void SetMacroFlag(int flag) override { record("SetMacroFlag", {flag}); }
    void SetObjects(const vtapi::ModelObjectList& objects) override;
    std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>> GetObjects() override;

    void SetCommandId(int command) override;
    void SetLibraryPath(const std::wstring& path) override;
    void SetLibraryName(const std::wstring& name) override;

    const MacroBinding& binding() const { return binding_; }
    const std::vector<vtapi::SmartPtr<SimModelObject>>& objects() const { return objects_; }
    // An object deleted from the model is no longer one of the element's.
    void dropObject(const SimModelObject* object);
    // After reopening: the objects found again by their reference texts.
    void resolveObjects(const std::function<vtapi::SmartPtr<SimModelObject>(const std::string&)>& find);
    // What the fitting's last kept run wrote ("outputs"); nothing for an element saved before
    // fittings kept that record, or one whose run has not ended yet.
    const std::optional<std::vector<FittingOutput>>& outputs() const { return outputs_; }
    void setOutputs(std::vector<FittingOutput> outputs) { outputs_ = std::move(outputs); }
    // Bound to its command in this run: the fitting the run builds, not one read from a file.
    bool boundInRun() const { return boundInRun_; }

    void fromJson(const nlohmann::json& j) override;

protected:
    // "objects" (reference texts) and "binding".
    void entryMembers(SortedMembers& members) const override;

private:
    std::vector<vtapi::SmartPtr<SimModelObject>> objects_;
    std::vector<std::string> savedRefs_;
    MacroBinding binding_;
    std::optional<std::vector<FittingOutput>> outputs_;
    bool boundInRun_ = false;
};

// A connection point; its axis definitions and their parameters record into the point itself.
class SimConjunctivePoint : public SimModelObject, public virtual vtapi::IConjunctivePoint {
public:
    using SimModelObject::SimModelObject;

    void SetOriginPoint(const vtapi::SmartPtr<vtapi::IModelObject>& point) override {
        record("SetOriginPoint", {refOf(point)});
    }
    void SetFlagA(bool flag) override { record("SetFlagA", {flag}); }
    void SetFlagB(bool flag) override { record("SetFlagB", {flag}); }
    vtapi::SmartPtr<vtapi::IConjunctiveAxisDefinition> GetAxisDefinition(int which) override;
    // An axis object that stands for the point's axis `code` in mates (ref "<point>/axis:<code>").
    vtapi::SmartPtr<vtapi::IModelObject> GetAxisObject(int code) override;
};

class SimMate : public SimModelObject, public virtual vtapi::IAssemblyMate {
public:
    using SimModelObject::SimModelObject;

    void SetFirstObject(const vtapi::SmartPtr<vtapi::IModelObject>& object) override {
        record("SetFirstObject", {refOf(object)});
    }
    void SetSecondObject(const vtapi::SmartPtr<vtapi::IModelObject>& object) override {
        record("SetSecondObject", {refOf(object)});
    }
    void SetOrientation(int orientation) override { record("SetOrientation", {orientation}); }

    // The reference text of the object last given to SetFirstObject or SetSecondObject; null when
    // none was.
    nlohmann::json objectRef(std::string_view method) const;

protected:
    // "first", "second" (reference texts) and "orientation" beside the calls.
    void entryMembers(SortedMembers& members) const override;
};

}  // namespace hostsim
