// The saved documents' JSON text: numbers in the standard library's shortest form (a whole number
// still written as a real), names and texts escaped where they must be, all as files written
// before hold them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>

#include "hostsim/json_writer.h"

namespace {

// What a number has always been written as: std::to_chars's shortest text, ".0" after a whole one.
std::string asWrittenBefore(double v) {
    char digits[64];
    const auto r = std::to_chars(std::begin(digits), std::end(digits), v);
    std::string text(digits, r.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string written(double v) {
    std::string out;
    hostsim::JsonWriter(out).value(v);
    return out;
}

TEST(JsonText, NumbersKeepTheStandardShortestForm) {
    // Each layout: whole, fixed, leading zeros up to the tie with the exponent form, exponents of
    // two and three digits, the last integers below 2^53 and the exact integers above it, the
    // smallest and largest doubles, signs and zero.
    const double cases[] = {0.0, -0.0, 1.0, 2.0, -7.0, 0.5, 0.1 + 0.2, 1.0 / 3.0, 0.001, 0.0012, 0.0001, 1e-5,
                            1e-7, 123456.0, 1e15, 1e16, 1.5e16, 9007199254740991.0, 9007199254740992.0,
                            9007199254740993.0, 123456789012345680000.0, 1e21, 1e22, 1e23, 1e100, 1e-100,
                            5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 2.220446049250313e-14,
                            459.24056128626, 654.4234680359913, 12345678.9, 100.0, 1000.0, 10000.0, 1e5};
    for (double v : cases) {
        EXPECT_EQ(written(v), asWrittenBefore(v)) << v;
        EXPECT_EQ(written(-v), asWrittenBefore(-v)) << -v;
    }
    // Any bit pattern, and decimals of every magnitude a drawing carries, rounded and not.
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int differing = 0;
    for (int i = 0; i < 40000 && differing < 10; ++i) {
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        const double decimal = unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        for (double v : {any, decimal, std::round(decimal), std::round(decimal * 1000.0) / 1000.0, -decimal}) {
            if (!std::isfinite(v)) continue;
            const std::string got = written(v), want = asWrittenBefore(v);
            if (got != want) ++differing, ADD_FAILURE() << got << " instead of " << want;
        }
    }
}

TEST(JsonText, NamesAndTextsAreEscapedWhereTheyMustBe) {
    auto repeated = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    };
    struct Case {
        std::string name;
        std::wstring text;
        std::string json;
    };
    // Plain, each escape, Cyrillic and signs, and names longer than the writer's quick piece.
    const Case cases[] = {
        {"X1", L"R5", R"({"X1":"R5"})"},
        {"a\"b", L"say \"1\"", R"({"a\"b":"say \"1\""})"},
        {"back\\slash", L"C:\\dir", R"({"back\\slash":"C:\\dir"})"},
        {"tab\t", L"line\nnext\x01", R"({"tab\t":"line\nnext\u0001"})"},
        {"Развертка", L"«1:1» №\u00d8", "{\"Развертка\":\"«1:1» №\u00d8\"}"},
        {repeated("n", 70), std::wstring(70, L'т'), "{\"" + repeated("n", 70) + "\":\"" + repeated("т", 70) + "\"}"},
        {repeated("\"", 70), L"", "{\"" + repeated("\\\"", 70) + "\":\"\"}"},
    };
    for (const Case& c : cases) {
        std::string out;
        hostsim::JsonWriter json(out);
        json.beginObject().member(c.name, c.text).endObject();
        EXPECT_EQ(out, c.json) << c.name;
    }
    // A comma between members and between the values of an array, none after an opening bracket.
    std::string out;
    hostsim::JsonWriter json(out);
    json.beginObject().member("a", 1).key("b").beginArray().value(1.0).value(-0.5).value("x").endArray();
    json.member("c", true).endObject();
    EXPECT_EQ(out, R"({"a":1,"b":[1.0,-0.5,"x"],"c":true})");
}

}  // namespace
