// The shared frame of the flat-contour builders: pieces into the active view, refresh, save, DXF.
#include "fragments/ContourFrame.h"

#include "rendering/OutlineGraphics.h"
#include "core/Refusal.h"
#include "fragments/FragmentSaving.h"

namespace contour {

void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                     const Outline& outline) {
    drawFlatContour(document, outline, record.GetObozn(), record.GetName());
}

void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const Outline& outline,
                     const std::wstring& obozn, const std::wstring& name) {
    // The cutter gets nothing rather than a pattern with a coordinate that is not a number, and
    // an empty fragment is not saved as if it were a part's outline.
    if (outline.empty() || !geometry::allPointsFinite(outline)) {
        tellNotBuildable();
        return;
    }
    if (!document) return;
    auto draft = document.query<vtapi::IDraftDocument>();
    if (!draft) return;
    auto view = draft->GetViewDirectory()->GetViews()->GetActiveView();
    auto graphics = view ? view.query<vtapi::IViewGraphics>() : vtapi::SmartPtr<vtapi::IViewGraphics>();
    if (!graphics) return;

    drawOutline(*graphics, outline);
    document->GetDocumentView()->Refresh(2);
    saveFileFragment(document, obozn, name);
    saveFileDXF(document, obozn, name);
}

}  // namespace contour
