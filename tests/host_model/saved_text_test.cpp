// A saved file's text is read to exactly the tree the JSON library's parser gives, value types
// included, whether the stand-in's own reader takes it or leaves it to the library.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "model/saved_json.h"

namespace {

using nlohmann::json;

// Equal values of equal types all the way down (5 and 5u and 5.0 compare equal as values).
::testing::AssertionResult sameTree(const json& a, const json& b) {
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << a.dump() << " and " << b.dump() << " are values of different types";
    if (a.is_discarded()) return ::testing::AssertionSuccess();
    if (a.is_object() || a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (a.is_object() && i.key() != j.key()) return ::testing::AssertionFailure() << i.key() << " vs " << j.key();
            if (auto same = sameTree(*i, *j); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << "signs of zero differ";
    return a == b ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
}

TEST(SavedText, ReadsToTheTreeTheLibraryParserGives) {
    const std::string texts[] = {
        // What the stand-in writes, and whitespace an earlier build's indented files have.
        R"({"type":4,"name":"Патрубок","features":[{"args":[1,-2,0.5,-0.0,1e-05,1.2345678901234568e+17],"call":"SetDepth"}]})",
        "{\n  \"a\" : [ 1 , 2 ] ,\r\n\t\"b\" : { }\n}\n", "[]", "{}", "[[[[]]]]", "5", "-0", "0", "\"x\"", "true", "null",
        // Numbers: the edges of whole numbers and reals, and forms JSON refuses.
        "[999999999999999999,-999999999999999999,1000000000000000000,18446744073709551615,18446744073709551616]",
        "[-9223372036854775808,-9223372036854775809,1E2,1e+2,2.5E-3,0.1,123.456e-7]",
        "[5e-324,2.2250738585072014e-308,1.7976931348623157e308,1e400,-1e400,1e-400]",
        "[01]", "[-]", "[1.]", "[.5]", "[+1]", "[1e]", "[1e+]", "[0x10]", "[1.5.5]", "[--1]", "[Infinity]", "[NaN]",
        // Texts: every escape, \u escapes and surrogate pairs, control characters, UTF-8 well and
        // badly formed (overlong, surrogate, past U+10FFFF, cut short, a stray continuation byte).
        R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u4e2d", "\ud83d\ude00", "\ud83d", "\ude00x", "\x"])",
        "[\"tab\there\"]", "[\"nul\x01\"]", "[\"del\x7f\"]", "[\"Сталь ✓ 😀\"]",
        "[\"\xC0\xAF\"]", "[\"\xE0\x80\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xF5\x80\x80\x80\"]",
        "[\"\xE2\x82\"]", "[\"\x80\"]", "[\"\xC2\"]", "[\"\xEF\xBF\xBF\"]", "[\"\xF0\x90\x80\x80\"]", "[\"\xF4\x8F\xBF\xBF\"]",
        // Structure: a name given twice, trailing commas, missing separators, words cut short,
        // text after the value, a byte-order mark, nothing at all, nesting past the reader's depth.
        R"({"a":1,"a":{"b":2},"c":[1],"c":"last"})", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{a:1}",
        "[tru]", "[nul]", "[falsey]", "[1] x", "[1]]", "\xEF\xBB\xBF{\"a\":1}", "", "   ", "[\"open", "{\"a\":[1,{\"b\":",
        std::string(100, '[') + std::string(100, ']'), std::string(100, '[') + std::string(99, ']'),
        std::string(70, '[') + "1" + std::string(70, ']'),
    };
    for (const std::string& text : texts) {
        const json expected = json::parse(text, nullptr, false);
        EXPECT_TRUE(sameTree(hostsim::parseSavedText(text), expected)) << text;
    }
}

// A seeded sweep of texts a byte away from a saved part's: whatever the damage, the same tree or
// the same refusal as the library's parser.
TEST(SavedText, DamagedTextsReadAsTheLibraryParserReadsThem) {
    const std::string saved =
        R"({"type":4,"name":"Патрубок ✓","variables":{"A\"\t":-0.0,"b":1e+16},"features":[{"applied":1,)"
        R"("calls":[{"args":[1,-25,0.30000000000000004,1e-05,true,false,null,{"ref":"#1"}],"call":"SetDepth"}],)"
        R"("hidden":false,"kind":"sheetBody","ref":"#2","type":0}],"storage":{"P":[{"int32":7,"key":"k"}]}})";
    // Bytes that mean something to a reader, and bytes that should never stand where they land.
    const std::string bytes = std::string("{}[]\",:-+.0123456789eE \t\nrtufalsn\\/") +
                              std::string("\x00\x1f\x7f\x80\xbf\xc2\xd0\xe0\xed\xf0\xf4\xff", 12);
    std::mt19937 random(20261214);
    for (int round = 0; round < 3000; ++round) {
        std::string text = saved;
        for (int changes = 1 + static_cast<int>(random() % 3); changes > 0; --changes) {
            const size_t at = random() % text.size();
            const char byte = bytes[random() % bytes.size()];
            switch (random() % 4) {
            case 0: text[at] = byte; break;
            case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
            case 2: text.erase(at, 1); break;
            default: text.resize(at); break;
            }
            if (text.empty()) break;
        }
        EXPECT_TRUE(sameTree(hostsim::parseSavedText(text), json::parse(text, nullptr, false))) << text;
    }
}

}  // namespace
