#include "json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <fmt/format.h>

#include "decimal_digits.h"
#include "text.h"

namespace hostsim {

namespace {

// The bytes a JSON text cannot hold as they stand: quote, backslash and control characters.
constexpr auto kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 0x20; ++c) escaped[static_cast<size_t>(c)] = true;
    escaped['"'] = escaped['\\'] = true;
    return escaped;
}();

bool escapedByte(char c) { return kEscaped[static_cast<unsigned char>(c)]; }

// Whether a text goes between quotes as it stands.
bool needsNoEscape(std::string_view utf8) { return std::none_of(utf8.begin(), utf8.end(), escapedByte); }

// The shortest digits that read back as `v`, laid out as std::to_chars lays out a number given no
// format: in fixed form unless the exponent form is shorter ("1e-05", "1e+16"), "0.001" on a tie.
// A saved drawing is tens of thousands of numbers, and the formatting call costs three times what
// finding the digits does, so the digits come from {fmt}'s shortest-digits routine and are laid
// out here. From 2^53 up the fixed form writes the exact integer, not the shortest digits: those,
// zero and what is not finite go to to_chars itself. `out` has room for 32 characters.
char* shortestNumber(char* out, double v) {
    const double magnitude = std::abs(v);
    if (!(magnitude < 0x1p53) || magnitude == 0.0) return std::to_chars(out, out + 32, v).ptr;
    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
    std::uint64_t significand = decimal.significand;
    int exponent = decimal.exponent;
    while (significand % 10 == 0) significand /= 10, ++exponent;
    // Up to seventeen digits: the last eight and the rest, each worked in 32 bits.
    char digits[20];
    char* const last = std::end(digits);
    char* first = last;
    if (significand >= 100'000'000) {
        first = eightDigitsBefore(first, static_cast<std::uint32_t>(significand % 100'000'000));
        significand /= 100'000'000;
    }
    first = digitsBefore(first, static_cast<std::uint32_t>(significand));
    const int n = static_cast<int>(last - first);
    const int point = n + exponent;  // digits before the decimal point in the fixed form
    const int power = point - 1;      // the exponent of the exponent form
    const int fixedLength = exponent >= 0 ? point : point > 0 ? n + 1 : n + 2 - point;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(power) >= 100 ? 3 : 2);
    if (v < 0) *out++ = '-';
    if (fixedLength <= scientificLength) {
        if (exponent >= 0) {
            out = std::copy(first, last, out);
            return std::fill_n(out, exponent, '0');
        }
        if (point > 0) {
            out = std::copy(first, first + point, out);
            *out++ = '.';
            return std::copy(first + point, last, out);
        }
        *out++ = '0', *out++ = '.';
        out = std::fill_n(out, -point, '0');
        return std::copy(first, last, out);
    }
    *out++ = *first;
    if (n > 1) {
        *out++ = '.';
        out = std::copy(first + 1, last, out);
    }
    *out++ = 'e', *out++ = power < 0 ? '-' : '+';
    const int shown = std::abs(power);
    if (shown >= 100) *out++ = static_cast<char>('0' + shown / 100);
    *out++ = static_cast<char>('0' + shown / 10 % 10);
    *out++ = static_cast<char>('0' + shown % 10);
    return out;
}

}  // namespace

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

// A name, a number: the comma before it, the text and what closes it go in as one piece.
JsonWriter& JsonWriter::key(std::string_view name) {
    char piece[64];
    if (name.size() + 4 <= sizeof piece) {
        char* p = piece;
        if (comma_) *p++ = ',';
        *p++ = '"';
        bool escapes = false;
        for (char c : name) {
            escapes |= escapedByte(c);
            *p++ = c;
        }
        if (!escapes) {
            *p++ = '"', *p++ = ':';
            out_.append(piece, p);
            comma_ = false;
            return *this;
        }
    }
    separate();
    quoted(name);
    out_ += ':';
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    if (!std::isfinite(v)) return null();
    char piece[40];
    char* p = piece;
    if (comma_) *p++ = ',';
    char* const digits = p;
    p = shortestNumber(p, v);
    if (std::find_if(digits, p, [](char c) { return c == '.' || c == 'e'; }) == p) *p++ = '.', *p++ = '0';
    out_.append(piece, p);
    comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(int v) { return whole(v); }

JsonWriter& JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
    comma_ = true;
    return *this;
}

// Encoded straight into the file's text; the rare text that needs escapes is taken back out and
// quoted with them.
JsonWriter& JsonWriter::value(const std::wstring& text) {
    separate();
    out_ += '"';
    const size_t start = out_.size();
    appendUtf8(out_, text);
    if (!needsNoEscape(std::string_view(out_).substr(start))) {
        const std::string utf8 = out_.substr(start);
        out_.resize(start - 1);
        quoted(utf8);
    } else {
        out_ += '"';
    }
    comma_ = true;
    return *this;
}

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

// The comma before it and the digits go in as one piece.
template <class Whole>
JsonWriter& JsonWriter::whole(Whole v) {
    char piece[24];
    char* p = piece;
    if (comma_) *p++ = ',';
    p = std::to_chars(p, std::end(piece), v).ptr;
    out_.append(piece, p);
    comma_ = true;
    return *this;
}

}  // namespace hostsim
