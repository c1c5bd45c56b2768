// A builder as a test hands it to its host: a renderer of a fitting's value is first handed the
// value evaluated from the record, as the command's run would hand it; a refusal is told the way
// the run tells it and nothing is drawn. A builder that still reads the record is called as it is.
#pragma once

#include <functional>
#include <type_traits>

#include "common/evaluated_call.h"
#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

namespace testhost {

class TestedBuilder {
public:
    using Document = vtapi::SmartPtr<vtapi::IVortanDocument>;

    template <class Build>
        requires std::is_invocable_v<const Build&, Document&, TesmarBuilder*>
    TestedBuilder(Build build)  // NOLINT
        : run_([build](Document& document, TesmarBuilder& record) { build(document, &record); }) {}

    template <class Value>
    TestedBuilder(void (*render)(Document&, const TesmarBuilder&, const Value&))  // NOLINT
        : run_([render](Document& document, TesmarBuilder& record) { renderEvaluated(render, document, record); }) {}
    // A drawing that takes the sheet its check planned: handed none, it plans its sheet itself.
    template <class Value>
    TestedBuilder(void (*render)(Document&, const TesmarBuilder&, const Value&, const PlannedSheet&))  // NOLINT
        : run_([render](Document& document, TesmarBuilder& record) { renderEvaluated(render, document, record); }) {}

    void operator()(Document& document, TesmarBuilder& record) const { run_(document, record); }

private:
    std::function<void(Document&, TesmarBuilder&)> run_;
};

// A kind's own renderer of one numbered component bound to its number, as a test hands it: handed
// the value evaluated from the record as the command's run hands it; a refusal is told the way the
// run tells it and nothing is drawn.
template <auto Render, int Number>
void withNumber(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    renderEvaluated(Render, document, *record, Number);
}

}  // namespace testhost
