// The characters a proposed file name never carries, and those it keeps as typed.
#include <gtest/gtest.h>

#include "rendering/DocumentSaving.h"
#include "drawings/support/drawing_run.h"

TEST(FileNameCharacter, ControlsSlashAndDirectionOverridesBecomeUnderscoresAndNothingElse) {
    struct Case {
        wchar_t typed, written;
    } cases[] = {
        // Replaced: the folder separator, every C0 control, DEL and the direction overrides.
        {L'/', L'_'}, {L'\0', L'_'}, {L'\x01', L'_'}, {L'\t', L'_'}, {L'\n', L'_'}, {L'\r', L'_'},
        {L'\x1b', L'_'}, {L'\x1f', L'_'}, {L'\x7f', L'_'},
        {L'\u202a', L'_'}, {L'\u202b', L'_'}, {L'\u202c', L'_'}, {L'\u202d', L'_'}, {L'\u202e', L'_'},
        {L'\u2066', L'_'}, {L'\u2067', L'_'}, {L'\u2068', L'_'}, {L'\u2069', L'_'},
        // Kept: the neighbours of each range and what a designation or a name commonly holds.
        {L' ', L' '}, {L'~', L'~'}, {L'\\', L'\\'}, {L'.', L'.'}, {L':', L':'}, {L'*', L'*'}, {L'_', L'_'},
        {L'\x80', L'\x80'}, {L'\u0085', L'\u0085'}, {L'\u00a0', L'\u00a0'}, {L'\u200f', L'\u200f'},
        {L'\u2029', L'\u2029'}, {L'\u202f', L'\u202f'}, {L'\u2065', L'\u2065'}, {L'\u206a', L'\u206a'},
        {L'Т', L'Т'}, {L'№', L'№'}, {L'Ø', L'Ø'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileNameCharacter(c.typed), c.written) << "U+" << std::hex << static_cast<unsigned>(c.typed);
}

TEST(FileNameCharacter, TheProposedNameReplacesEveryOneOfThemInDesignationAndName) {
    drawing_run::Host host(3, L"-");
    EXPECT_EQ(makeDefaultFileName(L"ТМ\r\n01\u202e", L"Труба\tØ219\u2066"), L"ТМ__01_-Труба_Ø219_");
    EXPECT_EQ(makeDefaultFileName(std::wstring(L"\0\x7f", 2), L"a/b"), L"__-a_b");
}

// A name or designation of dots alone ("." is the folder itself) would start the file's name with a
// dot, a file a list of the folder hides: it is left out as an empty one is, in every naming mode.
TEST(FileNameCharacter, ANameOrDesignationOfDotsAloneIsLeftOutAndNoFileStartsHidden) {
    {
        drawing_run::Host host(3, L"-");
        EXPECT_EQ(makeDefaultFileName(L"..", L"Труба"), L"Труба");
        EXPECT_EQ(makeDefaultFileName(L"ТМ.01", L"..."), L"ТМ.01-");
        EXPECT_EQ(makeDefaultFileName(L"ТМ.01", L".Труба"), L"ТМ.01-.Труба");  // a name that shows letters stays
    }
    {
        drawing_run::Host host(0, L" ");
        EXPECT_EQ(makeDefaultFileName(L"ТМ.01", L"."), L" _ ТМ.01");
        EXPECT_EQ(makeDefaultFileName(L".", L"Труба"), L"Труба");
        EXPECT_EQ(makeDefaultFileName(L"", L"Труба ..."), L"Труба ...");
    }
}
