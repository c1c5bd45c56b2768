// The dictionary file byte by byte, and the settings that find it next to the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/temp_folder.h"
#include "core/TesmarSystemSettings.h"

namespace {

// UTF-16LE bytes of a text, optionally with the FF FE mark.
std::string utf16(const std::wstring& text, bool mark = false) {
    std::string bytes = mark ? std::string("\xFF\xFE", 2) : std::string();
    for (wchar_t c : text) {
        // Low byte first: Д (U+0414) becomes 14 04. One 16-bit unit is written per character, so
        // text beyond U+FFFF would lose its upper bits here.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

using Dict = std::map<std::wstring, std::wstring>;

}  // namespace

// Lines end at LF alone, and a line splits at its first "=" with the quotes on both sides. The key
// starts at the second character whatever the first one is, so an indented line keeps its quote in
// the key. Pairs with an empty key or empty value are dropped. The big-endian case passes its
// length, 16, because the zero bytes would otherwise end the string early.
TEST(Dictionary, ByteLevelCases) {
    struct Case { const char* what; std::string bytes; Dict expected; };
    const Case cases[] = {
        {"LF", utf16(L"\"Да\"=\"Yes\"\n\"Нет\"=\"No\"\n"), {{L"Да", L"Yes"}, {L"Нет", L"No"}}},
        {"CR LF with mark", utf16(L"\"Да\"=\"Yes\"\r\n\"Нет\"=\"No\"\r\n", true), {{L"Да", L"Yes"}, {L"Нет", L"No"}}},
        {"last line without LF", utf16(L"\"Да\"=\"Yes\""), {{L"Да", L"Yes"}}},
        {"CR only is one line", utf16(L"\"a\"=\"1\"\r\"b\"=\"2\"\r"), {{L"a", L"1\"\"b\"=\"2"}}},
        {"first occurrence wins", utf16(L"\"a\"=\"1\"\n\"a\"=\"2\"\n"), {{L"a", L"1"}}},
        {"empty key, empty value", utf16(L"\"=\"x\"\n\"a\"=\"\"\n\"b\"=\"2\"\n"), {{L"b", L"2"}}},
        {"indented line keeps its quote", utf16(L" \"a\"=\"1\"\n"), {{L"\"a", L"1"}}},
        {"short and separator-less lines", utf16(L"x\n\"=\n\"\"\n\n# note\n\"a\"=\"1\""), {{L"a", L"1"}}},
        {"lone separator", utf16(L"\"=\""), {}},
        {"separator at the line's end", utf16(L"\"abc\"=\""), {}},
        {"big-endian mark is not read", std::string("\xFE\xFF\0\"\0a\0\"\0=\0\"\0b\0\"", 16), {}},
        {"odd trailing byte ignored", utf16(L"\"a\"=\"1\"") + "x", {{L"a", L"1"}}},
        {"one byte", std::string("\xFF", 1), {}},
        {"mark only", std::string("\xFF\xFE", 2), {}},
        {"nothing", std::string(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDictionary(c.bytes), c.expected) << c.what;
}

TEST(Dictionary, SettingsReadTheLanguagesFileBesideTheLibrary) {
    // Declared first, so the folder outlives the settings that read from it.
    testhost::TempFolder folder("tesmar-dict");
    {
        // The inner block closes the stream, so the bytes are on disk before the settings look for
        // the file.
        std::ofstream out(folder.path / "Tesmar_ru-RU.dic", std::ios::binary);
        out << utf16(L"\"Сообщение\"=\"Message\"\n", true);
    }
    // Tesmar.zlb is never created: the settings need just its path, from which they take the
    // folder.
    const std::wstring library = (folder.path / "Tesmar.zlb").wstring();
    TesmarSystemSettings settings(library, vtapi::vtFileNameDesignationFirst, L"-");
    EXPECT_EQ(settings.LibraryFolder, folder.path.wstring());
    EXPECT_EQ(settings.Language, L"ru-RU");  // no host loaded
    EXPECT_EQ(settings.DictionaryPath, folder.path.wstring() + L"/Tesmar_ru-RU.dic");
    EXPECT_TRUE(settings.IsDictionaryFound);
    EXPECT_EQ(settings.Translate(L"Сообщение"), L"Message");
    // A text without an entry comes back unchanged, and so does the empty text.
    EXPECT_EQ(settings.Translate(L"Другое"), L"Другое");
    EXPECT_EQ(settings.Translate(L""), L"");
    EXPECT_EQ(settings.FileNameSeparator, L"-");
}

TEST(Dictionary, AMissingFolderOrBareNameLeavesTextsUntranslated) {
    testhost::TempFolder folder("tesmar-dict");
    // The name exists but is no regular file, so a check for mere existence would wrongly report a
    // dictionary.
    std::filesystem::create_directories(folder.path / "Tesmar_ru-RU.dic");  // a folder of that name
    TesmarSystemSettings inFolder((folder.path / "Tesmar.zlb").wstring(), vtapi::vtFileNameDefault, L" _ ");
    EXPECT_FALSE(inFolder.IsDictionaryFound);
    EXPECT_EQ(inFolder.Translate(L"Да"), L"Да");

    // A bare name has no folder part, so the joined path starts at the root. Just the two strings
    // are checked here, not whether a dictionary was found.
    TesmarSystemSettings bare(L"Tesmar.zlb", vtapi::vtFileNameDefault, L" _ ");
    EXPECT_EQ(bare.LibraryFolder, L"");
    EXPECT_EQ(bare.DictionaryPath, L"/Tesmar_ru-RU.dic");
}
