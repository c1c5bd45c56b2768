// What an edit's panel took of the values stored with the fitting it edits (the "PARAMS" section
// of the macro element being edited), as the stand-in saw the panel read the section: each key
// asked for, and what the section holds. A value the panel could not take as this fitting's own
// starts its box on a new fitting's value, and a rebuild from it would silently be another
// fitting than the one saved: a host that shows no panel tells the user so.
#pragma once

#include <string>
#include <vector>

#include "sim_object.h"

namespace hostsim {

class SimDocument;

// A stored value the panel asked for that is not this fitting's as it stands.
struct DamagedValue {
    enum class Fault {
        Missing,          // the section holds no value under the key
        Repeated,         // it holds several (the panel took the first)
        AnotherCommands,  // the section holds keys this fitting's panel never asks for: its values are another command's
    };
    std::wstring key;
    Fault fault = Fault::Missing;
    std::vector<vtapi::StorageValue> stored;  // what the section holds under the key
};

struct StoredValues {
    enum class State {
        NotRead,  // no edit, or its panel read no stored value
        Whole,    // each value the panel read stands once in the section, and nothing else does
        Lost,     // none is left (no section, or an empty one): the panel opened on a new fitting's values
        Damaged,
    };
    State state = State::NotRead;
    std::vector<DamagedValue> damaged;  // in the order the panel read them, each key once
    std::vector<std::wstring> foreign;  // the keys the section holds that the panel never asked for
};

// The stored values the panel open on the document's edited element read so far.
StoredValues storedValuesRead(const SimDocument& document);

}  // namespace hostsim
