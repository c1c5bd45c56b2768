// Reading a saved part or assembly back. A file edited by hand or half-copied is refused whole,
// never half loaded: a value of another type, an object of the wrong kind or a reference out of
// range throws SavedFileError with one line naming the place and what it should be.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace hostsim {

class SavedFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a saved file with its place in it ("features[2]", "components[0].placement"); the
// JSON it reads must outlive it.
class SavedValue {
public:
    explicit SavedValue(const nlohmann::json& json, std::string place = {});

    const nlohmann::json& json() const { return *json_; }
    const std::string& place() const { return place_; }
    // The place of a member of this object.
    std::string placeOf(const std::string& key) const;

    // Members of this object, which must be one. Each answers the fallback when the key is absent
    // and refuses a value of another type ("int32" and "type" are integers within the int range).
    bool has(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    int integer(const std::string& key, int fallback = 0) const;
    double number(const std::string& key, double fallback = 0.0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    // An array or an object member; an empty one when absent.
    SavedValue list(const std::string& key) const;
    SavedValue object(const std::string& key) const;
    // Any value; null when absent.
    SavedValue member(const std::string& key) const;

    // The elements of this array, and the members of this object, each with its place.
    std::vector<SavedValue> elements() const;
    std::vector<std::pair<std::string, SavedValue>> members() const;
    // This value as a number or a text.
    double asNumber() const;
    std::string asText() const;

    // Refuses the file: "<place> <what>", or "<place>.<key> <what>".
    [[noreturn]] void refuse(const std::string& what) const;
    [[noreturn]] void refuseMember(const std::string& key, const std::string& what) const;

private:
    const nlohmann::json& requireObject() const;
    const nlohmann::json* find(const std::string& key) const;

    const nlohmann::json* json_;
    std::string place_;
};

// Runs `read`; a refusal from inside comes out with `place` in front of the place it names, so a
// reader of one entry need not know where the entry sits in the file.
template <class Read>
void readAt(const std::string& place, Read&& read) {
    try {
        std::forward<Read>(read)();
    } catch (const SavedFileError& e) {
        const std::string inner = e.what();
        throw SavedFileError(place + (inner.empty() || inner[0] == '[' || inner[0] == ' ' ? "" : ".") + inner);
    }
}

// A saved file's text, read whole; nothing when the file can't be read.
std::optional<std::string> readFileText(const std::filesystem::path& path);
// The JSON of a saved file, read whole and parsed from memory; discarded when the text is not
// JSON, nothing when the file can't be read.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path);

// A text from the file as it is quoted in a refusal (control characters escaped, so the line stays one).
std::string quotedText(const std::string& text);

}  // namespace hostsim
