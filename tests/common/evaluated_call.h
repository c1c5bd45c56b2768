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

template <class F>
struct RendererOf;
template <class R, class V, class... A>
struct RendererOf<R (*)(vtapi::SmartPtr<vtapi::IVortanDocument>&, const TesmarBuilder&, const V&, A...)> {
    using Value = V;
    using Result = R;
};

template <auto Render, class... Rest>
auto evaluated(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, Rest... rest) {
    using Renderer = RendererOf<decltype(Render)>;
    const Evaluation evaluation = Renderer::Value::evaluate(*record);
    if (evaluation.isRefused()) {
        tellNotBuildable(*evaluation.refusal);
        return typename Renderer::Result();
    }
    return Render(document, *record, evaluation.fitting.template as<typename Renderer::Value>(), std::move(rest)...);
}

}  // namespace testhost
