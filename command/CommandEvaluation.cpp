// The one evaluation of a confirmed command; see OutputDispatch.h. A multi-part kind's components
// drawn as single parts are written into copies of the record, one after the other as the plan
// lays them out, and each copy is evaluated as that single part: a component that cannot be built
// refuses the whole fitting here, before its first document. A drawing's sheet is planned here by
// its check, and the plan goes with the fitting to the drawing; a long pattern's sheet its row can
// refuse from the record alone is refused before the pattern is worked.
#include "command/ComponentPlans.h"
#include "command/OutputDispatch.h"

namespace {

// A component's drawing refused: the message says which part's it is.
std::wstring ofPart(const FlatPart& part, std::wstring refusal) {
    if (part.title.find_first_not_of(L" \t") == std::wstring::npos) return refusal;
    return L"Деталь «" + part.title + L"». " + refusal;
}

// The components' drawings refused, each with its part: where one of them no format holds, that
// one alone, for no format chosen for the others builds the fitting; else every part that does
// not fit with the format that holds it, so that one round on the panel mends them all.
class PartRefusals {
public:
    void add(const FlatPart& part, const SheetCheck& check) {
        if (!check.refusal) return;
        std::wstring told = ofPart(part, *check.refusal);
        if (check.noFormat && !nowhere_) nowhere_ = told;
        all_ += (all_.empty() ? L"" : L" ") + told;
    }
    // Whether a part no format holds was told: the refusal is that one alone, whatever the others'
    // checks would say.
    bool nowhere() const { return nowhere_.has_value(); }
    std::optional<std::wstring> refusal() const {
        if (nowhere_) return nowhere_;
        if (all_.empty()) return std::nullopt;
        return all_;
    }

private:
    std::wstring all_;
    std::optional<std::wstring> nowhere_;
};

enum class FlatOutputKind { Drawing, Outline };

// The builder a component of a multi-part kind is drawn by; empty when it is not built yet.
BuildFn builderOf(CommandTable table, const CommandRow& row, const FlatPart& part, FlatOutputKind kind) {
    const bool drawing = kind == FlatOutputKind::Drawing;
    if (part.drawnAs != 0) {
        const CommandRow* single = findCommand(table, part.drawnAs);
        if (!single) return {};
        return drawing ? single->drawing : single->outline;
    }
    const PartFn& own = drawing ? row.drawingPart : row.outlinePart;
    if (!own) return {};
    return [&own, part](Document& document, const TesmarBuilder& options, const Fitting& fitting) {
        own(document, options, fitting, part);
    };
}

// Each component's builder, options and fitting, in the plan's order. The copies of the record
// carry each write on to the next component, as one record handed from builder to builder would;
// the outlines start from the record as the drawings left it. A component's drawing the sheet
// chosen for it cannot hold does not stop the others' checks: the refusal names every one. Once one
// of them no format holds, the others' sheets are not checked (a sector of an elbow at a thousand
// points is tried on every format): that one alone is told. Their evaluations still run, in order,
// as a component that cannot be built refuses the fitting before any sheet does.
std::optional<std::wstring> evaluateComponents(CommandTable table, const CommandRow& row, const std::vector<FlatPart>& parts,
                                               FlatOutputKind kind, TesmarBuilder& running, const Fitting& kindFitting,
                                               std::vector<FlatComponent>& out) {
    PartRefusals refused;
    for (const FlatPart& part : parts) {
        BuildFn build = builderOf(table, row, part, kind);
        if (!build) continue;
        const bool drawing = kind == FlatOutputKind::Drawing;
        if (!part.write) {
            Fitting fitting = kindFitting;
            if (drawing && part.drawnAs == 0 && row.drawingPartCheck && !refused.nowhere()) {
                SheetCheck check = row.drawingPartCheck(running, kindFitting, part);
                refused.add(part, check);
                fitting = kindFitting.onSheet(std::move(check.plan));
            }
            out.push_back({std::move(build), std::make_shared<const TesmarBuilder>(running), std::move(fitting), part.sheet});
            continue;
        }
        part.write(running, kind == FlatOutputKind::Drawing);
        const CommandRow* single = findCommand(table, part.drawnAs);
        Fitting fitting;
        if (single && single->evaluate) {
            Evaluation e = single->evaluate(running);
            if (e.isRefused()) return e.refusal;
            fitting = std::move(e.fitting);
            if (drawing && single->drawingCheck && !refused.nowhere()) {
                SheetCheck check = single->drawingCheck(running, fitting);
                refused.add(part, check);
                fitting = fitting.onSheet(std::move(check.plan));
            }
        }
        out.push_back({std::move(build), std::make_shared<const TesmarBuilder>(running), std::move(fitting), part.sheet});
    }
    return refused.refusal();
}

}  // namespace

CommandEvaluation evaluateCommand(CommandTable table, const CommandRow& row, const TesmarBuilder& record,
                                  OutputsAsked asked) {
    CommandEvaluation result;
    result.command.row = &row;
    if (asked.drawing && row.drawingBound)
        if (auto refusal = row.drawingBound(record)) return {{}, std::move(refusal)};
    if (row.evaluate) {
        Evaluation e = row.evaluate(record);
        if (e.isRefused()) return {{}, std::move(e.refusal)};
        result.command.fitting = std::move(e.fitting);
    }
    if (asked.model && row.modelCheck)
        if (auto refusal = row.modelCheck(record, result.command.fitting)) return {{}, std::move(refusal)};
    if (asked.drawing && row.drawingCheck) {
        SheetCheck check = row.drawingCheck(record, result.command.fitting);
        if (check.refusal) return {{}, std::move(check.refusal)};
        result.command.fitting = result.command.fitting.onSheet(std::move(check.plan));
    }
    if (!row.parts || !(asked.drawing || asked.outline)) return result;
    const auto parts = row.parts->flatParts(record);
    if (!parts) return {{}, std::wstring()};
    TesmarBuilder running = record;
    if (asked.drawing)
        if (auto refusal = evaluateComponents(table, row, *parts, FlatOutputKind::Drawing, running, result.command.fitting,
                                              result.command.drawings))
            return {{}, std::move(refusal)};
    if (asked.outline)
        if (auto refusal = evaluateComponents(table, row, *parts, FlatOutputKind::Outline, running, result.command.fitting,
                                              result.command.outlines))
            return {{}, std::move(refusal)};
    return result;
}
