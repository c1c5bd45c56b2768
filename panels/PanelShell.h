// The life cycle every property panel of the library repeats, written once: the host panel and
// its pages, the handlers registered under `handlerOwner` and removed however the panel ends, the
// run of the document's process, OK, Cancel and Help, and the process handlers. A panel class keeps
// one shell and forwards its ten handlers to it; what depends on its kind (values, rules, pictures,
// the hand-over) it passes in.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "core/TesmarSystemSettings.h"
#include "host/vtapi.h"
#include "panels/PanelFrame.h"

class PanelShell {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    PanelShell(bool isEditMode, int command, TesmarBuilder* record);
    // Releases the host objects, and removes any handler still registered under the library's name.
    ~PanelShell();
    PanelShell(const PanelShell&) = delete;
    PanelShell& operator=(const PanelShell&) = delete;

    // ---- Set-up.

    // The host panel of `document` with one page per caption, in order ("" for an untitled page);
    // false when the host refused the panel or a page.
    bool open(const vtapi::SmartPtr<vtapi::IVortanDocument>& document,
              std::initializer_list<const wchar_t*> captions);
    vtapi::SmartPtr<vtapi::IPropertyControls> page(int index) const;
    void showPage(int index, bool visible) const;

    // Only once every control holds its starting value may the host call back: registers the
    // panel's ten handlers, runs the document's process (a 3D one in `modelType` documents, a 2D one
    // in drawings) until it ends, then removes every handler, however the process ended.
    template <class Panel>
    void run(Panel& panel, const vtapi::SmartPtr<vtapi::IVortanDocument>& document, int modelType) {
        registerPanelHandlers(hostPanel_, &panel, handlerOwner);
        registerThemeHandler(vortanAppl, &panel, handlerOwner);
        runPanelProcess(document, modelType, hostPanel_, &panel, handlerOwner, process3D_, process2D_);
        removeAllHandlers(hostPanel_, process3D_, process2D_);
    }

    // ---- Events every panel answers alike.

    // OK marks the record with the command shown and lets `handOver` fill it; Cancel marks it
    // cancelled; both end the panel. Help opens the help page and keeps the panel open.
    bool buttonClick(int button, const std::function<void(TesmarBuilder&)>& handOver);
    // OK is enabled, and the error link (`errorLink`) hidden, exactly while `isValid` holds.
    bool buttonUpdate(int button, bool& enable, int errorLink, const std::function<bool()>& isValid) const;
    bool filterObjects3D() const { return false; }
    bool placementChanged3D() const { return false; }
    bool endProcess3D() const;
    // A drawing's placement goes on until OK or Cancel has ended the panel.
    bool placementChanged2D() const { return !isStopped_; }
    bool endProcess2D() const;

    bool isEditMode() const { return isEditMode_; }
    int command() const { return command_; }
    void setCommand(int command) { command_ = command; }
    PanelControls& controls() { return controls_; }
    const PanelControls& controls() const { return controls_; }

private:
    TesmarBuilder* builder_ = nullptr;
    bool isEditMode_ = false;
    int command_ = 0;
    vtapi::SmartPtr<vtapi::IPropertyPanel> hostPanel_;
    vtapi::SmartPtr<vtapi::IProcess3D> process3D_;
    vtapi::SmartPtr<vtapi::IProcess2D> process2D_;
    bool isStopped_ = false;
    std::vector<vtapi::SmartPtr<vtapi::IPropertyTab>> pages_;
    PanelControls controls_;
};
