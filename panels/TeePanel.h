// What every tee panel repeats, written once over the multi-part shell: its rules and pictures as
// the frame reads them, the read-only values a pipe's view shows of the tee's sizes (filled when
// the pipe is chosen in "Текущая деталь", as they stand at that moment), and what a tee adds to the
// hand-over on OK.
// A tee panel derives from it, hands it the tee's rules and pictures (TeeRules) and gives:
//   Record readEntries() const;                    the tee's values as the boxes hold them now
//   void showPipeValues(int part);                 the chosen pipe's read-only boxes
//   double bendRadius() (where the shell asks);    the radius the automatic k is worked out for
//   void completeHandOver(Record&) (optional);     what OK writes beyond the boxes
//   void afterChange(int id, int part) (optional); what else a changed box changes in the part shown
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "core/TesmarSystemSettings.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/MultiPartShell.h"
#include "panels/ShellPanel.h"

// A tee's rules and pictures.
template <class Record>
struct TeeRules {
    // Every failed rule of the entries (the tee's values and its sheet's s), in list order.
    ErrorList (*check)(const Record& entries) = nullptr;
    // The picture of the part shown (-1 the whole tee, else the pipe) by the method or joining shown.
    std::wstring (*typePicture)(const std::wstring& folder, int part, int method, vtapi::vtThemeEnum theme) = nullptr;
    // The picture of a pipe's dimensioning method, its position in the pipe's own list (-1: none of
    // them); for the whole tee (part -1) the empty picture.
    std::wstring (*dimPicture)(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) = nullptr;
};

template <class Panel, class Record, class Part>
class TeePanel : public ShellPanel<Panel, MultiPartShell<Panel, Record, Part>> {
    using Frame = ShellPanel<Panel, MultiPartShell<Panel, Record, Part>>;

public:
    using Kind = MultiPartKind<Record, Part>;

    // `panel` is the derived panel itself, passed while it is being made. CreatePropertyPanel
    // builds and runs the panel; the record's result is PPR_OK only after OK. The pipes' file names
    // reach the record before the panel shows (empty for a new tee, and for a pipe the edited
    // assembly lacks).
    TeePanel(Panel& panel, const Kind& kind, const TeeRules<Record>& rules, bool isEditMode, int command,
             TesmarBuilder* record)
        : Frame(panel, kind, isEditMode, command, record), kind_(kind), rules_(rules), record_(record) {}

    // ---- What the frame reads.
    std::wstring GetPathSlideParams(int, vtapi::vtThemeEnum theme) {
        return rules_.typePicture(libraryFolder(), Shell.currentPart(), Shell.method(), theme);
    }
    std::wstring GetPathDimSlide(int, vtapi::vtThemeEnum theme) {
        return rules_.dimPicture(libraryFolder(), Shell.currentPart(), Shell.dimMethod(), theme);
    }
    bool IsValidParams() { return rules_.check(self().readEntries()).empty(); }
    std::wstring GetErrorText() { return rules_.check(self().readEntries()).text(); }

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
    static std::wstring libraryFolder() {
        return tesmarSystemSettings ? tesmarSystemSettings->LibraryFolder : std::wstring();
    }

    const Kind& kind_;
    const TeeRules<Record>& rules_;
    TesmarBuilder* record_ = nullptr;
};
