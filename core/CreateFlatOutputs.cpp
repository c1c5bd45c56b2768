// The drawing and flat-outline outputs. Both walk the same frame: a single part's builder gets
// the given document; a multi-part kind's components, as its plan lays them out, go the first
// into the given document and each further one into a new document (a drawing with the
// component's sheet, or a fragment). A component drawn by a single-part builder is first written
// into the record as that single part. A component whose builder is not built yet is passed over
// and the others are still made (the reducing elbow's half-sectors before its sectors' drawings
// exist). Values the plan cannot complete build nothing, and the user is told once.
#include "core/ComponentPlans.h"
#include "core/DocumentSetup.h"
#include "core/OutputDispatch.h"
#include "core/Refusal.h"
#include "vtapi_application.h"

namespace {

enum class FlatKind { Drawing, Outline };

// The builder a component of a multi-part kind is drawn by; empty when it is not built yet.
BuildFn builderOf(CommandTable table, const CommandRow& row, const FlatPart& part, FlatKind kind) {
    const bool drawing = kind == FlatKind::Drawing;
    if (part.drawnAs != 0) {
        const CommandRow* single = findCommand(table, part.drawnAs);
        if (!single) return {};
        return drawing ? single->drawing : single->outline;
    }
    const PartFn& own = drawing ? row.drawingPart : row.outlinePart;
    if (!own) return {};
    if (drawing && row.drawingPartUpTo > 0 && part.number > row.drawingPartUpTo) return {};
    return [&own, part](Document& document, TesmarBuilder* record) { own(document, record, part); };
}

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

void buildComponents(CommandTable table, const CommandRow& row, FlatKind kind, Document& given, TesmarBuilder* record) {
    const auto parts = row.parts->flatParts(*record);
    if (!parts) {
        tellNotBuildable();
        return;
    }
    std::vector<BuildFn> builders;
    for (const FlatPart& part : *parts) builders.push_back(builderOf(table, row, part, kind));
    Documents documents(kind, given);
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const FlatPart& part = (*parts)[i];
        if (!builders[i]) continue;
        if (part.write) part.write(*record, kind == FlatKind::Drawing);
        if (Document* document = documents.next(part.sheet)) builders[i](*document, record);
    }
}

void flatOutput(CommandTable table, FlatKind kind, Document& document, TesmarBuilder* record) {
    const CommandRow* row = findCommand(table, record->GetCommand());
    if (!row) return;
    if (row->parts) {
        buildComponents(table, *row, kind, document, record);
        return;
    }
    const BuildFn& single = kind == FlatKind::Drawing ? row->drawing : row->outline;
    if (single) single(document, record);
}

}  // namespace

void CreateDrawingWith(CommandTable table, Document& document, TesmarBuilder* record) {
    flatOutput(table, FlatKind::Drawing, document, record);
}

void CreateFragmentWith(CommandTable table, Document& document, TesmarBuilder* record) {
    flatOutput(table, FlatKind::Outline, document, record);
}

void CreateDrawing(Document& document, TesmarBuilder* record) { CreateDrawingWith(commandTable(), document, record); }

void CreateFragment(Document& document, TesmarBuilder* record) { CreateFragmentWith(commandTable(), document, record); }
