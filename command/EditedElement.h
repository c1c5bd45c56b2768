// What an edit of a single part finds in the element it was started on, before its panel opens.
// The rebuild takes away the element together with the sketches and the body it lists and puts a
// new element in their place; whatever of the old build the element does not list stays beside
// the new one, a second body with its own mass and flat pattern.
#pragma once

#include "command/DocumentSetup.h"

// The element being edited in the document lists a sketch and a body (a sheet, a sheet through
// sections, or a revolved solid). True when no element is being edited: the part is then built
// into the document as it stands.
bool editedElementListsItsBody(Document& document);

// What the user is told when it does not: nothing is opened and nothing written.
inline constexpr const wchar_t* kPartEditNotPossible =
    L"В редактируемой детали не найдены её тело или эскизы. Редактирование невозможно.";
