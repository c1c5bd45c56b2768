// The 3D output of an evaluated command: a single part into the given document, or each component
// as a saved part of its own and then the assembly of those files. A component the user did not save stops the
// assembly, and the user is told so. A kind with a component builder not built yet builds nothing.
#include <utility>

#include "command/ComponentPlans.h"
#include "command/DocumentSetup.h"
#include "command/OutputDispatch.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "vtapi_application.h"

namespace {

// Builds components one by one, each into a new part document, keeping the saved paths
// untrimmed; the first that comes back without a file stops the chain.
class ComponentChain {
public:
    template <class Build>
    bool add(Build&& build) {
        if (stopped_) return false;
        Document part = addDocument(vtapi::vtDocumentTypePart);
        std::wstring path = build(part);
        if (trim(path).empty()) {
            stopped_ = true;
            tellAssemblyNotBuilt();
            return false;
        }
        paths_.push_back(std::move(path));
        return true;
    }

    const Paths& paths() const { return paths_; }

private:
    static void tellAssemblyNotBuilt() {
        if (!vortanAppl) return;
        vortanAppl->MessageBox(translate(L"Деталь не сохранена. Сборка не построена."),
                               translate(L"Сообщение"), 0x30, 0, 0);
    }

    Paths paths_;
    bool stopped_ = false;
};

bool everyPartBuilt(const CommandRow& row) {
    if (!row.assembly || row.components.empty()) return false;
    for (const ComponentFn& component : row.components)
        if (!component) return false;
    return !row.parts->sectorCount || row.sector;
}

void buildAssembly(const CommandRow& row, Document& assembly, const TesmarBuilder& record, const Fitting& fitting) {
    if (!everyPartBuilt(row)) return;
    ComponentChain chain;
    for (const ComponentFn& component : row.components)
        if (!chain.add([&](Document& d) { return component(d, record, fitting); })) return;
    if (row.parts->sectorCount)
        for (int i = 1; i <= row.parts->sectorCount(record); ++i)
            if (!chain.add([&](Document& d) { return row.sector(d, record, fitting, i); })) return;
    row.assembly(assembly, record, fitting, chain.paths());
}

}  // namespace

void buildModel(Document& document, const TesmarBuilder& record, const EvaluatedCommand& command) {
    if (!command.row) return;
    const CommandRow& row = *command.row;
    if (row.parts) buildAssembly(row, document, record, command.fitting);
    else if (row.model) row.model(document, record, command.fitting);
}
