// Texts of a drawing (title-block cells, notes, labels, dimension and leader texts, table cells):
// rows with their options and pieces, the objects that edit them, and their JSON form.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "json_writer.h"
#include "sim_object.h"

namespace hostsim {

struct TextPieceData {
    std::wstring text;
    double height = 0.0;  // character height, mm; 0 = the drawing's standard height
};

struct TextRowData {
    int optionA = 0;
    int optionB = 0;
    std::wstring text;
    std::vector<TextPieceData> pieces;
};

struct TextData {
    std::vector<TextRowData> rows;
};

// The text as a reader sees it: rows joined by line breaks, a row's pieces after its own text.
std::wstring plainText(const TextData& text);
// The same text where it stands when it is one row without pieces (most are: a table cell, a
// figure); null otherwise.
const std::wstring* singleRowText(const TextData& text);
std::vector<std::wstring> textLines(const TextData& text);
// A plain text is saved as a string, anything with options or pieces as {"rows": [...]}.
void writeText(JsonWriter& out, const TextData& text);
TextData textFromJson(const nlohmann::json& j);

// An ITextBody over a text that lives in `owner` (kept alive while the text is edited).
vtapi::SmartPtr<vtapi::ITextBody> makeTextBody(vtapi::IAPIObject* owner, TextData* text);
// The same object handed out as a table cell's content, without asking it for the interface.
vtapi::SmartPtr<vtapi::IVortanAPIObject> makeTextContent(vtapi::IAPIObject* owner, TextData* text);

// The text operations every object answering ITextBody shares.
void setWholeText(TextData& text, const std::wstring& value);
vtapi::SmartPtr<vtapi::ITextRow> addTextRow(vtapi::IAPIObject* owner, TextData& text);

}  // namespace hostsim
