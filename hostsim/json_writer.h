// A saved document written out as it is walked, without building its JSON tree first: a drawing
// of a thousand table rows, points and labels is tens of thousands of small objects, and a tree
// of them costs more than the file. The text is compact (no indentation) and reads back with the
// same JSON reader as any other saved document.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <ostream>

namespace hostsim {

class JsonWriter {
public:
    // With a sink, what is written goes out there a piece at a time, as objects and arrays close;
    // `finish` hands over the rest.
    explicit JsonWriter(std::string& out, std::ostream* sink = nullptr) : out_(out), sink_(sink) {}
    void finish();

    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }
    // A member's name; its value follows. Names are the stand-in's own ASCII words.
    JsonWriter& key(std::string_view name);

    // A number as the reader gives it back exactly: the shortest digits that round-trip, a whole
    // number still written as a real ("2.0"); one that is not finite is written as null, as the
    // tree writer does.
    JsonWriter& value(double v);
    JsonWriter& value(int v);
    JsonWriter& value(bool v);
    // A text kept as a wide string, encoded to UTF-8 (a lone surrogate becomes U+FFFD).
    JsonWriter& value(const std::wstring& text);
    // A text already in UTF-8, such as a kind's name.
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& null();
    // A value kept as a JSON tree (a property's storage, a call's arguments), written compactly in
    // place, byte for byte as the tree's own writer (dump()) would write it.
    JsonWriter& value(const nlohmann::json& tree);
    // A number in the tree writer's form, which parts and assemblies have always been saved in:
    // digits that read back to the same number, fixed notation up to 1e15 and from 1e-4 ("1e-05"
    // below), a whole number still as a real ("2.0"); one that is not finite as null.
    JsonWriter& treeNumber(double v);

    template <class T>
    JsonWriter& member(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void separate();
    void quoted(std::string_view utf8);

    std::string& out_;
    std::ostream* sink_;
    // After a value inside an array or object, the next one needs a comma.
    bool comma_ = false;

    // A whole number of the tree (64 bits, signed or not).
    template <class Whole>
    JsonWriter& whole(Whole v);
};

}  // namespace hostsim
