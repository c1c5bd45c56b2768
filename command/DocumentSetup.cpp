// Host document chores of the command flow; see DocumentSetup.h.
#include "command/DocumentSetup.h"

#include "core/TesmarSystemSettings.h"
#include "vtapi_application.h"
#include "vtapi_drawing.h"

namespace {

// The draft is used unchecked, so callers test it first; the result is empty when the host gives
// no sheet collection.
vtapi::SmartPtr<vtapi::ISheetPage> firstSheet(vtapi::SmartPtr<vtapi::IDraftDocument>& draft) {
    auto sheets = draft->GetSheets();
    return sheets ? sheets->GetItem(0) : vtapi::SmartPtr<vtapi::ISheetPage>();
}

}  // namespace

Document addDocument(vtapi::vtDocumentTypeEnum type) {
    if (!vortanAppl) return {};
    auto documents = vortanAppl->GetDocuments();
    if (!documents) return {};
    return documents->Add(type, true);
}

void prepareDrawingSheet(Document& drawing, const FormatSheet& sheet) {
    if (!drawing) return;
    auto draft = drawing.query<vtapi::IDraftDocument>();
    if (!draft) return;
    if (auto page = firstSheet(draft)) {
        if (auto format = page->GetFormat()) {
            // A user size is set through its two dimensions, any other format through its
            // multiplicity and orientation.
            if (sheet.Format == vtapi::vtFormatUser) {
                format->SetHeight(sheet.Height);
                format->SetWidth(sheet.Width);
            } else {
                format->SetFormat(sheet.Format);
                format->SetMultiplicity(sheet.Multiplicity);
                format->SetVerticalOrientation(sheet.IsVerticalOrientation);
            }
        }
    }
    if (auto page = firstSheet(draft)) page->ApplyChanges();
    if (auto view = drawing->GetDocumentView()) view->Refresh(2);
}

void CloseOpenDocument(std::wstring path) {
    // Stopping on an empty path keeps it from matching a document whose own path is empty, which
    // would be closed unsaved.
    if (path.empty() || !vortanAppl) return;
    auto documents = vortanAppl->GetDocuments();
    if (!documents) return;
    for (int i = 0; i < documents->GetCount(); ++i) {
        auto document = documents->GetItem(i);
        if (!document) continue;
        // The comparison is exact, so the same file spelled with different letter case is not
        // found.
        if (document->GetPathName() == path) {
            document->Close(false);
            // Leaving at once matters: closing a document may shift the collection that the loop
            // is indexing.
            return;
        }
    }
}
