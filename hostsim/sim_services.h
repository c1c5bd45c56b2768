// The seams between the stand-in's areas: the application and documents make panels,
// processes, the plane geometry and the document kinds through these functions, each
// defined by the area that owns it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/stored_values.h"
#include "sim_object.h"

namespace hostsim {

class SimApplication;
class SimDocument;

// One action of the scripted user, in the order given on the command line.
struct SessionAction {
    enum class Kind { Set, Press, SwitchTheme };
    Kind kind = Kind::Set;
    std::wstring key;    // control id or caption (Set), control id (Press)
    std::wstring value;  // the entered value (Set), "light"/"dark" (SwitchTheme)
};

// What the scripted user does while a command runs.
struct Session {
    std::vector<SessionAction> actions;
    std::optional<std::wstring> material;  // the chooser's answer; none = the chooser is cancelled
    std::filesystem::path outDir = "out";  // where save dialogs answer
    // The user named no output folder: an edit's dialogs then answer beside the document edited.
    bool outDirLeftOut = false;
    int cancelSaveDialog = 0;              // the Nth save dialog (1-based) is cancelled; 0 = none
    bool listControls = false;             // print the panel's controls, then cancel
    // A run's writes are held back until it ends, then kept or dropped whole
    // (SimApplication::finishWrites); otherwise each file is written where it goes at once.
    bool stageWrites = false;
    // This fitting's earlier output that stood before the run may be replaced outside an edit's
    // job (never another fitting's file): the user said so beforehand, or is asked on the
    // terminal, listing the files, as a host's save dialog asks.
    bool replace = false;
    bool askBeforeReplacing = false;
    // An edit whose stored values are damaged (model/stored_values.h) is confirmed only once each
    // damaged value's box has been given with --set: a user who sees no panel cannot see a box
    // start on a new fitting's value. Refused otherwise, as a bad argument naming the boxes.
    bool damagedValuesEntered = false;
};

// How the panel ended, as the session saw it.
struct SessionOutcome {
    enum class Result { NotRun, Ok, Invalid, Cancelled, BadArgument };
    Result result = Result::NotRun;
    std::wstring errorText;     // the error list shown when OK stayed disabled
    std::wstring badArgument;   // one line naming a refused entry
    std::wstring controlsListing;
    // Message boxes shown while the panel was open, the click of OK included: any after them is
    // the library's word on the outputs it was to build.
    std::size_t messagesOnPanel = 0;
    // With Session::damagedValuesEntered, how the edit's panel found its stored values, and what
    // the run tells of them once the panel is confirmed: that none were left, or the damaged ones
    // by their boxes, each with what was wrong ("\"Высота H, мм\" (327) missing").
    StoredValues::State storedValues = StoredValues::State::NotRead;
    std::wstring storedValuesNote;
};

// Defined by the panel area.
vtapi::SmartPtr<vtapi::IPropertyPanel> createPropertyPanel(SimApplication& app);
vtapi::SmartPtr<vtapi::IProcess2D> createProcess2D(SimApplication& app);
vtapi::SmartPtr<vtapi::IProcess3D> createProcess3D(SimApplication& app);

// Defined by the geometry area.
vtapi::SmartPtr<vtapi::IPlaneGeometry> createPlaneGeometry(SimApplication& app);

// Defined by the drawing area: the DXF converter, which writes the active document's outline.
vtapi::SmartPtr<vtapi::IFileConverter> createFileConverter(SimApplication& app);

// Defined by the drawing area (types 1, 2) and the model area (types 4, 5); a null answer
// leaves the application to make a document with no content of its own.
vtapi::SmartPtr<SimDocument> createDrawingDocument(SimApplication& app, int type);
vtapi::SmartPtr<SimDocument> createModelDocument(SimApplication& app, int type);

}  // namespace hostsim
