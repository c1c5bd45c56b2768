// The stand-in application's services: settings, the save dialog, the material chooser, theme handlers,
// the registrar, message boxes and the converter's presence.
#include <gtest/gtest.h>

#include "hostsim/app/materials.h"
#include "hostsim/app/paths.h"
#include "hostsim/app/sim_application.h"

namespace {

namespace fs = std::filesystem;
using hostsim::SimApplication;

// Drives the simulated application through the interfaces a caller of it would use, then reads
// back what it answered or recorded. Input goes in through the settings given at construction or
// through the mutable session, and results come from return values and from the application's own
// logs and counters. Every test builds its application with makeApp, so counts of dialogs,
// handlers and messages start afresh. The helper takes its settings by value and moves them on, so
// a caller's named settings object stays unchanged.
vtapi::SmartPtr<SimApplication> makeApp(hostsim::AppSettings settings = {}) {
    return hostsim::makeObject<SimApplication>(std::move(settings));
}

TEST(Application, SettingsAnswerAsConfigured) {
    hostsim::AppSettings s;
    s.fileNameMode = 3;
    s.separatorA = L" – ";
    s.theme = vtapi::vtThemeDark;
    s.hostFolder = "/opt/хост";
    auto app = makeApp(s);
    auto settings = app->GetSettings();
    EXPECT_EQ(settings->GetLanguage(), L"ru-RU");
    EXPECT_EQ(settings->GetFileNameMode(), 3);
    EXPECT_EQ(settings->GetFileNameSeparatorA(), L" – ");
    EXPECT_EQ(settings->GetTheme(), vtapi::vtThemeDark);
    // The folder is set from narrow text and answered as wide text, so the Cyrillic part checks
    // the conversion; index 2 has nothing configured and answers empty text.
    EXPECT_EQ(settings->GetFolder(1), L"/opt/хост");
    EXPECT_EQ(settings->GetFolder(2), L"");
}

TEST(Application, SaveDialogAnswersInTheOutFolderAndCancelsTheChosenOne) {
    struct Case { const wchar_t* pattern; const wchar_t* proposed; const wchar_t* answer; };
    // Slashes become underscores, so the two climbs in "../../etc/развертка" turn into ordinary
    // characters of a single file name. An empty proposal is answered with "_" before the
    // extension is added.
    const Case cases[] = {
        {L"*.zdr", L"Труба _ ТП-01", L"Труба _ ТП-01.zdr"},
        {L"*.zpd", L"Деталь.zpd", L"Деталь.zpd"},          // an extension already there is not doubled
        {L"*.dxf", L"../../etc/развертка", L".._.._etc_развертка.dxf"},  // stays inside the folder
        {L"*.zfg", L"", L"_.zfg"},
        {L"*.zdr", L"Труба", L""},  // the session cancels this one
    };
    auto app = makeApp();
    app->session().outDir = "/tmp/tesmar-dialog-out";
    // Dialogs are counted from 1, so this cancels the fifth and last case.
    app->session().cancelSaveDialog = 5;
    auto dialogs = app->GetDialogs();
    for (const Case& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(c.proposed));
        // Has to be read before the call below, which raises the count: with four dialogs shown, 4
        // + 1 == 5 marks the coming one as cancelled.
        const bool cancelled = app->saveDialogsShown() + 1 == 5;
        std::wstring answer = dialogs->AskSaveFileName(0, c.pattern, L"filter", c.proposed, 0);
        EXPECT_EQ(answer, cancelled ? L"" : L"/tmp/tesmar-dialog-out/" + std::wstring(c.answer));
        // A cancelled dialog is logged too, with its pattern.
        EXPECT_EQ(app->saveDialogs().back().cancelled, cancelled);
        EXPECT_EQ(app->saveDialogs().back().pattern, c.pattern);
    }
    EXPECT_EQ(app->saveDialogsShown(), 5);
    EXPECT_TRUE(app->saveDialogCancelled());
    fs::remove_all("/tmp/tesmar-dialog-out");
}

TEST(Application, MaterialChooserAnswersTheSessionsMaterialOrIsClosed) {
    auto app = makeApp();
    auto dialogs = app->GetDialogs();
    EXPECT_FALSE(dialogs->CreateDialogParameters(1));

    auto parameters = dialogs->CreateDialogParameters(10135);
    auto choice = parameters.query<vtapi::IMaterialChoice>();
    ASSERT_TRUE(choice);
    // The session names no material yet, which stands for a user closing the chooser.
    EXPECT_FALSE(dialogs->ShowDialog(0, parameters));

    app->session().material = L"12Х18Н10Т";
    // Passes the queried interface instead of the one CreateDialogParameters returned; both lead
    // to the same object.
    EXPECT_TRUE(dialogs->ShowDialog(0, choice));
    EXPECT_EQ(choice->GetName(), L"12Х18Н10Т");
    EXPECT_DOUBLE_EQ(choice->GetDensity(), 7.9);
    EXPECT_FALSE(dialogs->ShowDialog(0, nullptr));
    // All three ShowDialog calls count: the closed one, the answered one and the one given null.
    EXPECT_EQ(app->materialDialogsShown(), 3);

    for (const auto& m : hostsim::sheetMaterials()) EXPECT_GT(m.density, 0.0) << hostsim::toUtf8(m.name);
    EXPECT_FALSE(hostsim::findMaterial(L"сталь"));
}

