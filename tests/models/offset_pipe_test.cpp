// The offset pipe: its three component parts (mitres, connection points, variable, save and close,
// edit-mode save over the recorded file), and the assembly inserting the saved files and mating
// them by name; a missing point stops the assembly with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "core/Refusal.h"
#include "models/Model_TransitionalPipes.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;
using Strings = std::vector<std::string>;
using OffsetComponentFn = std::wstring (*)(Document&, const TesmarBuilder&, const geometry::OffsetPipeFitting&);

// The offset evaluated from the record as the command's run evaluates it; a refusal is told.
std::optional<geometry::OffsetPipeFitting> offsetEvaluated(const TesmarBuilder& r) {
    const Evaluation e = geometry::OffsetPipeFitting::evaluate(r);
    if (e.isRefused()) {
        tellNotBuildable(*e.refusal);
        return std::nullopt;
    }
    return e.fitting.as<geometry::OffsetPipeFitting>();
}

TesmarBuilder offsetRecord(int method = 0) {
    TesmarBuilder r = baseRecord();
    auto& p = r.Params_TransitionalPipes_Type2;
    p = {method, 100.0, 100.0, 150.0, 600.0, 200.0, 0.0, L"ТСМ.222", L"TSM.222", L"Utka", 2.0, {}, {}, {}};
    p.LeftPipe = {0.0, 24, L"ТСМ.222.01", L"TSM.222.01", L"Left", {}, 0, 12, L""};
    p.TransitionPipe = {180.0, 36, L"ТСМ.222.02", L"TSM.222.02", L"Middle", {}, 0, 12, L""};
    p.RightPipe = {90.0, 48, L"ТСМ.222.03", L"TSM.222.03", L"Right", {}, 0, 12, L""};
    return r;
}

struct OffsetPart {
    std::wstring path;
    nlohmann::json content;
};

OffsetPart buildOffsetPart(Host& host, OffsetComponentFn builder, TesmarBuilder& record) {
    auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
    Document document = asDocument(doc);
    const auto offset = offsetEvaluated(record);
    std::wstring path = offset ? builder(document, record, *offset) : std::wstring();
    return {path, contentOf(doc)};
}

const nlohmann::json& conjunctivePoint(const nlohmann::json& content, int index) {
    int seen = 0;
    for (const auto& f : content["features"])
        if (f["kind"] == "conjunctivePoint" && seen++ == index) return f;
    throw std::runtime_error("no such point");
}

TEST(OffsetPipeComponents, MitresPointsAndVariableFollowTheOffset) {
    struct Case {
        OffsetComponentFn builder;
        double depth;
        std::vector<std::pair<std::string, double>> points;  // name, z
        double subPartType;
        double gapCentre;
    };
    const Case cases[] = {
        {Model_TransitionalPipes_Type2_LeftPipe, 113.27822, {{"Присоединительная точка: Патрубок левый", 100.0}}, 1, 180},
        {Model_TransitionalPipes_Type2_TransitionPipe, 429.66933,
         {{"Присоединительная точка 1: Патрубок переходный", 416.39111},
          {"Присоединительная точка 2: Патрубок переходный", 13.27822}},
         3, 0},
        {Model_TransitionalPipes_Type2_RightPipe, 163.27822, {{"Присоединительная точка: Патрубок правый", 150.0}}, 2, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subPartType);
        Host host;
        TesmarBuilder r = offsetRecord();
        OffsetPart built = buildOffsetPart(host, c.builder, r);

        EXPECT_FALSE(built.path.empty());
        EXPECT_TRUE(std::filesystem::exists(built.path));
        EXPECT_EQ(host.app.saveDialogsShown(), 1);
        EXPECT_TRUE(host.app.documents().empty());  // closed once saved
        EXPECT_TRUE(built.content["macroElements"].empty());
        EXPECT_TRUE(built.content["storage"].is_null() || built.content["storage"].empty());
        EXPECT_EQ(built.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], c.subPartType);

        const auto& arc = objectRef(built.content, "#1")["drawing"]["views"][0]["objects"][0];
        EXPECT_EQ(arc["kind"], "arc");
        const double gapX = (arc["values"]["X1"].get<double>() + arc["values"]["X2"].get<double>()) / 2;
        const double gapY = (arc["values"]["Y1"].get<double>() + arc["values"]["Y2"].get<double>()) / 2;
        EXPECT_NEAR(std::atan2(gapY, gapX), std::remainder(c.gapCentre * M_PI / 180.0, 2 * M_PI), 1e-9);
        EXPECT_NEAR(args(objectRef(built.content, "#2"), "SetDepth")[1].get<double>(), c.depth, 5e-6);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const auto& point = conjunctivePoint(built.content, static_cast<int>(i));
            EXPECT_EQ(point["name"], c.points[i].first);
            const auto origin = objectRef(built.content, firstArg(point, "SetOriginPoint")["ref"].get<std::string>());
            EXPECT_NEAR(firstArg(origin, "SetZ").get<double>(), c.points[i].second, 5e-6);
            EXPECT_FALSE(origin["hidden"].get<bool>());
        }
    }
}

