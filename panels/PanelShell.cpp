// The life cycle every property panel of the library repeats.
#include "panels/PanelShell.h"

// Holds one property panel's host objects from opening to teardown and answers its buttons and
// process endings. open() must succeed before pages are filled, since page() and showPage() only
// index what it stored. Clicks and updates then arrive while run() is in progress, and
// buttonClick() sets the stop flag that ends a drawing's placement.
PanelShell::PanelShell(bool isEditMode, int command, TesmarBuilder* record)
    : builder_(record), isEditMode_(isEditMode), command_(command) {}

PanelShell::~PanelShell() {
    // The host keeps the handlers' copies; none may call into a panel that is gone.
    if (hostPanel_) removeAllHandlers(hostPanel_, process3D_, process2D_);
    // Controls go first, then pages from last to first, then the processes, so the host panel
    // outlives everything taken from it.
    controls_.releaseAll();
    while (!pages_.empty()) pages_.pop_back();
    process2D_ = nullptr;
    process3D_ = nullptr;
    hostPanel_ = nullptr;
}

bool PanelShell::open(const vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                      std::initializer_list<const wchar_t*> captions) {
    // A failure further down leaves the panel and the pages added so far in the members; the
    // destructor releases them.
    hostPanel_ = createHostPanel(document);
    if (!hostPanel_) return false;
    auto tabs = hostPanel_->GetTabs();
    if (!tabs) return false;
    for (const wchar_t* caption : captions) {
        auto page = tabs->AddTab(caption[0] ? tr(caption) : std::wstring());
        if (!page) return false;
        pages_.push_back(page);
    }
    return true;
}

// An index outside the pages gives an empty pointer: after seven captions, 0 to 6 are valid.
vtapi::SmartPtr<vtapi::IPropertyControls> PanelShell::page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size()) || !pages_[index]) return {};
    return pages_[index]->GetControls();
}

void PanelShell::showPage(int index, bool visible) const {
    if (index >= 0 && index < static_cast<int>(pages_.size()) && pages_[index]) pages_[index]->SetVisible(visible);
}

bool PanelShell::buttonClick(int button, const std::function<void(TesmarBuilder&)>& handOver) {
    switch (button) {
    case vtapi::vtPanelButtonOk:
        // Without a record OK still closes the panel, but handOver is not called.
        if (builder_) {
            builder_->SetPropertyPanelResult(PPR_OK);
            builder_->SetCommand(command_);
            handOver(*builder_);
        }
        // The flag follows the result of closing, while the click returns true either way.
        if (closePanelHandlers(hostPanel_)) isStopped_ = true;
        return true;
    case vtapi::vtPanelButtonCancel:
        if (builder_) builder_->SetPropertyPanelResult(PPR_CANCEL);
        if (closePanelHandlers(hostPanel_)) isStopped_ = true;
        return true;
    case vtapi::vtPanelButtonHelp:
        openHelpPage();
        return false;
    default:
        return false;
    }
}

bool PanelShell::buttonUpdate(int button, bool& enable, int errorLink, const std::function<bool()>& isValid) const {
    if (button != vtapi::vtPanelButtonOk) return true;
    const bool valid = isValid();
    // Validity is worked out anew on each query, so button and link cannot disagree.
    enable = valid;
    controls_.show(errorLink, !valid);
    return true;
}

bool PanelShell::endProcess3D() const {
    if (process3D_)
        if (auto events = process3D_->GetEvents()) events->RemoveHandlers(handlerOwner);
    return true;
}

bool PanelShell::endProcess2D() const {
    if (process2D_)
        if (auto events = process2D_->GetEvents()) events->RemoveHandlers(handlerOwner);
    return true;
}
