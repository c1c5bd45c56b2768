// A small plug-in panel for driving the stand-in's panels: a few controls of each kind, the ten
// handlers registered the way the library registers them, and a log of every call the host makes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sim_application.h"
#include "panel/sim_process.h"

namespace paneltest {

inline const std::wstring kOwner = L"handlerTest";

// Control ids of the test panel.
enum Id : int {
    Diameter = 301,      // real edit 10..1000, 100; valid from 50 on
    Count = 302,         // integer edit 3..1000, 12
    Format = 303,        // text list A3, A4, "Пользовательский", in a group frame 398 of the same caption
    Angle = 304,         // real list 0/90/180/270 that takes typed values in 0..359
    Model = 305,         // check box, ticked
    Orientation = 306,   // icon group: 396 horizontal (pressed), 397 vertical
    Material = 330,      // text box with the chooser button 331
    HiddenDiameter = 308,  // a second "Диаметр D, мм", hidden
    Multiplicity = 309,  // integer list 1..3
    Sectors = 325,       // grid 3 x 3, header row, column 1 editable
    ErrorRow = 356,      // the error link, button 357
    FormatGroup = 398,
};

struct TestPanel {
    explicit TestPanel(hostsim::SimApplication& app);

    // Registers the panel, theme and process handlers, then runs the process of the kind.
    void run(bool drawing);

    bool valid();
    std::wstring errorText();

    hostsim::SimApplication& app;
    vtapi::SmartPtr<vtapi::IPropertyPanel> panel;
    vtapi::SmartPtr<vtapi::INumericEditControl> diameter, count, hiddenDiameter;
    vtapi::SmartPtr<vtapi::IComboListControl> format, angle, multiplicity;
    vtapi::SmartPtr<vtapi::ICheckBoxControl> model;
    vtapi::SmartPtr<vtapi::IRadioGroupControl> orientation;
    vtapi::SmartPtr<vtapi::ITextEditControl> material;
    vtapi::SmartPtr<vtapi::IGridControl> sectors;
    vtapi::SmartPtr<vtapi::IButtonsControl> errorRow;
    vtapi::SmartPtr<vtapi::IProcess2D> process2D;
    vtapi::SmartPtr<vtapi::IProcess3D> process3D;

    bool acceptClose = true;  // ButtonClick answers true for OK and Cancel
    bool stopped = false;
    std::vector<std::string> log;
};

}  // namespace paneltest
