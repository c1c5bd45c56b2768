// Reading a saved part or assembly back, each value checked for its type.
#include "model/saved_json.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace hostsim {

namespace {

// list() and object() answer an absent key with a SavedValue on a static like this one: a
// SavedValue keeps only a pointer to its JSON, so a local array would be gone once list()
// returned.
const nlohmann::json& emptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

const nlohmann::json& emptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// A default-constructed json is null; member() points here for an absent key, so json() has
// something to refer to.
const nlohmann::json& null() {
    static const nlohmann::json empty;
    return empty;
}

// A key the file chose (a variable's or a section's name) is quoted unless it reads plainly.
void appendKeyText(std::string& place, const std::string& key) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xD0 would read as -48, count as
    // a control character and get every Cyrillic key quoted. Dots and brackets force quotes
    // because places use them as separators: a key "a.b" must not look like b inside a.
    const bool plain = !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '.' || c == '[' || c == ']' || c == '"';
    });
    place += plain ? key : quotedText(key);
}

bool isInt(const nlohmann::json& j) {
    // Unsigned values are compared before any signed conversion: 18446744073709551615 taken as
    // int64 would become -1 and pass the range test below. A number written as 3.0 is a float to
    // the parser and so is not an int here.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

std::optional<std::string> readFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    std::error_code ec;
    // The size only saves reallocations. With the error_code overload a failed query doesn't
    // throw, and the text then simply grows as it is read.
    if (const auto size = std::filesystem::file_size(path, ec); !ec) text.reserve(size);
    // The last chunk comes up short and fails the stream, so gcount decides whether to append: a
    // file of 70000 bytes gives 65536, then 4464 from a failed read, then 0, which ends the loop.
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
    // Reaching the end sets only eof and fail; bad means a read error, and the part already read
    // is then dropped.
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = readFileText(path);
    if (!text) return std::nullopt;
    // With exceptions off, broken JSON comes back as a discarded value inside a filled optional,
    // so testing the optional alone does not show that the text parsed.
    return nlohmann::json::parse(*text, nullptr, false);
}

std::string quotedText(const std::string& text) {
    // The replace handler keeps invalid UTF-8 from throwing the library's own error while a
    // refusal is being worded.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SavedValue::SavedValue(const nlohmann::json& json, std::string place) : json_(&json), place_(std::move(place)) {}

// Places are made for every value read, most never shown: each is built in one text.
std::string SavedValue::placeOf(const std::string& key) const {
    std::string place;
    place.reserve(place_.size() + key.size() + 1);
    place += place_;
    // The top value has an empty place, so its members read "features", not ".features".
    if (!place_.empty()) place += '.';
    appendKeyText(place, key);
    return place;
}

// With an empty place the message begins with a space. readAt looks for that space and joins
// without a dot, giving "features[2] should be an object".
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
    // A key present with the value null is still found, so text() and the other typed readers
    // refuse it instead of answering the fallback.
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
    // Integers count as numbers too, so a 2 in the file reads as 2.0.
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
    // No type is checked, and an absent key looks the same as a stored null; has() tells the two
    // apart.
    return SavedValue(j ? *j : null(), placeOf(key));
}

std::vector<SavedValue> SavedValue::elements() const {
    if (!json_->is_array()) refuse("should be a list");
    std::vector<SavedValue> out;
    out.reserve(json_->size());
    for (size_t i = 0; i < json_->size(); ++i) {
        std::string place;
        // Room for two brackets and an index of up to six digits; a longer one only costs a
        // reallocation.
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
    // Each SavedValue points into the JSON being read, not at a copy. The members come sorted by
    // key, as the library's default object keeps them.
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
