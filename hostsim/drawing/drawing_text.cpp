// Text rows and pieces of a drawing, and their JSON form.
#include "drawing_text.h"

#include "text.h"

namespace hostsim {

namespace {

// Rows and pieces are reached by index: adding a row may move the others in memory.
class TextPieceObject : public SimObject, public virtual vtapi::ITextPiece, public virtual vtapi::ITextPieceFont {
public:
    // Both indexes are fixed at creation and never updated, so this object means "the piece now at
    // this place", not one particular piece.
    TextPieceObject(vtapi::IAPIObject* owner, TextData* text, size_t row, size_t piece)
        : owner_(owner), text_(text), row_(row), piece_(piece) {}

    void SetString(const std::wstring& value) override {
        if (TextPieceData* p = piece()) p->text = value;
    }
    // The setters write straight into the text data, so there is nothing left to commit here.
    void ApplyChanges() override {}
    void SetHeight(double mm) override {
        if (TextPieceData* p = piece()) p->height = mm;
    }

private:
    // Looks the piece up afresh on every call, since a stored pointer would dangle once either
    // vector grows. The row is tested first because the second test indexes with it. Null makes
    // the setters do nothing: after setWholeText leaves one row without pieces, an object for row
    // 0, piece 0 finds 0 >= 0 and gets null.
    TextPieceData* piece() {
        if (row_ >= text_->rows.size() || piece_ >= text_->rows[row_].pieces.size()) return nullptr;
        return &text_->rows[row_].pieces[piece_];
    }
    // Holds the owner for as long as this object lives, because text_ is a bare pointer into data
    // the owner keeps.
    vtapi::SmartPtr<vtapi::IAPIObject> owner_;
    TextData* text_;
    size_t row_;
    size_t piece_;
};

class TextRowObject : public SimObject, public virtual vtapi::ITextRow {
public:
    TextRowObject(vtapi::IAPIObject* owner, TextData* text, size_t row) : owner_(owner), text_(text), row_(row) {}

    void SetOptionA(int value) override {
        if (TextRowData* r = row()) r->optionA = value;
    }
    void SetOptionB(int value) override {
        if (TextRowData* r = row()) r->optionB = value;
    }
    void SetString(const std::wstring& value) override {
        if (TextRowData* r = row()) r->text = value;
    }
    vtapi::SmartPtr<vtapi::ITextPiece> AddItem() override {
        TextRowData* r = row();
        // The row may have been removed since this object was made; the caller then gets an empty
        // pointer.
        if (!r) return {};
        r->pieces.push_back({});
        return makeObject<TextPieceObject>(owner_.get(), text_, row_, r->pieces.size() - 1);
    }

private:
    // A row object for index 0 outlives setWholeText and goes on to edit the new single row, while
    // one for index 2 gets null, as 2 < 1 fails.
    TextRowData* row() { return row_ < text_->rows.size() ? &text_->rows[row_] : nullptr; }
    vtapi::SmartPtr<vtapi::IAPIObject> owner_;
    TextData* text_;
    size_t row_;
};

class TextBodyObject : public SimObject, public virtual vtapi::ITextBody {
public:
    TextBodyObject(vtapi::IAPIObject* owner, TextData* text) : owner_(owner), text_(text) {}

