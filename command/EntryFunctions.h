// The run of one command, the frame every row of the command table runs in: the record, the
// panel, then the ticked outputs in the documents that fit the active one.
#pragma once

#include "command/Commands.h"
#include "command/OutputDispatch.h"
#include "core/TesmarBuilder.h"

// The three outputs a confirmed command builds.
using OutputFn = std::function<void(Document&, const TesmarBuilder& record, const EvaluatedCommand& command)>;
struct CommandOutputs {
    OutputFn drawing;
    OutputFn model;
    OutputFn fragment;
};

// The library's outputs: the drawing, model and outline dispatch over the command table.
const CommandOutputs& libraryOutputs();

// Runs the row's panel on a fresh record; after OK evaluates the fitting once (told and ended
// there when it is refused) and builds the outputs the user ticked. In a
// drawing the drawing goes into it and the model and outline into new documents; in the row's 3D
// document the model is built in place (an edit first removes the edited element and closes the
// component files it rewrites) and the drawing and outline go into new documents. Any other
// document gets nothing.
// The table is the one the row's components are drawn by (a test hands its own).
void runCommandRow(const CommandRow& row, Document& active, bool isEditMode, const CommandOutputs& outputs,
                   CommandTable table = commandTable());
