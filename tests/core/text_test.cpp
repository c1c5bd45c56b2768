// Text helpers: trimming, blank names, stock materials, sheet names, UTF-8 and the help page's URL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/TesmarBuilder.h"
#include "core/TextHelpers.h"

TEST(Text, TrimKeepsTheInnerPart) {
    EXPECT_EQ(trim(L"  a b\t"), L"a b");
    EXPECT_EQ(trim(L" \t\n "), L"");
    EXPECT_EQ(trim(L""), L"");
}

// A name shows nothing in any script's spaces, whatever the locale, nor in the characters a text
// draws nothing for: format and zero-width characters, fillers, the blank braille pattern, marks
// with no letter under them. One letter, digit or sign anywhere shows, a mark on it too.
TEST(Text, BlankIsWhatShowsNothing) {
    for (const wchar_t* blank :
         {L"", L" ", L"\t\r\n", L"\u00a0", L"\u3000\u2003", L"\u202f\u205f", L"\u200b", L"\ufeff", L"\u2060",
          L"\u00ad", L"\u180e", L"\u200c\u200d\u200e\u202e", L"\u3164", L"\u115f\u1160", L"\uffa0", L"\u2800",
          L"\u0301", L"\u0308\u20dd", L" \u0301\u200b ", L"\x01\x7f", L"\U000e0041\U000e007f", L"\ufe0f"})
        EXPECT_TRUE(isBlank(blank)) << WstringToString(blank);
    for (const wchar_t* named : {L"a", L" Труба ", L"_", L"\u3000.\u3000", L"e\u0301", L"\u200bБ", L"\u2801", L"\u3163",
                                 L"\u00b7", L"\ufffd", L"-", L"\U0001f600"})
        EXPECT_FALSE(isBlank(named)) << WstringToString(named);
}

// No file is named by what shows nothing, nor by dots alone: "." and ".." are the folder and the
// one above, any other dots a hidden file. A dot among letters names one.
TEST(Text, NamesNothingIsBlankOrDotsAlone) {
    for (const wchar_t* none : {L"", L"\u200b", L".", L"..", L"...", L" . ", L".\u200b.", L"\u00a0..\u3000"})
        EXPECT_TRUE(namesNothing(none)) << WstringToString(none);
    for (const wchar_t* named : {L"a.", L".a", L"1..2", L"\u2024", L"\u3002", L"_."})
        EXPECT_FALSE(namesNothing(named)) << WstringToString(named);
}

TEST(Text, SheetStockMaterialsTakeTheAsterisk) {
    struct Case { const wchar_t* material; bool expected; };
    for (const Case& c : {Case{L"Лист 08пс ГОСТ 19904-90", true}, Case{L"Сталь, Лента 0,8", true},
                          Case{L"Полоса 4x40", true}, Case{L"лист 08пс", false}, Case{L"Труба 57x3", false},
                          Case{L"", false}})
        EXPECT_EQ(useAsterisk(c.material), c.expected);
}

TEST(Text, SheetFormatNames) {
    EXPECT_EQ(getStrFormat(vtapi::vtFormatA4), L"A4");
    EXPECT_EQ(getStrFormat(vtapi::vtFormatUser), L"");
    EXPECT_EQ(getStrFormat(static_cast<vtapi::vtDocumentFormatEnum>(-1)), L"");

    struct Case { vtapi::vtDocumentFormatEnum format; int multiplicity; double w, h; const wchar_t* expected; };
    for (const Case& c : {Case{vtapi::vtFormatA2, 1, 0, 0, L"A2"}, Case{vtapi::vtFormatA3, 3, 0, 0, L"A3x3"},
                          Case{vtapi::vtFormatUser, 1, 594.5, 420, L"594.5x420"},
                          Case{vtapi::vtFormatUser, 1, 420, 297, L"420x297"}}) {
        FormatSheet sheet;
        sheet.Format = c.format;
        sheet.Multiplicity = c.multiplicity;
        sheet.Width = c.w;
        sheet.Height = c.h;
        EXPECT_EQ(sheet.StrFormat(), c.expected);
    }
}

TEST(Text, Utf8NeverThrowsAndReplacesWhatIsNoCharacter) {
    EXPECT_EQ(WstringToString(L"Лист"), "\xD0\x9B\xD0\xB8\xD1\x81\xD1\x82");
    EXPECT_EQ(WstringToString(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(WstringToString(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
    EXPECT_EQ(StringToWstring("\xD0\x9B\xFF" "a\xE2\x82"), L"Л\uFFFDa\uFFFD");
    EXPECT_EQ(StringToWstring(WstringToString(L"Труба ∅57 😀")), L"Труба ∅57 😀");
}

TEST(Text, HelpPageUrlIsFullyEncoded) {
    EXPECT_EQ(makeFileUrl(L"C:\\help\\Index.html", L""), "file:///C:/help/Index.html");
    EXPECT_EQ(makeFileUrl(L"/opt/lib/help dir/Index.html", L""), "file:////opt/lib/help%20dir/Index.html");
    EXPECT_EQ(makeFileUrl(L"/a/\"$(x)`;'/Справка.html", L""),
              "file:////a/%22%24%28x%29%60%3B%27/%D0%A1%D0%BF%D1%80%D0%B0%D0%B2%D0%BA%D0%B0.html");
}

TEST(Text, HelpPageOpensWithoutAShell) {
    // A fake opener first on PATH records the arguments it got, one per line.
    const auto dir = std::filesystem::temp_directory_path() / ("tesmar-open-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto log = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string() << "'; done\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    openHtmlPage(L"/help dir/a\"; touch " + dir.wstring() + L"/pwned; \"/Index.html", L"");

    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(log);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str().find('\n'), got.str().size() - 1) << "exactly one argument: " << got.str();
    EXPECT_EQ(got.str().rfind("file:////help%20dir/a%22%3B%20touch%20", 0), 0u) << got.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    std::filesystem::remove_all(dir);
}
