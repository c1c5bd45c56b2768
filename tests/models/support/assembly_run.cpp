// Multi-part fittings run in-process; see assembly_run.h.
#include "models/support/assembly_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "command/OutputDispatch.h"
#include "drawing/drawing_document.h"
#include "geometry/outline_area.h"

namespace assembly_run {

using namespace model_run;

Built buildComponent(Host& host, const ComponentFn& builder, TesmarBuilder& record) {
    auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
    Document document = asDocument(doc);
    std::wstring path = builder(document, record);
    return {path, contentOf(doc)};
}

namespace {

// Counts over the history rather than the open documents, because a part that was saved and closed
// must still count.
int partDocumentsSoFar(Host& host) {
    int n = 0;
    for (const auto& d : host.app.documentHistory()) n += d->type() == vtapi::vtDocumentTypePart;
    return n;
}

}  // namespace

ModelRun runModel(Host& host, TesmarBuilder& record, int command) {
    // CreateModel receives no command number of its own, so it travels in the record; the caller's
    // record keeps it afterwards.
    record.Command = command;
    auto doc = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    Document document = asDocument(doc);
    // Taken before the run, so parts built earlier on the same host do not count towards this one.
    const int partsBefore = partDocumentsSoFar(host);
    CreateModel(document, &record);
    return {contentOf(doc), partDocumentsSoFar(host) - partsBefore};
}

std::vector<Json> featuresOf(const Json& content, const std::string& kind) {
    std::vector<Json> found;
    for (const auto& f : content["features"])
        if (f["kind"] == kind) found.push_back(f);
    return found;
}

double numberArg(const Json& entry, const std::string& call, int index) {
    // An entry without the call gives null from args, and at() then throws, as it does for an
    // index past the end; a missing call never reads as 0.
    return args(entry, call).at(static_cast<std::size_t>(index)).get<double>();
}

std::vector<int> cutSides(const Json& content) {
    std::vector<int> sides;
    for (const Json& c : featuresOf(content, "cut")) sides.push_back(firstArg(c, "SetCutSide").get<int>());
    return sides;
}

std::vector<PointRecord> pointsOf(const Json& content) {
    std::vector<PointRecord> points;
    for (const Json& p : featuresOf(content, "conjunctivePoint")) {
        // An inserted component's objects are named "component:i/#n"; their calls keep "#n".
        const std::string own = p["ref"].get<std::string>();
        // For "component:1/#8" the prefix is "component:1/", so an origin recorded as "#7" is
        // looked up as "component:1/#7". In a part's own journal there is no slash: rfind gives
        // npos, adding 1 wraps to 0 and the prefix is empty.
        const std::string prefix = own.substr(0, own.rfind('/') + 1);
        const Json& origin = objectRef(content, prefix + firstArg(p, "SetOriginPoint")["ref"].get<std::string>());
        points.push_back({p["name"].get<std::string>(), numberArg(origin, "SetX"), numberArg(origin, "SetY"),
                          numberArg(origin, "SetZ"), firstArg(p, "axis1.SetBaseAxis").get<int>(),
                          numberArg(p, "axis1.SetAngle"), numberArg(p, "axis0.SetAngle")});
    }
    return points;
}

namespace {

// Looks in the first view only and returns a reference into the sketch, which must outlive it.
const Json& firstArc(const Json& sketch) {
    for (const auto& o : sketch["drawing"]["views"][0]["objects"])
        if (o["kind"] == "arc") return o;
    throw std::runtime_error("no arc in the sketch");
}

}  // namespace

// The midpoint of the arc's ends, seen from the centre, points into the gap as long as the gap is
// under half a turn; a wider one would give the opposite direction.
double gapAngle(const Json& sketch) {
    const Json& v = firstArc(sketch)["values"];
    const double x = (v["X1"].get<double>() + v["X2"].get<double>()) / 2 - v["Xc"].get<double>();
    const double y = (v["Y1"].get<double>() + v["Y2"].get<double>()) / 2 - v["Yc"].get<double>();
    const double a = std::atan2(y, x) * 180.0 / M_PI;
    // atan2 gives -180 to 180, so -30 becomes 330. The small tolerance keeps a gap at 0 from
    // turning into almost 360 through rounding.
    return a < -1e-9 ? a + 360.0 : a;
}

double gapChord(const Json& sketch) {
    const Json& v = firstArc(sketch)["values"];
    return std::hypot(v["X1"].get<double>() - v["X2"].get<double>(), v["Y1"].get<double>() - v["Y2"].get<double>());
}

double arcRadius(const Json& sketch) { return firstArc(sketch)["values"]["Radius"].get<double>(); }

// Reads the first RotateAboutAxis only: argument 6 is the angle, arguments 3 to 5 the axis that
// turnAxisOf returns.
double turnOf(const Json& component) {
    for (const auto& op : component["placement"]["operations"])
        if (op["call"] == "RotateAboutAxis") return op["args"][6].get<double>();
    return 0.0;
}

std::vector<double> turnAxisOf(const Json& component) {
    for (const auto& op : component["placement"]["operations"])
        if (op["call"] == "RotateAboutAxis")
            return {op["args"][3].get<double>(), op["args"][4].get<double>(), op["args"][5].get<double>()};
    return {};
}

std::vector<std::string> keysOf(const Json& content) {
    std::vector<std::string> keys;
    for (const auto& p : paramsOf(content)) keys.push_back(p.key + ":" + p.type);
    return keys;
}

// Null covers both a missing id and a property recorded without a value.
Json propertyValue(const Json& content, int id) {
    for (const auto& p : content["properties"])
        if (p["id"] == id) return p.value("value", Json());
    return nullptr;
}

namespace {

double outlineAreaOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    auto& drawing = dynamic_cast<hostsim::SimDrawingDocument&>(*doc.get());
    std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> curves;
    for (const auto& view : drawing.views)
        for (const auto& item : view->items) curves.push_back(item->curve());
    const auto outline = hostsim::outlineArea(curves);
    // A non-fatal check: an open outline fails the test, yet its area is still returned, so the
    // later areas keep their places.
    EXPECT_TRUE(outline.closed);
    return outline.area;
}

}  // namespace

// The record is taken by value, so the command set here does not reach the caller, who goes on to
// build parts from the same record.
std::vector<double> outlineAreas(Host& host, TesmarBuilder record, int command) {
    record.Command = command;
    auto first = host.app.addDocument(vtapi::vtDocumentTypeFragment);
    // Index of the document just added, so the scan includes it along with the fragments the run
    // adds after it.
    const std::size_t from = host.app.documentHistory().size() - 1;
    Document document = asDocument(first);
    CreateFragment(document, &record);
    std::vector<double> areas;
    const auto& history = host.app.documentHistory();
    for (std::size_t i = from; i < history.size(); ++i)
        if (history[i]->type() == vtapi::vtDocumentTypeFragment) areas.push_back(outlineAreaOf(history[i]));
    return areas;
}

stParams_SubPart fine(double B, const std::wstring& name) {
    return {B, 720, L"ТСМ." + name, L"TSM." + name, name, {}, 0, 12, L""};
}

}  // namespace assembly_run