    void SetString(const std::wstring& value) override { setWholeText(*text_, value); }
    vtapi::SmartPtr<vtapi::ITextRow> AddLine() override { return addTextRow(owner_.get(), *text_); }

private:
    vtapi::SmartPtr<vtapi::IAPIObject> owner_;
    TextData* text_;
};

}  // namespace

void setWholeText(TextData& text, const std::wstring& value) {
    // One plain row; a row already there is reused with its room.
    text.rows.resize(1);
    TextRowData& row = text.rows.front();
    // resize keeps an existing first row as it was, so its options and pieces must be reset by
    // hand. An empty value still leaves one row, not none.
    row.optionA = row.optionB = 0;
    row.text = value;
    row.pieces.clear();
}

vtapi::SmartPtr<vtapi::ITextRow> addTextRow(vtapi::IAPIObject* owner, TextData& text) {
    text.rows.push_back({});
    return makeObject<TextRowObject>(owner, &text, text.rows.size() - 1);
}

vtapi::SmartPtr<vtapi::ITextBody> makeTextBody(vtapi::IAPIObject* owner, TextData* text) {
    return makeObject<TextBodyObject>(owner, text);
}

vtapi::SmartPtr<vtapi::IVortanAPIObject> makeTextContent(vtapi::IAPIObject* owner, TextData* text) {
    // The temporary pointer lives until the end of the full expression, so the object still exists
    // when the returned pointer is built from it.
    return vtapi::SmartPtr<vtapi::IVortanAPIObject>(makeObject<TextBodyObject>(owner, text).get());
}

std::vector<std::wstring> textLines(const TextData& text) {
    std::vector<std::wstring> lines;
    for (const TextRowData& row : text.rows) {
        std::wstring line = row.text;
        // Pieces are joined without a separator: row text "A" with pieces "B" and "C" gives "ABC".
        for (const TextPieceData& piece : row.pieces) line += piece.text;
        lines.push_back(line);
    }
    return lines;
}

// Options are not looked at here, unlike the plain test in writeText. The result points into the
// text and goes stale when its rows change.
const std::wstring* singleRowText(const TextData& text) {
    return text.rows.size() == 1 && text.rows[0].pieces.empty() ? &text.rows[0].text : nullptr;
}

std::wstring plainText(const TextData& text) {
    if (const std::wstring* single = singleRowText(text)) return *single;
    std::wstring all;
    for (const std::wstring& line : textLines(text)) {
        if (!all.empty()) all += L"\n";
        all += line;
    }
    return all;
}

void writeText(JsonWriter& out, const TextData& text) {
    // A text with no rows is not plain: it is saved as an empty "rows" array, which keeps it
    // distinct on reading from one empty row, saved as an empty string.
    const bool plain = text.rows.size() == 1 && text.rows[0].optionA == 0 && text.rows[0].optionB == 0 &&
                       text.rows[0].pieces.empty();
    if (plain) {
        out.value(text.rows[0].text);
        return;
    }
    out.beginObject().key("rows").beginArray();
    for (const TextRowData& row : text.rows) {
        out.beginObject().member("optionA", row.optionA).member("optionB", row.optionB).member("text", row.text);
        // The key is left out for a row without pieces; textFromJson accepts its absence.
        if (!row.pieces.empty()) {
            out.key("pieces").beginArray();
            for (const TextPieceData& p : row.pieces)
                out.beginObject().member("text", p.text).member("height", p.height).endObject();
            out.endArray();
        }
        out.endObject();
    }
    out.endArray().endObject();
}

TextData textFromJson(const nlohmann::json& j) {
    TextData text;
    if (j.is_string()) {
        setWholeText(text, fromUtf8(j.get<std::string>()));
        return text;
    }
    // Any other JSON, null included, yields a text with no rows.
    if (!j.is_object() || !j.contains("rows")) return text;
    for (const nlohmann::json& r : j.at("rows")) {
        TextRowData row;
        // value() uses the default only for a missing key; it throws if the row is not an object
        // or a string stands where a number is expected.
        row.optionA = r.value("optionA", 0);
        row.optionB = r.value("optionB", 0);
        row.text = fromUtf8(r.value("text", std::string()));
        if (r.contains("pieces")) {
            // The braces fill TextPieceData by position, so its fields must stay in the order
            // text, height.
            for (const nlohmann::json& p : r.at("pieces"))
                row.pieces.push_back({fromUtf8(p.value("text", std::string())), p.value("height", 0.0)});
        }
        text.rows.push_back(row);
    }
    return text;
}

}  // namespace hostsim