// With no run left the transition stands vertical: its part is as long as the drawing's
// development (D tan 45 + H), and its two points lie H apart on its axis, so the mates lift the
// right pipe by the offset.
TEST(OffsetPipeComponents, AVerticalTransitionSpansTheOffsetBetweenItsMitres) {
    Host host;
    TesmarBuilder r = offsetRecord();
    auto& p = r.Params_TransitionalPipes_Type2;
    p.L3 = p.L1 + p.L2;  // 250: no horizontal run
    OffsetPart built = buildOffsetPart(host, Model_TransitionalPipes_Type2_TransitionPipe, r);
    ASSERT_FALSE(built.path.empty());
    EXPECT_NEAR(args(objectRef(built.content, "#2"), "SetDepth")[1].get<double>(), 100.0 + 200.0, 1e-9);
    double z[2];
    for (int i = 0; i < 2; ++i) {
        const auto origin = objectRef(built.content, firstArg(conjunctivePoint(built.content, i), "SetOriginPoint")["ref"]
                                                         .get<std::string>());
        z[i] = firstArg(origin, "SetZ").get<double>();
    }
    EXPECT_NEAR(z[0] - z[1], 200.0, 1e-9);

    // Without run and offset there is nothing to join: refused by the evaluation with a message,
    // nothing saved.
    p.H = 0;
    EXPECT_EQ(buildOffsetPart(host, Model_TransitionalPipes_Type2_LeftPipe, r).path, L"");
    EXPECT_EQ(host.app.messages().size(), 1u);
    EXPECT_EQ(host.app.saveDialogsShown(), 1);
}

TEST(OffsetPipeComponents, EditModeSavesOverTheRecordedFileAndAsksForAPipeWithout) {
    Host host;
    TesmarBuilder r = offsetRecord();
    r.IsEditMode = true;
    const std::wstring recorded = (host.folder / "left.zpd").wstring();
    r.Params_TransitionalPipes_Type2.LeftPipe.FileName = recorded;
    EXPECT_EQ(buildOffsetPart(host, Model_TransitionalPipes_Type2_LeftPipe, r).path, recorded);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "left.zpd"));
    EXPECT_EQ(host.app.saveDialogsShown(), 0);

    // A pipe the edited assembly had no file for (blank name): the edited element is already gone,
    // so the pipe is saved through the dialog rather than dropped with the whole offset.
    r.Params_TransitionalPipes_Type2.RightPipe.FileName = L"  ";
    const std::wstring asked = buildOffsetPart(host, Model_TransitionalPipes_Type2_RightPipe, r).path;
    ASSERT_EQ(host.app.saveDialogsShown(), 1);
    EXPECT_EQ(host.app.saveDialogs()[0].proposedName, L"Right _ TSM.222.03.zpd");
    EXPECT_FALSE(asked.empty());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(asked)));
}

TEST(OffsetPipeComponents, AFileThatCannotBeWrittenIsNoPath) {
    Host host;
    TesmarBuilder r = offsetRecord();
    // The dialog answers a path the host cannot write: a folder stands there.
    std::filesystem::create_directories(host.folder / "Left _ TSM.222.01.zpd");
    EXPECT_EQ(buildOffsetPart(host, Model_TransitionalPipes_Type2_LeftPipe, r).path, L"");
    ASSERT_EQ(host.app.messages().size(), 1u);
    EXPECT_NE(host.app.messages()[0].text.find(L"Не удалось сохранить"), std::wstring::npos);

    host.app.session().cancelSaveDialog = 2;
    EXPECT_EQ(buildOffsetPart(host, Model_TransitionalPipes_Type2_RightPipe, r).path, L"");
}

struct Assembly {
    nlohmann::json content;
    std::vector<std::wstring> paths;
};

Assembly assemble(Host& host, TesmarBuilder& r, bool swapRight = false) {
    Assembly a;
    for (OffsetComponentFn f : {Model_TransitionalPipes_Type2_LeftPipe, Model_TransitionalPipes_Type2_TransitionPipe,
                          Model_TransitionalPipes_Type2_RightPipe})
        a.paths.push_back(buildOffsetPart(host, f, r).path);
    auto doc = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    Document document = asDocument(doc);
    Model_TransitionalPipes_Type2(document, r, *offsetEvaluated(r), a.paths[0], a.paths[1], swapRight ? a.paths[0] : a.paths[2]);
    a.content = contentOf(doc);
    return a;
}

