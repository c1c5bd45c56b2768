#include "json_writer.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "text.h"

namespace hostsim {

void JsonWriter::separate() {
    if (comma_) out_ += ',';
    comma_ = false;
}

JsonWriter& JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    out_ += bracket;
    comma_ = true;
    if (sink_ && out_.size() >= (1u << 16)) finish();
    return *this;
}

void JsonWriter::finish() {
    if (!sink_) return;
    sink_->write(out_.data(), static_cast<std::streamsize>(out_.size()));
    out_.clear();
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    quoted(name);
    out_ += ':';
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    if (!std::isfinite(v)) return null();
    separate();
    char digits[32];
    const std::to_chars_result r = std::to_chars(std::begin(digits), std::end(digits), v);
    const std::string_view text(digits, static_cast<size_t>(r.ptr - digits));
    out_ += text;
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(int v) {
    separate();
    char digits[16];
    const std::to_chars_result r = std::to_chars(std::begin(digits), std::end(digits), v);
    out_.append(digits, r.ptr);
    comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
    comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(const std::wstring& text) { return value(std::string_view(toUtf8(text))); }

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    quoted(text);
    comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    comma_ = true;
    return *this;
}

// Walks the tree instead of dumping it into a text of its own first. Members come in the tree's
// order (by name) and numbers in its own form, so the bytes are those of dump().
JsonWriter& JsonWriter::value(const nlohmann::json& tree) {
    using Type = nlohmann::json::value_t;
    switch (tree.type()) {
    case Type::null: return null();
    case Type::boolean: return value(tree.get<bool>());
    case Type::number_float: return treeNumber(tree.get<double>());
    case Type::number_integer: return whole(tree.get<std::int64_t>());
    case Type::number_unsigned: return whole(tree.get<std::uint64_t>());
    case Type::string: return value(std::string_view(tree.get_ref<const std::string&>()));
    case Type::array:
        beginArray();
        for (const nlohmann::json& element : tree) value(element);
        return endArray();
    case Type::object:
        beginObject();
        for (const auto& [name, member] : tree.get_ref<const nlohmann::json::object_t&>()) {
            key(name);
            value(member);
        }
        return endObject();
    default:
        separate();
        out_ += tree.dump();
        comma_ = true;
        return *this;
    }
}

// Quotes, backslashes and control characters escaped as a JSON reader expects; the rest of the
// UTF-8 as it stands.
void JsonWriter::quoted(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    // Runs that need no escape (most texts, every name) go in whole.
    size_t plain = 0;
    while (plain < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[plain]);
        if (c < 0x20 || c == '"' || c == '\\') break;
        ++plain;
    }
    out_.append(utf8.data(), plain);
    for (char c : utf8.substr(plain)) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out_ += "\\u00";
                out_ += kHex[(c >> 4) & 0xF];
                out_ += kHex[c & 0xF];
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
}

JsonWriter& JsonWriter::treeNumber(double v) {
    if (!std::isfinite(v)) return null();
    separate();
    char digits[64];
    out_.append(digits, nlohmann::detail::to_chars(std::begin(digits), std::end(digits), v));
    comma_ = true;
    return *this;
}

template <class Whole>
JsonWriter& JsonWriter::whole(Whole v) {
    separate();
    char digits[24];
    const std::to_chars_result r = std::to_chars(std::begin(digits), std::end(digits), v);
    out_.append(digits, r.ptr);
    comma_ = true;
    return *this;
}

}  // namespace hostsim
