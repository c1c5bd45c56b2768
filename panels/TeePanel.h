// What every tee panel repeats, written once over the multi-part shell: the read-only values a
// pipe's view shows of the tee's sizes (filled when the pipe is chosen in "Текущая деталь", as
// they stand at that moment), and what a tee adds to the hand-over on OK.
// A tee panel derives from it and gives its rules, pictures and pipe values:
//   bool IsValidParams(); std::wstring GetErrorText();
//   std::wstring GetPathSlideParams(int, vtThemeEnum); std::wstring GetPathDimSlide(int, vtThemeEnum);
//   void showPipeValues(int part);                 the chosen pipe's read-only boxes
//   void completeHandOver(Record&) (optional);     what OK writes beyond the boxes
//   void afterChange(int id, int part) (optional); what else a changed box changes in the part shown
#pragma once

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/MultiPartShell.h"
#include "panels/ShellPanel.h"

template <class Panel, class Record, class Part>
class TeePanel : public ShellPanel<Panel, MultiPartShell<Panel, Record, Part>> {
    using Frame = ShellPanel<Panel, MultiPartShell<Panel, Record, Part>>;

public:
    using Kind = MultiPartKind<Record, Part>;

    // `panel` is the derived panel itself, passed while it is being made. CreatePropertyPanel
    // builds and runs the panel; the record's result is PPR_OK only after OK. The pipes' file names
    // reach the record before the panel shows (empty for a new tee, and for a pipe the edited
    // assembly lacks).
    TeePanel(Panel& panel, const Kind& kind, bool isEditMode, int command, TesmarBuilder* record)
        : Frame(panel, kind, isEditMode, command, record), kind_(kind), record_(record) {}

    // ---- The host's events a tee does more on than the shell.
    bool ButtonClick(int button) {
        const bool ended = Shell.buttonClick(button);
        if constexpr (requires(Panel& p, Record& r) { p.completeHandOver(r); })
            if (button == 1 && ended && record_) self().completeHandOver(record_->*(kind_.record));
        return ended;
    }
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
        Shell.changeControlValue(control);
        if (!control || Shell.command() != kind_.command) return;
        const int part = Shell.currentPart();
        if (control->GetId() == kind_.components.partList) {
            if (part >= 0) self().showPipeValues(part);
        } else if constexpr (requires(Panel& p) { p.afterChange(0, 0); }) {
            self().afterChange(control->GetId(), part);
        }
    }

protected:
    using Frame::Shell;

    // Sets a read-only box of the chosen pipe's view.
    void showValue(int id, double value) const {
        if (auto box = Shell.controls().template get<vtapi::INumericEditControl>(id)) box->SetValue(value);
    }

private:
    Panel& self() { return static_cast<Panel&>(*this); }

    const Kind& kind_;
    TesmarBuilder* record_ = nullptr;
};