TEST(OffsetPipeAssembly, InsertsPlacesAndMatesTheThreeSavedFiles) {
    Host host;
    TesmarBuilder r = offsetRecord(0);
    Assembly a = assemble(host, r);
    const auto& components = a.content["components"];
    ASSERT_EQ(components.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(components[i]["file"], std::filesystem::path(a.paths[i]).string());
    EXPECT_TRUE(components[0]["fixed"].get<bool>());
    EXPECT_FALSE(components[1].value("fixed", false));
    const double C = std::atan(200.0 / 350.0) * 180.0 / M_PI;
    const auto origin = components[1]["placement"]["origin"];
    EXPECT_NEAR(origin[0].get<double>(), -100.0, 1e-9);
    EXPECT_NEAR(origin[2].get<double>(), -50.0 * std::tan(C / 2 * M_PI / 180.0), 1e-9);
    EXPECT_NEAR(components[2]["placement"]["origin"][0].get<double>(), -600.0, 1e-9);
    EXPECT_NEAR(components[2]["placement"]["origin"][2].get<double>(), 200.0, 1e-9);

    const auto& mates = a.content["mates"];
    ASSERT_EQ(mates.size(), 4u);
    const int orientations[] = {-1, 1, -1, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mates[i]["orientation"], orientations[i]);
    EXPECT_EQ(mates[0]["first"].get<std::string>().substr(0, 11), "component:0");
    EXPECT_EQ(mates[0]["second"].get<std::string>().substr(0, 11), "component:1");
    EXPECT_EQ(mates[3]["second"].get<std::string>().substr(0, 11), "component:2");

    const auto& macro = a.content["macroElements"][0];
    EXPECT_EQ(macro["name"], "Утка");
    EXPECT_EQ(macro["binding"]["commandId"], 222);
    EXPECT_EQ(macro["objects"], (Strings{"component:0", "component:1", "component:2"}));
    EXPECT_EQ(a.content["marking"], "ТСМ.222");
    EXPECT_NEAR(param(a.content, "C").get<double>(), C, 1e-9);
    EXPECT_EQ(paramsOf(a.content).size(), 20u);
    EXPECT_EQ(host.app.saveDialogs().back().proposedName, L"Utka _ TSM.222.zad");
}

TEST(OffsetPipeAssembly, StoresHeightDerivedFromTheAngle) {
    Host host;
    TesmarBuilder r = offsetRecord(1);
    r.Params_TransitionalPipes_Type2.C = 30.0;
    Assembly a = assemble(host, r);
    EXPECT_NEAR(param(a.content, "H").get<double>(), std::tan(M_PI / 6) * 350.0, 1e-9);
    EXPECT_EQ(param(a.content, "C"), 30.0);
}

TEST(OffsetPipeAssembly, AMissingConnectionPointStopsWithAMessage) {
    Host host;
    TesmarBuilder r = offsetRecord();
    Assembly a = assemble(host, r, /*swapRight=*/true);  // the left file holds no right pipe's point
    EXPECT_EQ(a.content["mates"].size(), 2u);
    EXPECT_TRUE(a.content["macroElements"].empty());
    ASSERT_EQ(host.app.messages().size(), 1u);
    EXPECT_NE(host.app.messages()[0].text.find(L"Присоединительная точка: Патрубок правый"), std::wstring::npos);
    EXPECT_EQ(host.app.saveDialogsShown(), 3);  // the components' only: the assembly is not saved
}

// The offset is evaluated once: both its height and its angle stored, the mitres' fall each part
// and the assembly place by. A model asked for is checked before any part: an accuracy below 1
// stops the part it belongs to, a sheet leaving no room for the seam's gap every part.
TEST(OffsetPipeEvaluation, StoresHeightAndAngleAndChecksTheModelFirst) {
    TesmarBuilder r = offsetRecord(1);
    r.Params_TransitionalPipes_Type2.C = 30.0;
    const auto offset = offsetEvaluated(r);
    ASSERT_TRUE(offset);
    EXPECT_NEAR(offset->block.H, std::tan(M_PI / 6) * 350.0, 1e-9);
    EXPECT_EQ(offset->block.C, 30.0);
    EXPECT_NEAR(offset->drop, 50.0 * std::tan(M_PI / 12), 1e-12);
    EXPECT_DOUBLE_EQ(offset->innerRadius, 48.0);

    const std::wstring accuracy = L"3D-модель не построена.\nТочность построения должна быть больше нуля.";
    const std::wstring gap = L"3D-модель не построена.\nТрубы отвода со смещением не определены при этих размерах.";
    const struct {
        const char* what;
        std::function<void(stParams_TransitionalPipes_Type2&)> change;
        std::optional<std::wstring> refusal;
    } cases[] = {
        {"as entered", [](auto&) {}, std::nullopt},
        {"the transition pipe's accuracy 0", [](auto& p) { p.TransitionPipe.CountPoints = 0; }, accuracy},
        {"the right pipe's accuracy 0", [](auto& p) { p.RightPipe.CountPoints = 0; }, accuracy},
        {"no bore left for the seam", [](auto& p) { p.s = 49.9996; }, gap},
        {"the left pipe's accuracy before the seam", [](auto& p) { p.s = 49.9996, p.LeftPipe.CountPoints = 0; }, accuracy},
        {"the seam before the later pipes' accuracy", [](auto& p) { p.s = 49.9996, p.RightPipe.CountPoints = 0; }, gap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TesmarBuilder changed = offsetRecord();
        c.change(changed.Params_TransitionalPipes_Type2);
        EXPECT_EQ(offsetPipeModelCheck(changed, Fitting()), c.refusal);
    }
}

}  // namespace