TEST(Application, ThemeHandlersAreKeptPerOwner) {
    auto app = makeApp();
    auto events = app->GetEvents();
    std::vector<std::string> told;
    auto handler = [&](const std::string& name) {
        // The name is captured by copy because the returned lambda outlives this call, while told
        // is shared by reference so every handler writes to one list.
        return [&told, name](vtapi::vtThemeEnum theme) {
            told.push_back(name + std::to_string(theme));
            return true;
        };
    };
    events->SetChangeThemeHandler(L"a", handler("a-old"));
    events->SetChangeThemeHandler(L"b", handler("b"));
    events->SetChangeThemeHandler(L"a", handler("a"));  // replaces a's handler
    app->switchTheme(vtapi::vtThemeDark);
    // Each entry is the handler's name followed by the theme's number. Owner a is told once and
    // still before b, although its second handler was set last.
    EXPECT_EQ(told, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(app->GetSettings()->GetTheme(), vtapi::vtThemeDark);

    told.clear();
    events->RemoveHandlers(L"a");
    // Removing an owner that was never registered leaves the others alone.
    events->RemoveHandlers(L"nobody");
    app->switchTheme(vtapi::vtThemeLight);
    EXPECT_EQ(told, (std::vector<std::string>{"b1"}));
}

TEST(Application, TheRegistrarKeepsCopiesOfTheCallables) {
    auto app = makeApp();
    {
        int menu = 200;
        // The function object dies with this block. A registrar that kept only a reference would
        // be left dangling when the callback is called below.
        std::function<int()> getMenuId = [menu] { return menu; };
        app->registrar()->SetGetMenuId(getMenuId);
    }
    ASSERT_TRUE(app->callbacks().getMenuId);
    EXPECT_EQ(app->callbacks().getMenuId(), 200);
}

TEST(Application, MessageBoxesAndResourcesAreRecorded) {
    auto app = makeApp();
    app->MessageBox(L"Не задана плотность материала.", L"Сообщение", 0x30, 0, 0);
    ASSERT_EQ(app->messages().size(), 1u);
    EXPECT_EQ(app->messages()[0].caption, L"Сообщение");
    EXPECT_EQ(app->messages()[0].flags, 0x30);

    auto module = app->GetResourcesModule(L"Tesmar");
    // Asking twice for one name gives the same module, so ids registered through either pointer
    // end up together.
    EXPECT_TRUE(module.isSameObject(app->GetResourcesModule(L"Tesmar")));
    module->RegisterResourceId(L"CM_1_MENU", 201);
    module->SetLibraryId(L"IDR_LIBID", 200);
    EXPECT_TRUE(module->Load());
    EXPECT_EQ(app->resources().ids.at(L"CM_1_MENU"), 201);
    EXPECT_EQ(app->resources().libraryId, 200);
}

TEST(Application, TheLibraryRecordNamesTheLoadedFile) {
    auto app = makeApp();
    app->library().file = "/opt/библиотеки/Tesmar.zlb";
    auto record = app->GetLibraryManager()->GetCurrentLibrary();
    // Only the file path is set, and both names below equal its stem.
    EXPECT_EQ(record->GetFileName(), L"/opt/библиотеки/Tesmar.zlb");
    EXPECT_EQ(record->GetName(), L"Tesmar");
    EXPECT_EQ(record->GetResourceName(), L"Tesmar");
}

TEST(Application, TheConverterIsOfferedOnlyWhenItsLibraryIsInTheHostFolder) {
    for (bool withConverter : {true, false}) {
        SCOPED_TRACE(withConverter);
        hostsim::AppSettings s;
        s.converter = withConverter;
        auto app = makeApp(s);
        // No host folder is configured, so one must be laid out before GetFolder(1) is asked for
        // the path.
        app->layOutHostFolder();
        const std::wstring path = app->GetSettings()->GetFolder(1) + L"/ImpExp/libdwgdxfExp.zlb";
        EXPECT_EQ(fs::exists(hostsim::pathOf(path)), withConverter);
        auto converter = app->LoadFileConverter(path);
        if (!withConverter) {
            EXPECT_FALSE(converter);
        }
        // The request is logged whether or not the converter's library is there.
        EXPECT_EQ(app->converterRequests(), std::vector<std::wstring>{path});
    }
}

TEST(Application, AHostFolderItMadeGoesWithTheApplication) {
    fs::path folder;
    {
        auto app = makeApp();
        app->layOutHostFolder();
        // Copied out, since the path is needed after the application is gone.
        folder = app->settings().hostFolder;
        EXPECT_TRUE(fs::is_directory(folder));
    }
    // The block's end drops the only pointer the test holds, and the folder goes with the
    // application.
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
