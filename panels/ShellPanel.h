// The host's events of a panel, each handed to the shell that runs it, written once for every panel
// class. A panel derives from ShellPanel<Panel, Shell>, giving itself (`*this`) and the shell's other
// arguments; it supplies what the shell asks of it (rules, pictures, bend radius) and names its own
// ButtonClick or ChangeControlValue only where it does more than the shell, calling the shell first.
#pragma once

#include <string>
#include <utility>

#include "host/vtapi.h"
#include "panels/CommonPages.h"
#include "panels/PanelShell.h"

template <class Panel, class ShellType>
class ShellPanel {
public:
    // `panel` is the derived panel itself, passed while it is being made; the shell keeps it and
    // holds no host object yet.
    template <class... Args>
    explicit ShellPanel(Panel& panel, Args&&... args) : Shell(panel, std::forward<Args>(args)...) {}
    ShellPanel(const ShellPanel&) = delete;
    ShellPanel& operator=(const ShellPanel&) = delete;

    // Builds and runs the panel; returns when it has ended.
    void CreatePropertyPanel() { Shell.createPropertyPanel(); }

    // ---- The host's events.
    bool ButtonClick(int button) { return Shell.buttonClick(button); }
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
        Shell.changeControlValue(control);
    }
    void ControlCommand(const vtapi::SmartPtr<vtapi::IPropertyControl>& control, int command) {
        Shell.controlCommand(control, command);
    }
    bool ButtonUpdate(int button, bool& enable, int& check) { return Shell.buttonUpdate(button, enable, check); }
    bool ChangeTheme(vtapi::vtThemeEnum theme) { return Shell.changeTheme(theme); }
    bool FilterObjects3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return Shell.frame().filterObjects3D(); }
    bool PlacementChanged3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) {
        return Shell.frame().placementChanged3D();
    }
    bool EndProcess3D() { return Shell.frame().endProcess3D(); }
    bool PlacementChanged2D(double, double, double, bool) { return Shell.frame().placementChanged2D(); }
    bool EndProcess2D() { return Shell.frame().endProcess2D(); }

    int get_idxK(const std::wstring& text) { return kModeIndex(text); }
    // A single-part panel has one format list; each part of a multi-part panel has its own, so
    // there the text is given.
    vtapi::vtDocumentFormatEnum getDocumentFormatEnum()
        requires requires(const ShellType& shell) { shell.ids(); }
    {
        return documentFormatOf(Shell.controls().listText(Shell.ids().sheet.format));
    }
    vtapi::vtDocumentFormatEnum getDocumentFormatEnum(const std::wstring& text)
        requires requires(const ShellType& shell) { shell.parts(); }
    {
        return documentFormatOf(text);
    }

protected:
    // The panel's life cycle, its type or part switch and every box; it releases every host object
    // and handler when the panel is deleted.
    ShellType Shell;
};
