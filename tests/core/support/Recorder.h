// Recording doubles of the builders: each call is kept with its argument and a copy of the
// record as the builder saw it, so a test checks what the dispatch handed over.
#pragma once

#include <string>
#include <vector>

#include "command/Commands.h"
#include "core/TesmarBuilder.h"

struct BuilderCall {
    std::string builder;
    int number = 0;            // component or sector number, when the builder takes one
    std::wstring text;         // component name, when the builder takes one
    std::vector<std::wstring> paths;  // what an assembly builder received
    bool hadDocument = false;
    TesmarBuilder record{false};
};

struct Recorder {
    std::vector<BuilderCall> calls;
    // Component builders answer from here in turn ("" once exhausted means "saved nowhere").
    std::vector<std::wstring> savedPaths;
    std::size_t nextPath = 0;

    std::vector<std::string> names() const;
};

// The library's rows (ids, documents, component plans) with every builder slot, built or not,
// a recording double; no panels.
std::vector<CommandRow> recordingTable(Recorder& recorder);
