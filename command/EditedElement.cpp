// What an edit of a single part finds in its element; see EditedElement.h.
#include "command/EditedElement.h"

#include "vtapi_model.h"

bool editedElementListsItsBody(Document& document) {
    if (!document) return true;
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return true;
    auto element = model->GetEditedMacroElement().query<vtapi::IMacroElement>();
    if (!element) return true;
    bool sketch = false, body = false;
    for (const auto& object : element->GetObjects()) {
        if (object.query<vtapi::IModelSketch>()) sketch = true;
        if (object.query<vtapi::ISheetBody>() || object.query<vtapi::IRevolutionFeature>()) body = true;
    }
    return sketch && body;
}
