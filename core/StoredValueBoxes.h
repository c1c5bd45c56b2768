// The boxes the edit panel opened last started from the values stored with its fitting, each by
// the key the value was stored under. The panel shows such a box as any other; a host that tells
// its user of damaged stored values (one missing, one stored twice, another command's) asks here
// which box a key fills, so as to name it as the user knows it: by its caption.
#pragma once

#include <string>

// An edit panel begins reading its stored values: the boxes of the one before are forgotten.
void beginStoredValueBoxes();
// The value stored under `key` starts the box `box` (a control id; 0 notes nothing).
void noteStoredValueBox(const std::wstring& key, int box);
// The box the value stored under `key` started; 0 when none did.
int storedValueBox(const std::wstring& key);
