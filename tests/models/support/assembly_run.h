// Multi-part fittings run in-process: a component builder into a part document of its own, the
// model output of a command (components, then the assembly) into an assembly document, and what
// the journals recorded of planes, cuts, connection points and placements.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/Refusal.h"
#include "models/support/model_run.h"

namespace assembly_run {

using model_run::Document;
using model_run::Host;
using Json = nlohmann::json;
// A component builder as a test hands it: one that draws a kind's value is first handed the value
// evaluated from the record, as the command's run would hand it; a refusal is told the way the run
// tells it and nothing is built. A builder that still reads the record is called as it is.
class ComponentFn {
public:
    ComponentFn(std::wstring (*build)(Document&, TesmarBuilder*))  // NOLINT
        : run_([build](Document& document, TesmarBuilder& record) { return build(document, &record); }) {}

    template <class Value>
    ComponentFn(std::wstring (*render)(Document&, const TesmarBuilder&, const Value&))  // NOLINT
        : run_([render](Document& document, TesmarBuilder& record) -> std::wstring {
              const Evaluation evaluation = Value::evaluate(record);
              if (evaluation.isRefused()) {
                  tellNotBuildable(*evaluation.refusal);
                  return {};
              }
              return render(document, record, evaluation.fitting.as<Value>());
          }) {}

    std::wstring operator()(Document& document, TesmarBuilder& record) const { return run_(document, record); }

private:
    std::function<std::wstring(Document&, TesmarBuilder&)> run_;
};

struct Built {
    std::wstring path;
    Json content;
};
Built buildComponent(Host& host, const ComponentFn& builder, TesmarBuilder& record);

// The command's model output into a new assembly document: its content as saved, and how many part
// documents the chain asked for.
struct ModelRun {
    Json assembly;
    int partDocuments = 0;
};
ModelRun runModel(Host& host, TesmarBuilder& record, int command);

// The journal's entries of a kind ("plane", "cut", "conjunctivePoint", ...) in creation order.
std::vector<Json> featuresOf(const Json& content, const std::string& kind);
double numberArg(const Json& entry, const std::string& call, int index = 0);
// The side each cut removes, in creation order.
std::vector<int> cutSides(const Json& content);

// A connection point as recorded: name, its origin point's X, Y, Z, its axes' base axis and angles.
struct PointRecord {
    std::string name;
    double x = 0, y = 0, z = 0;
    int baseAxis = 0;
    double angle1 = 0, angle0 = 0;
};
std::vector<PointRecord> pointsOf(const Json& content);

// The polar angle (degrees, 0-360) of the gap's middle in the first arc of the sketch entry, about
// its centre, and the arc's radius.
double gapAngle(const Json& sketch);
double arcRadius(const Json& sketch);
// The distance between the ends of that arc: the seam's chord.
double gapChord(const Json& sketch);

// A component's recorded placement turn, in degrees, and its axis; 0 when it was not turned.
double turnOf(const Json& component);
std::vector<double> turnAxisOf(const Json& component);

std::vector<std::string> keysOf(const Json& content);

// The area each component's flat outline encloses, in the order the command's outline output makes
// them (the stand-in's exact reading of the curves, which the DXF tests tie to the DXF); a component
// whose outline does not close counts as a failure.
std::vector<double> outlineAreas(Host& host, TesmarBuilder record, int command);

// The value of the document property with this id (9 material, 10 density); null when unset.
Json propertyValue(const Json& content, int id);

// A piece's own texts and sheet for the areas' tests: seam at B, 720 mm sheet, designation "ТСМ.<name>".
stParams_SubPart fine(double B, const std::wstring& name);

}  // namespace assembly_run
