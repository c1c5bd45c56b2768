// The command table: one row per menu command, saying which panel it opens, where it may run and
// which builders serve it. Nothing else in the library spells that mapping. The frames that run
// a command (EntryFunctions, CreateModel, CreateFlatOutputs) read a row; a test hands them rows of
// its own. An empty slot is a part not built yet: an empty panel ends the command as cancelled,
// an empty builder builds nothing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

struct ComponentPlan;
struct FlatPart;

using Document = vtapi::SmartPtr<vtapi::IVortanDocument>;
using Paths = std::vector<std::wstring>;

// Runs the command's panel on the record; returns when the panel has ended.
using PanelFn = std::function<void(TesmarBuilder& record, int command, bool isEditMode)>;
// The command's fitting from the confirmed record: its one value, or the refusal. Run once,
// before any document is made.
using EvaluateFn = std::function<Evaluation(const TesmarBuilder& record)>;
// A model asked for whose parts the 3D frame cannot make: the refusal, asked with the evaluation.
using CheckFn = std::function<std::optional<std::wstring>(const TesmarBuilder& record, const Fitting& fitting)>;
// A drawing asked for: the refusal where its sheet cannot hold it, else the sheet planned, which
// the drawing then draws from; asked with the evaluation.
using SheetCheckFn = std::function<SheetCheck(const TesmarBuilder& record, const Fitting& fitting)>;
// A drawing's refusal told from the record before the evaluation, where working out a long
// pattern would cost more than the sheet it cannot stand on: nothing where it is not sure. It
// tells only what the drawing's check would, and only where the evaluation and the model's check
// would not refuse first.
using SheetBoundFn = std::function<std::optional<std::wstring>(const TesmarBuilder& record)>;
// The same for a multi-part kind's own drawing of one component.
using PartCheckFn = std::function<SheetCheck(const TesmarBuilder& record, const Fitting& fitting, const FlatPart&)>;
// The renderers read the record only for their own options (texts, sheet, material, what to show).
// A drawing, a single part's model or a flat outline, built into the given document.
using BuildFn = std::function<void(Document&, const TesmarBuilder& options, const Fitting& fitting)>;
// A multi-part kind's own drawing or outline of one component (its number, or its name).
using PartFn = std::function<void(Document&, const TesmarBuilder& options, const Fitting& fitting, const FlatPart&)>;
// A component part in its own new document: the saved file's path, empty when nothing was saved.
using ComponentFn = std::function<std::wstring(Document&, const TesmarBuilder& options, const Fitting& fitting)>;
using SectorFn = std::function<std::wstring(Document&, const TesmarBuilder& options, const Fitting& fitting, int number)>;
// The assembly of the saved component files, in the order they were built.
using AssemblyFn = std::function<void(Document&, const TesmarBuilder& options, const Fitting& fitting, const Paths&)>;

// The documents a command may run in. A drawing offers every command; a single part builds its
// model in place in a part, a multi-part kind its assembly in an assembly.
struct RunsIn {
    bool drawing = false;
    bool part = false;
    bool assembly = false;
};

inline constexpr RunsIn kDrawingOrPart{.drawing = true, .part = true};
inline constexpr RunsIn kDrawingOrAssembly{.drawing = true, .assembly = true};

struct CommandRow {
    int id = 0;
    const wchar_t* resource = L"";  // the menu's resource name
    PanelFn panel{};
    RunsIn runsIn{};
    // The fitting's evaluation, and the model's own check when a model is asked for.
    EvaluateFn evaluate{};
    CheckFn modelCheck{};
    // The drawing's check of its sheet when a drawing is asked for (a component drawn as this
    // single part asks it too).
    SheetCheckFn drawingCheck{};
    // ...and its refusal told before the evaluation (SheetBoundFn), where one is.
    SheetBoundFn drawingBound{};

    // A single part: its three builders.
    BuildFn drawing{};
    BuildFn model{};
    BuildFn outline{};

    // A multi-part kind: the plan of its components (drawings and outlines in order, sheets, files)...
    const ComponentPlan* parts = nullptr;
    // ...the kind's own builders of a component's drawing and outline, where the plan asks for them
    // (the others are drawn by the single-part rows the plan names)...
    PartFn drawingPart{};
    PartFn outlinePart{};
    PartCheckFn drawingPartCheck{};
    // ...and its model: the component parts in the order built, for the reducing elbow one part
    // per sector after them, then the assembly of the saved files.
    std::vector<ComponentFn> components{};
    SectorFn sector{};
    AssemblyFn assembly{};
};

using CommandTable = std::span<const CommandRow>;

// The library's rows, in the menu's order.
CommandTable commandTable();

// The row of a command id; null for an id the table does not hold.
inline const CommandRow* findCommand(CommandTable table, int id) {
    for (const CommandRow& row : table)
        if (row.id == id) return &row;
    return nullptr;
}

// The 3D document a command's model is built in: an assembly for a multi-part kind, else a part.
inline vtapi::vtDocumentTypeEnum modelDocumentOf(const CommandRow& row) {
    return row.runsIn.assembly ? vtapi::vtDocumentTypeAssembly : vtapi::vtDocumentTypePart;
}
