// Reading a saved part or assembly back, each value checked for its type.
#include "model/saved_json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>

namespace hostsim {

namespace {

const nlohmann::json& emptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

const nlohmann::json& emptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

const nlohmann::json& null() {
    static const nlohmann::json empty;
    return empty;
}

// A key the file chose (a variable's or a section's name) is quoted unless it reads plainly.
void appendKeyText(std::string& place, const std::string& key) {
    const bool plain = !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '.' || c == '[' || c == ']' || c == '"';
    });
    place += plain ? key : quotedText(key);
}

bool isInt(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Reads the JSON the stand-in writes: objects, arrays, texts with the short escapes, whole numbers
// of up to eighteen digits, reals, true, false and null, nested up to 64 deep. It gives up (false)
// at anything else, and the library's parser reads the text instead.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool read(nlohmann::json& out) {
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    static constexpr int kDeepest = 64;

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool word(std::string_view w) {
        if (static_cast<size_t>(end_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0) return false;
        p_ += w.size();
        return true;
    }

    bool value(nlohmann::json& out, int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
        case '{': return object(out, depth + 1);
        case '[': return array(out, depth + 1);
        case '"': {
            std::string text;
            if (!string(text)) return false;
            out = std::move(text);
            return true;
        }
        case 't': out = true; return word("true");
        case 'f': out = false; return word("false");
        case 'n': out = nullptr; return word("null");
        default: return number(out);
        }
    }

    bool object(nlohmann::json& out, int depth) {
        if (depth > kDeepest) return false;
        ++p_;
        out = nlohmann::json::object();
        auto& members = out.get_ref<nlohmann::json::object_t&>();
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            std::string name;
            if (p_ == end_ || *p_ != '"' || !string(name)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            // A name given twice keeps its last value, as with the library's parser.
            if (!value(members[std::move(name)], depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_++ != ',') return false;
        }
    }

    bool array(nlohmann::json& out, int depth) {
        if (depth > kDeepest) return false;
        ++p_;
        out = nlohmann::json::array();
        auto& elements = out.get_ref<nlohmann::json::array_t&>();
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            if (!value(elements.emplace_back(), depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_++ != ',') return false;
        }
    }

    // A text: runs without escapes go in whole; the UTF-8 must be well formed (no overlong form,
    // no surrogate, nothing past U+10FFFF).
    bool string(std::string& out) {
        ++p_;
        const char* run = p_;
        for (;;) {
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                if (end_ - p_ < 2) return false;
                switch (p_[1]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;
                }
                p_ += 2;
                run = p_;
                continue;
            }
            if (c < 0x20) return false;
            if (c < 0x80) {
                ++p_;
                continue;
            }
            const size_t length = utf8Length();
            if (!length) return false;
            p_ += length;
        }
    }

    size_t utf8Length() const {
        const auto at = [&](ptrdiff_t i) { return i < end_ - p_ ? static_cast<unsigned char>(p_[i]) : 0u; };
        const auto tail = [](unsigned b) { return b >= 0x80 && b <= 0xBF; };
        const unsigned lead = at(0);
        if (lead >= 0xC2 && lead <= 0xDF) return tail(at(1)) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
            return at(1) >= low && at(1) <= high && tail(at(2)) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
            return at(1) >= low && at(1) <= high && tail(at(2)) && tail(at(3)) ? 4 : 0;
        }
        return 0;
    }

    // JSON's number: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?. A whole number is
    // unsigned unless negative; a real is read to the nearest double, as the library's reader does.
    bool number(nlohmann::json& out) {
        const char* first = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        const auto digits = [&] {
            const char* from = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ - from;
        };
        const char* whole = p_;
        const ptrdiff_t wholeDigits = digits();
        if (wholeDigits == 0 || (*whole == '0' && wholeDigits > 1)) return false;
        bool real = false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (digits() == 0) return false;
            real = true;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (digits() == 0) return false;
            real = true;
        }
        if (real) {
            double v = 0.0;
            const auto [end, error] = std::from_chars(first, p_, v);
            if (error != std::errc() || end != p_) return false;
            out = v;
            return true;
        }
        if (wholeDigits > 18) return false;
        std::uint64_t n = 0;
        for (const char* d = whole; d != p_; ++d) n = n * 10 + static_cast<std::uint64_t>(*d - '0');
        if (negative)
            out = -static_cast<std::int64_t>(n);
        else
            out = n;
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

