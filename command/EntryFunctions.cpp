// The run of one command; see EntryFunctions.h.
#include "command/EntryFunctions.h"

#include <memory>

#include "core/BoxRanges.h"
#include "command/ComponentPlans.h"
#include "command/DocumentSetup.h"
#include "command/EditedElement.h"
#include "command/OutputDispatch.h"
#include "core/Refusal.h"
#include "vtapi_application.h"

namespace {

// The sheet of every drawing the run prepares: the first component's for a multi-part kind.
const FormatSheet& drawingSheet(const CommandRow& row, const TesmarBuilder& record) {
    return row.parts ? row.parts->firstSheet(record) : record.Sheet;
}

void outputsInDrawing(const CommandRow& row, Document& active, const TesmarBuilder& record,
                      const EvaluatedCommand& command, const CommandOutputs& outputs) {
    if (record.IsCreateDrawing) {
        prepareDrawingSheet(active, drawingSheet(row, record));
        outputs.drawing(active, record, command);
    }
    if (record.IsCreateModel) {
        Document model = addDocument(modelDocumentOf(row));
        if (model) outputs.model(model, record, command);
    }
    if (record.IsCreateDXF) {
        Document fragment = addDocument(vtapi::vtDocumentTypeFragment);
        if (fragment) outputs.fragment(fragment, record, command);
    }
}

void outputsIn3D(const CommandRow& row, Document& active, const TesmarBuilder& record, const EvaluatedCommand& command,
                 const CommandOutputs& outputs) {
    if (record.IsCreateModel) {
        // The edited element stays until the model's close puts its rebuilt one in its place, so an
        // edit refused or stopped on the way loses nothing. Component parts are rewritten over
        // their files, so their open documents go first.
        if (record.IsEditMode && row.parts)
            for (const std::wstring& file : row.parts->componentFiles(record)) CloseOpenDocument(file);
        outputs.model(active, record, command);
    }
    if (record.IsCreateDrawing) {
        Document drawing = addDocument(vtapi::vtDocumentTypeDrawing);
        if (drawing) {
            prepareDrawingSheet(drawing, drawingSheet(row, record));
            outputs.drawing(drawing, record, command);
        }
    }
    if (record.IsCreateDXF) {
        Document fragment = addDocument(vtapi::vtDocumentTypeFragment);
        if (fragment) outputs.fragment(fragment, record, command);
    }
}

// The row of the type the panel showed at OK; the started row when the table holds none by the
// record's command (a panel that names no command).
const CommandRow& shownRow(CommandTable table, const CommandRow& started, const TesmarBuilder& record) {
    if (record.GetCommand() == started.id) return started;
    const CommandRow* shown = findCommand(table, record.GetCommand());
    return shown ? *shown : started;
}

}  // namespace

const CommandOutputs& libraryOutputs() {
    static const CommandOutputs outputs{buildDrawing, buildModel, buildOutline};
    return outputs;
}

void runCommandRow(const CommandRow& row, Document& active, bool isEditMode, const CommandOutputs& outputs,
                   CommandTable table) {
    // An assembly's panel asks for its parts itself; a single part's element is looked at here, so
    // that an edit that could only leave the old body beside the new one never opens.
    if (isEditMode && !row.parts && !editedElementListsItsBody(active)) {
        tellNotBuildable(kPartEditNotPossible);
        return;
    }
    auto record = std::make_unique<TesmarBuilder>(isEditMode);
    // Without a panel yet the command ends as cancelled: the record keeps PPR_CANCEL.
    if (row.panel) row.panel(*record, row.id, isEditMode);
    if (record->GetPropertyPanelResult() != PPR_OK || !active) return;
    // A panel's type strip switches among its kind's commands: what is built is the type shown at
    // OK, which the record names, not the one the command was started as.
    const CommandRow& shown = shownRow(table, row, *record);
    const int type = active->GetType();
    if (type != vtapi::vtDocumentTypeDrawing && type != modelDocumentOf(shown)) return;
    // A stored section handed over as it stands can carry a density no output can write, or sizes
    // no box would take (a section damaged by hand).
    if (!headIsBuildable(*record) || (record->GetIsEditMode() && !valuesWithinBoxes(*record))) {
        tellNotBuildable();
        return;
    }
    // The fitting is evaluated once, for the outputs ticked, before the first document: values
    // that cannot be built (a component of a fitting of several parts, or the parts of a model
    // asked for) are refused here, whole, in their own words.
    const CommandEvaluation evaluation = evaluateCommand(table, shown, *record, outputsAskedBy(*record));
    if (evaluation.refusal) {
        tellNotBuildable(*evaluation.refusal);
        return;
    }
    if (type == vtapi::vtDocumentTypeDrawing) outputsInDrawing(shown, active, *record, evaluation.command, outputs);
    else outputsIn3D(shown, active, *record, evaluation.command, outputs);
}
