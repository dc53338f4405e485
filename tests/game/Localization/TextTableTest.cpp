// The text-table format: separators, skipped lines, quoted values, line ends and duplicates.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "game/Localization/TextTable.h"

namespace {

// One line of a table with its expected entry. Where no value is expected, the key is the one that
// a wrongly accepted line might be stored under.
struct LineCase {
    const char* line;
    const char* separator;
    const char* key;
    std::optional<std::string> value;  // none: the line gives no entry
};

// Separators before the key are dropped, and so are repeated ones after it, but once the value has
// begun they belong to it: "A = b = c" gives "b = c". A line with nothing after the separator
// gives no entry, whereas an opening quote alone gives an empty value. Inside quotes a doubled
// quote stands for one. Slashes mark a comment only at the very start of the line, so an indented
// one is read as a key.
const LineCase kLines[] = {
    {"Menu.Back = Back", " = ", "Menu.Back", "Back"},
    {"Menu.Back=Back", " = ", "Menu.Back", std::nullopt},
    {"A = b = c", " = ", "A", "b = c"},
    {"A =  = b", " = ", "A", "b"},      // separators right after the key are passed over
    {"A = = b", " = ", "A", "= b"},     // "= b" does not begin with a whole separator
    {"A = ", " = ", "A", std::nullopt},
    {" = A = b", " = ", "A", "b"},
    {"A = x", ",", "A = x", std::nullopt},
    {"// Menu.Back = Back", " = ", "// Menu.Back", std::nullopt},
    {"  // Menu.Back = Back", " = ", "  // Menu.Back", "Back"},
    {"Key,Wert", ",", "Key", "Wert"},
    {"Key,,,Wert,mit,Kommas", ",", "Key", "Wert,mit,Kommas"},
    {",Key,Wert", ",", "Key", "Wert"},
    {"Key,", ",", "Key", std::nullopt},
    {"Key,\"Hallo, Welt\"", ",", "Key", "Hallo, Welt"},
    {"Key,\"Er sagte \"\"Quak\"\", dann ging er.\"", ",", "Key", "Er sagte \"Quak\", dann ging er."},
    {"Key,\"", ",", "Key", ""},
    {"Key,\"\"", ",", "Key", ""},
    {",", ",", ",", std::nullopt},
    {"x", ",", "x", std::nullopt},
    {"K = \xE2\x80\xA2", " = ", "K", "\xE2\x80\xA2"},
};

}  // namespace

TEST(TextTable, EachLineGivesItsKeyAndValueOrNothing) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.line);
        const game::TextTable table = game::TextTable::Read(c.line, c.separator);
        const std::string* value = table.Find(c.key);
        if (c.value) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(*value, *c.value);
            // The size is checked as well as the key, so a second entry made from the same line
            // would be noticed.
            EXPECT_EQ(table.size(), 1u);
        } else {
            EXPECT_EQ(table.size(), 0u);
        }
    }
}

TEST(TextTable, CarriageReturnLineEndsReadLikeLineFeeds) {
    // This text has an empty line in the middle and no line end after C, while the next one ends
    // with a carriage return. Both must give three entries.
    const game::TextTable crlf = game::TextTable::Read("A = 1\r\nB = 2\r\n\r\nC = 3", " = ");
    const game::TextTable cr = game::TextTable::Read("A = 1\rB = 2\rC = 3\r", " = ");
    for (const game::TextTable* table : {&crlf, &cr}) {
        EXPECT_EQ(table->size(), 3u);
        EXPECT_EQ(*table->Find("B"), "2") << "no carriage return left in a value";
        EXPECT_EQ(*table->Find("C"), "3");
    }
}

TEST(TextTable, LinesOfOneCharacterAreSkippedEvenWhenTheCharacterTakesSeveralBytes) {
    // The bullet is three bytes in UTF-8 but one character, so a length counted in bytes would not
    // skip it. Only "A = b" is left.
    const game::TextTable table = game::TextTable::Read("\xE2\x80\xA2\n=\nA = b", " = ");
    EXPECT_EQ(table.size(), 1u);
}

TEST(TextTable, TheFirstLineOfAKeyWinsAndTheRepeatIsReported) {
    // The argument makes the capture keep development messages too, which ContainsDev searches.
    engine::LogCapture log(true);
    const game::TextTable table = game::TextTable::Read("Menu.Back = Back\nMenu.Back = Zurueck\nMenu.Next = Next", " = ");
    EXPECT_EQ(*table.Find("Menu.Back"), "Back");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(log.ContainsDev("Menu.Back has already been added to UI translation list!"));
    EXPECT_TRUE(log.lines().empty()) << "a duplicate goes to the development log only";
}

TEST(TextTable, AnEmptyTextGivesAnEmptyTable) {
    EXPECT_EQ(game::TextTable::Read("", " = ").size(), 0u);
    EXPECT_EQ(game::TextTable::Read("\n\r\n", ",").size(), 0u);
}
