// The run of one command; see EntryFunctions.h.
#include "core/EntryFunctions.h"

#include <memory>

#include "core/BoxRanges.h"
#include "core/ComponentPlans.h"
#include "core/DocumentSetup.h"
#include "core/OutputDispatch.h"
#include "core/Refusal.h"
#include "vtapi_application.h"

namespace {

// The sheet of every drawing the run prepares: the first component's for a multi-part kind.
const FormatSheet& drawingSheet(const CommandRow& row, const TesmarBuilder& record) {
    return row.parts ? row.parts->firstSheet(record) : record.Sheet;
}

void outputsInDrawing(const CommandRow& row, Document& active, TesmarBuilder& record, const CommandOutputs& outputs) {
    if (record.IsCreateDrawing) {
        prepareDrawingSheet(active, drawingSheet(row, record));
        outputs.drawing(active, &record);
    }
    if (record.IsCreateModel) {
        Document model = addDocument(modelDocumentOf(row));
        if (model) outputs.model(model, &record);
    }
    if (record.IsCreateDXF) {
        Document fragment = addDocument(vtapi::vtDocumentTypeFragment);
        if (fragment) outputs.fragment(fragment, &record);
    }
}

void outputsIn3D(const CommandRow& row, Document& active, TesmarBuilder& record, const CommandOutputs& outputs) {
    if (record.IsCreateModel) {
        // The edited element stays until the model's close puts its rebuilt one in its place, so an
        // edit refused or stopped on the way loses nothing. Component parts are rewritten over
        // their files, so their open documents go first.
        if (record.IsEditMode && row.parts)
            for (const std::wstring& file : row.parts->componentFiles(record)) CloseOpenDocument(file);
        outputs.model(active, &record);
    }
    if (record.IsCreateDrawing) {
        Document drawing = addDocument(vtapi::vtDocumentTypeDrawing);
        if (drawing) {
            prepareDrawingSheet(drawing, drawingSheet(row, record));
            outputs.drawing(drawing, &record);
        }
    }
    if (record.IsCreateDXF) {
        Document fragment = addDocument(vtapi::vtDocumentTypeFragment);
        if (fragment) outputs.fragment(fragment, &record);
    }
}

}  // namespace

const CommandOutputs& libraryOutputs() {
    static const CommandOutputs outputs{CreateDrawing, CreateModel, CreateFragment};
    return outputs;
}

void runCommandRow(const CommandRow& row, Document& active, bool isEditMode, const CommandOutputs& outputs) {
    auto record = std::make_unique<TesmarBuilder>(isEditMode);
    const RefusalRun run;
    // Without a panel yet the command ends as cancelled: the record keeps PPR_CANCEL.
    if (row.panel) row.panel(*record, row.id, isEditMode);
    if (record->GetPropertyPanelResult() != PPR_OK || !active) return;
    // A stored section handed over as it stands can carry a density no output can write, or sizes
    // no box would take (a section damaged by hand).
    // A fitting of several parts is built whole or refused whole: before the first document.
    if (!headIsBuildable(*record) || (record->GetIsEditMode() && !valuesWithinBoxes(*record)) ||
        (row.completes && !row.completes(*record))) {
        tellNotBuildable();
        return;
    }
    // So is a model asked for whose parts the 3D frame cannot make (a sheet too thick for the seam's
    // gap): refused with its own message before a drawing of the fitting is saved.
    if (record->IsCreateModel && row.modelCheck && !row.modelCheck(record.get())) return;
    const int type = active->GetType();
    if (type == vtapi::vtDocumentTypeDrawing) outputsInDrawing(row, active, *record, outputs);
    else if (type == modelDocumentOf(row)) outputsIn3D(row, active, *record, outputs);
}