nlohmann::json parseSavedText(std::string_view text) {
    nlohmann::json json;
    if (PlainReader(text).read(json)) return json;
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

std::optional<std::string> readFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(path, ec); !ec) text.reserve(size);
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = readFileText(path);
    if (!text) return std::nullopt;
    return parseSavedText(*text);
}

std::string quotedText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SavedValue::SavedValue(const nlohmann::json& json, std::string place) : json_(&json), place_(std::move(place)) {}

// Places are made for every value read, most never shown: each is built in one text.
std::string SavedValue::placeOf(const std::string& key) const {
    std::string place;
    place.reserve(place_.size() + key.size() + 1);
    place += place_;
    if (!place_.empty()) place += '.';
    appendKeyText(place, key);
    return place;
}

void SavedValue::refuse(const std::string& what) const { throw SavedFileError(place_ + " " + what); }

void SavedValue::refuseMember(const std::string& key, const std::string& what) const {
    throw SavedFileError(placeOf(key) + " " + what);
}

const nlohmann::json& SavedValue::requireObject() const {
    if (!json_->is_object()) refuse("should be an object");
    return *json_;
}

const nlohmann::json* SavedValue::find(const std::string& key) const {
    const nlohmann::json& object = requireObject();
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool SavedValue::has(const std::string& key) const { return find(key) != nullptr; }

std::string SavedValue::text(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* j = find(key);
    if (!j) return fallback;
    if (!j->is_string()) refuseMember(key, "should be a text");
    return j->get<std::string>();
}

int SavedValue::integer(const std::string& key, int fallback) const {
    const nlohmann::json* j = find(key);
    if (!j) return fallback;
    if (!isInt(*j)) refuseMember(key, "should be a whole number within the int range");
    return j->get<int>();
}

double SavedValue::number(const std::string& key, double fallback) const {
    const nlohmann::json* j = find(key);
    if (!j) return fallback;
    if (!j->is_number()) refuseMember(key, "should be a number");
    return j->get<double>();
}

bool SavedValue::flag(const std::string& key, bool fallback) const {
    const nlohmann::json* j = find(key);
    if (!j) return fallback;
    if (!j->is_boolean()) refuseMember(key, "should be true or false");
    return j->get<bool>();
}

SavedValue SavedValue::list(const std::string& key) const {
    const nlohmann::json* j = find(key);
    if (!j) return SavedValue(emptyArray(), placeOf(key));
    if (!j->is_array()) refuseMember(key, "should be a list");
    return SavedValue(*j, placeOf(key));
}

SavedValue SavedValue::object(const std::string& key) const {
    const nlohmann::json* j = find(key);
    if (!j) return SavedValue(emptyObject(), placeOf(key));
    if (!j->is_object()) refuseMember(key, "should be an object");
    return SavedValue(*j, placeOf(key));
}

SavedValue SavedValue::member(const std::string& key) const {
    const nlohmann::json* j = find(key);
    return SavedValue(j ? *j : null(), placeOf(key));
}

std::vector<SavedValue> SavedValue::elements() const {
    if (!json_->is_array()) refuse("should be a list");
    std::vector<SavedValue> out;
    out.reserve(json_->size());
    for (size_t i = 0; i < json_->size(); ++i) {
        std::string place;
        place.reserve(place_.size() + 8);
        place += place_;
        place += '[';
        place += std::to_string(i);
        place += ']';
        out.emplace_back((*json_)[i], std::move(place));
    }
    return out;
}

std::vector<std::pair<std::string, SavedValue>> SavedValue::members() const {
    std::vector<std::pair<std::string, SavedValue>> out;
    for (const auto& [key, value] : requireObject().items()) out.emplace_back(key, SavedValue(value, placeOf(key)));
    return out;
}

double SavedValue::asNumber() const {
    if (!json_->is_number()) refuse("should be a number");
    return json_->get<double>();
}

std::string SavedValue::asText() const {
    if (!json_->is_string()) refuse("should be a text");
    return json_->get<std::string>();
}

}  // namespace hostsim
