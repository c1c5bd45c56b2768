// The drawing and flat-outline outputs. Both walk the same frame: a single part's builder gets
// the given document; a multi-part kind's components, as its evaluation laid them out, go the
// first into the given document and each further one into a new document (a drawing with the
// component's sheet, or a fragment). A component whose builder is not built yet is passed over
// and the others are still made (the reducing elbow's half-sectors before its sectors' drawings
// exist).
#include "command/DocumentSetup.h"
#include "command/OutputDispatch.h"
#include "core/Refusal.h"
#include "vtapi_application.h"

namespace {

enum class FlatKind { Drawing, Outline };

// The document of each component in turn: the given one first, then a new drawing with the
// component's sheet, or a new fragment. Null when the host gives no document.
class Documents {
public:
    Documents(FlatKind kind, Document& given) : kind_(kind), given_(given) {}

    Document* next(const FormatSheet& sheet) {
        if (!givenUsed_) {
            givenUsed_ = true;
            return &given_;
        }
        if (kind_ == FlatKind::Drawing) {
            current_ = addDocument(vtapi::vtDocumentTypeDrawing);
            prepareDrawingSheet(current_, sheet);
        } else {
            current_ = addDocument(vtapi::vtDocumentTypeFragment);
        }
        return current_ ? &current_ : nullptr;
    }

private:
    FlatKind kind_;
    Document& given_;
    Document current_;
    bool givenUsed_ = false;
};

void flatOutput(FlatKind kind, Document& document, const TesmarBuilder& record, const EvaluatedCommand& command) {
    if (!command.row) return;
    const CommandRow& row = *command.row;
    if (row.parts) {
        Documents documents(kind, document);
        for (const FlatComponent& part : kind == FlatKind::Drawing ? command.drawings : command.outlines)
            if (Document* next = documents.next(part.sheet)) part.build(*next, *part.options, part.fitting);
        return;
    }
    const BuildFn& single = kind == FlatKind::Drawing ? row.drawing : row.outline;
    if (single) single(document, record, command.fitting);
}

// The record's command evaluated for one output, then built; a refusal is told and builds nothing.
template <class Build>
void evaluateAndBuild(CommandTable table, Document& document, TesmarBuilder& record, OutputsAsked asked, Build build) {
    const CommandRow* row = findCommand(table, record.GetCommand());
    if (!row) return;
    CommandEvaluation evaluation = evaluateCommand(table, *row, record, asked);
    if (evaluation.refusal) {
        tellNotBuildable(*evaluation.refusal);
        return;
    }
    build(document, record, evaluation.command);
}

}  // namespace

void buildDrawing(Document& document, const TesmarBuilder& record, const EvaluatedCommand& command) {
    flatOutput(FlatKind::Drawing, document, record, command);
}

void buildOutline(Document& document, const TesmarBuilder& record, const EvaluatedCommand& command) {
    flatOutput(FlatKind::Outline, document, record, command);
}

void CreateDrawingWith(CommandTable table, Document& document, TesmarBuilder* record) {
    evaluateAndBuild(table, document, *record, {.drawing = true}, buildDrawing);
}

void CreateFragmentWith(CommandTable table, Document& document, TesmarBuilder* record) {
    evaluateAndBuild(table, document, *record, {.outline = true}, buildOutline);
}

void CreateModelWith(CommandTable table, Document& document, TesmarBuilder* record) {
    evaluateAndBuild(table, document, *record, {.model = true}, buildModel);
}

void CreateDrawing(Document& document, TesmarBuilder* record) { CreateDrawingWith(commandTable(), document, record); }
void CreateFragment(Document& document, TesmarBuilder* record) { CreateFragmentWith(commandTable(), document, record); }
void CreateModel(Document& document, TesmarBuilder* record) { CreateModelWith(commandTable(), document, record); }
