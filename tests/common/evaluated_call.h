// A renderer of a fitting's value called the way a test calls a builder of the record: the value
// is first evaluated from the record, as the command's run evaluates it; a refusal is told the way
// the run tells it and the renderer's empty result is given back. For renderers with more than the
// document, the options and the value (a component's number, the component files' paths).
#pragma once

#include <utility>

#include "core/Evaluation.h"
#include "core/Refusal.h"
#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

namespace testhost {

// The value evaluated from the record, then rendered; a refusal told, the empty result given back.
// A drawing that takes the sheet its check planned is handed none and plans it itself.
template <class R, class V, class... A, class... Rest>
R renderEvaluated(R (*render)(vtapi::SmartPtr<vtapi::IVortanDocument>&, const TesmarBuilder&, const V&, A...),
                  vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder& record, Rest&&... rest) {
    const Evaluation evaluation = V::evaluate(record);
    if (evaluation.isRefused()) {
        tellNotBuildable(*evaluation.refusal);
        return R();
    }
    if constexpr (sizeof...(A) == sizeof...(Rest) + 1)
        return render(document, record, evaluation.fitting.template as<V>(), std::forward<Rest>(rest)..., PlannedSheet());
    else
        return render(document, record, evaluation.fitting.template as<V>(), std::forward<Rest>(rest)...);
}

template <auto Render, class... Rest>
auto evaluated(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, Rest... rest) {
    return renderEvaluated(Render, document, *record, std::move(rest)...);
}

}  // namespace testhost
