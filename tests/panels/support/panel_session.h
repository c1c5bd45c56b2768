// Runs a property panel in-process in the stand-in host with a scripted user, and keeps the panel
// as the user left it, so a test can look at every control and at the record OK filled.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sim_application.h"
#include "core/TesmarBuilder.h"
#include "panel/sim_controls.h"
#include "panel/sim_panel.h"

namespace paneltest {

// Block fields the panel did not write keep this value.
inline constexpr double kUnset = -777.0;
inline constexpr int kUnsetInt = -777;
inline constexpr const wchar_t* kUnsetText = L"(unset)";

// An application that remembers the panels it made.
class RecordingApp : public hostsim::SimApplication {
public:
    using SimApplication::SimApplication;
    vtapi::SmartPtr<vtapi::IPropertyPanel> CreatePropertyPanel() override {
        lastPanel = SimApplication::CreatePropertyPanel();
        return lastPanel;
    }
    vtapi::SmartPtr<vtapi::IPropertyPanel> lastPanel;
};

class PanelSession {
public:
    // A session in a new document of that type, with a fresh library folder.
    explicit PanelSession(int documentType = vtapi::vtDocumentTypeDrawing);
    ~PanelSession();
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    PanelSession& set(const std::wstring& key, const std::wstring& value);
    PanelSession& press(int id);
    PanelSession& switchTheme(const std::wstring& theme);
    // The chooser's answer; without it the chooser is cancelled.
    PanelSession& chooseMaterial(const std::wstring& name);
    // The host's file-naming mode and its separator, as the library reads them when a command
    // starts; the host's default mode and " _ " otherwise.
    PanelSession& naming(vtapi::vtFileNameMakeModeEnum mode, const std::wstring& separator);

    // An empty file at `relative` under the library folder.
    void addLibraryFile(const std::filesystem::path& relative);
    // A dictionary with these pairs, as the library reads it.
    void writeDictionary(const std::vector<std::pair<std::wstring, std::wstring>>& entries);

    // Runs the cylindrical or the conical pipe panel of `command` to its end; the record it left.
    TesmarBuilder& runCylinder(int command, bool edit = false);
    TesmarBuilder& runCone(int command, bool edit = false);
    // Runs any panel class to its end; the record it left.
    template <class Panel>
    TesmarBuilder& run(int command, bool edit = false) {
        startCommand(edit);
        {
            Panel panel(edit, command, record_.get());
            panel.CreatePropertyPanel();
        }
        return *record_;
    }

    hostsim::SimControl* control(int id) const;
    template <class T>
    T* controlAs(int id) const {
        return dynamic_cast<T*>(control(id));
    }
    hostsim::SimPanel* panel() const;
    const hostsim::SessionOutcome& outcome() const { return app_->outcome(); }
    RecordingApp& app() const { return *app_; }
    vtapi::SmartPtr<hostsim::SimDocument> document() const { return document_; }
    const std::filesystem::path& libraryFolder() const { return folder_; }
    std::wstring folderText() const;
    TesmarBuilder& record() { return *record_; }

private:
    // The settings and a fresh record, as the library makes them for a command.
    void startCommand(bool edit);

    vtapi::SmartPtr<RecordingApp> app_;
    vtapi::SmartPtr<hostsim::SimDocument> document_;
    std::filesystem::path folder_;
    std::unique_ptr<TesmarBuilder> record_;
    vtapi::vtFileNameMakeModeEnum namingMode_ = vtapi::vtFileNameDefault;
    std::wstring separator_ = L" _ ";
};

// Fills the single-part blocks (cylindrical and conical among them), the offset's and the tees' records
// with the sentinels.
void markUnset(TesmarBuilder& record);

// How a session ends: in which document, after which presses, whether the host lists the controls
// (and cancels), whether a wrong entry is typed first.
struct EndingCase {
    const char* name;
    int documentType;
    std::vector<int> presses;  // then the session closes as usual
    bool listOnly;
    bool invalid = false;
};

// The small handlers a panel answers as the host expects, whatever its kind: another button's
// update leaves it as it was, no 3D object is picked, a drawing's placement goes on.
template <class Panel>
void expectQuietHandlers(Panel& panel) {
    bool enable = true;
    int check = 7;
    EXPECT_TRUE(panel.ButtonUpdate(2, enable, check));
    EXPECT_TRUE(enable);
    EXPECT_EQ(check, 7);
    EXPECT_FALSE(panel.FilterObjects3D(nullptr));
    EXPECT_TRUE(panel.PlacementChanged2D(0, 0, 0, false));
}

// After the panel has ended: no theme handler and none of the panel's own handlers stay
// registered with the host.
void expectNothingRegistered(const PanelSession& s);

// OK on a multi-part fitting left on its starting sheet with the model and outline ticked: the
// head carries that sheet, while the fitting's texts and each part's sheet stay out of it.
void expectMultiPartHead(const TesmarBuilder& r);

// Which of `ids` (or of the ids `first` to `last`) the panel has and shows.
std::set<int> shownAmong(const PanelSession& s, const std::set<int>& ids);
std::set<int> shownAmong(const PanelSession& s, int first, int last);

// The controls listing's page and control lines, without the buttons and items listed under a
// control: the layout of the panel's pages.
std::wstring layoutLines(const std::wstring& listing);

// What a box or a real list shows as a number; kUnset where the id is neither.
double numberOf(const PanelSession& s, int id);

// What a marking box, a list or a text box shows; "?" where the id is none of them.
std::wstring textOf(const PanelSession& s, int id);

// The control list's lines of a hidden sheet group whose first id is `first`: A3 lying, scale 1.
std::wstring sheetGroup(int first);

// Whether a multi-part panel shows the page of a part (-1: the whole fitting's).
bool pageShown(const PanelSession& s, int page);

// The conical block of a command, its fields in their declared order, integers as numbers.
std::vector<double> blockOf(const TesmarBuilder& record, int command);

}  // namespace paneltest
