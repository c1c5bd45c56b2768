// What every tee panel repeats, written once over the multi-part shell: the ten host handlers, the
// read-only values a pipe's view shows of the tee's sizes (filled when the pipe is chosen in
// "Текущая деталь", as they stand at that moment), and what a tee adds to the hand-over on OK.
// A tee panel derives from it and gives its rules, pictures and pipe values:
//   bool IsValidParams(); std::wstring GetErrorText();
//   std::wstring GetPathSlideParams(int, vtThemeEnum); std::wstring GetPathDimSlide(int, vtThemeEnum);
//   void showPipeValues(int part);                 the chosen pipe's read-only boxes
//   void completeHandOver(Record&) (optional);     what OK writes beyond the boxes
#pragma once

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/MultiPartShell.h"

template <class Panel, class Record, class Part>
class TeePanel {
public:
    using Kind = MultiPartKind<Record, Part>;

    // `panel` is the derived panel itself, passed while it is being made.
    TeePanel(Panel& panel, const Kind& kind, bool isEditMode, int command, TesmarBuilder* record)
        : Shell(panel, kind, isEditMode, command, record), kind_(kind), record_(record) {}
    TeePanel(const TeePanel&) = delete;
    TeePanel& operator=(const TeePanel&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK. The pipes' file names reach the record before the panel shows (empty for a new
    // tee, and for a pipe the edited assembly lacks).
    void CreatePropertyPanel() { Shell.createPropertyPanel(); }

    // ---- The host's events.
    bool ButtonClick(int button) {
        const bool ended = Shell.buttonClick(button);
        if constexpr (requires(Panel& p, Record& r) { p.completeHandOver(r); })
            if (button == 1 && ended && record_) self().completeHandOver(record_->*(kind_.record));
        return ended;
    }
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
        Shell.changeControlValue(control);
        if (control && control->GetId() == kind_.components.partList && Shell.command() == kind_.command) {
            const int part = Shell.currentPart();
            if (part >= 0) self().showPipeValues(part);
        }
    }
    void ControlCommand(const vtapi::SmartPtr<vtapi::IPropertyControl>& control, int command) {
        Shell.controlCommand(control, command);
    }
    bool ButtonUpdate(int button, bool& enable, int& check) { return Shell.buttonUpdate(button, enable, check); }
    bool ChangeTheme(vtapi::vtThemeEnum theme) { return Shell.changeTheme(theme); }
    bool FilterObjects3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return Shell.filterObjects3D(); }
    bool PlacementChanged3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return Shell.placementChanged3D(); }
    bool EndProcess3D() { return Shell.endProcess3D(); }
    bool PlacementChanged2D(double, double, double, bool) { return Shell.placementChanged2D(); }
    bool EndProcess2D() { return Shell.endProcess2D(); }

    int get_idxK(const std::wstring& text) { return kModeIndex(text); }
    vtapi::vtDocumentFormatEnum getDocumentFormatEnum(const std::wstring& text) { return documentFormatOf(text); }

protected:
    // Sets a read-only box of the chosen pipe's view.
    void showValue(int id, double value) const {
        if (auto box = Shell.controls().template get<vtapi::INumericEditControl>(id)) box->SetValue(value);
    }

    // The panel's life cycle, its part switch and every box; it releases every host object and
    // handler when the panel is deleted.
    MultiPartShell<Panel, Record, Part> Shell;

private:
    Panel& self() { return static_cast<Panel&>(*this); }

    const Kind& kind_;
    TesmarBuilder* record_ = nullptr;
};
