// The outputs of a confirmed command, served by its row of the command table: the 3D model, the
// drawings and the flat outlines. The command is evaluated once first (its fitting, and for a
// multi-part kind each component's drawing and outline as its plan lays them out); the outputs
// then only render that evaluation. A multi-part kind builds one part, drawing or outline per
// component. The ...With forms take the table to read (a test hands its own rows).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command/Commands.h"
#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"

// One component's drawing or outline of a multi-part kind: the builder that draws it, the record
// it reads its options from (for a component drawn as a single part, that part's record as the
// plan writes it), the fitting it draws (a drawing's with the sheet its check planned) and the
// sheet of its drawing's own document.
struct FlatComponent {
    BuildFn build;
    std::shared_ptr<const TesmarBuilder> options;
    Fitting fitting;
    FormatSheet sheet{};
};

// A command evaluated once, before any document: what every output it builds renders. The
// fitting carries the sheet the drawing's check planned, which the drawing draws from.
struct EvaluatedCommand {
    const CommandRow* row = nullptr;
    Fitting fitting;
    std::vector<FlatComponent> drawings;  // multi-part kinds, when a drawing is asked for
    std::vector<FlatComponent> outlines;  // multi-part kinds, when an outline is asked for
};

struct CommandEvaluation {
    EvaluatedCommand command;
    std::optional<std::wstring> refusal;  // set when the values cannot be built: the text to tell
};

// The outputs an evaluation is made for.
struct OutputsAsked {
    bool drawing = false;
    bool model = false;
    bool outline = false;
};
inline OutputsAsked outputsAskedBy(const TesmarBuilder& record) {
    return {.drawing = record.IsCreateDrawing, .model = record.IsCreateModel, .outline = record.IsCreateDXF};
}

// Evaluates the record's command against its row for the outputs asked (the model's own check only
// when the model is). Tells nothing.
CommandEvaluation evaluateCommand(CommandTable table, const CommandRow& row, const TesmarBuilder& record,
                                  OutputsAsked asked);

// The outputs of an evaluated command.
void buildDrawing(Document& document, const TesmarBuilder& record, const EvaluatedCommand& command);
void buildModel(Document& document, const TesmarBuilder& record, const EvaluatedCommand& command);
void buildOutline(Document& document, const TesmarBuilder& record, const EvaluatedCommand& command);

// One output on its own: the record's command evaluated, then built, or its refusal told. For a
// caller outside a command's run (tests); the record's output choices say what is evaluated.
void CreateModel(Document& document, TesmarBuilder* record);
void CreateDrawing(Document& document, TesmarBuilder* record);
void CreateFragment(Document& document, TesmarBuilder* record);

void CreateModelWith(CommandTable table, Document& document, TesmarBuilder* record);
void CreateDrawingWith(CommandTable table, Document& document, TesmarBuilder* record);
void CreateFragmentWith(CommandTable table, Document& document, TesmarBuilder* record);
