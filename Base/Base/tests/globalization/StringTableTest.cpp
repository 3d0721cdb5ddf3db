// The string table over real table files on an application disk in a
// temporary folder and a database that holds the selected language.
#include "Base/globalization/StringTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "Base/BaseModuleInfo.h"
#include "Base/globalization/LanguageConfigurationImpl.h"
#include "Hw/IMemory.h"
#include "ZelBasicTest/FailedChecks.h"
#include "config/ConfigTestSupport.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "config/ConfigTestSupport.h"
#include "globalization/Utf16Text.h"
#include "module/FixedIdentity.h"
#include "database/KeyModuleInfo.h"

using zel::globalization::LanguageConfigurationImpl;
using zel::globalization::LanguageOptionItem;
using zel::globalization::StringTable;
using zel::globalization::TextTable;

namespace {

class TwoOptions : public zel::globalization::ILanguageOption {
public:
    TwoOptions()
    {
        m_options.addTail(LanguageOptionItem("LANGUAGE_FINNISH", "FIN_TBL.TXT", ZelStringUC(u"Suomi"), "1,2", "", 0));
        m_options.addTail(LanguageOptionItem("LANGUAGE_NORSK", "NOR_TBL.TXT", ZelStringUC(u"Norsk"), "", "", 0));
    }
    std::int32_t getOptionCount() override { return 2; }
    const ZelList<LanguageOptionItem>& getOptions() override { return m_options; }
    void load() override {}

private:
    ZelList<LanguageOptionItem> m_options;
};

std::u16string wide(const ZelStringUC& text)
{
    return std::u16string(text.c_str(), static_cast<std::size_t>(text.getLength()));
}

class StringTableTest : public ::testing::Test {
protected:
    StringTableTest() : info(0, &identity, ""), languages(options)
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("StringTableTests", false);
        }
        table.addItem(DataBaseTableItem(StringTable::kSelectedLanguageItem, "LDBI_SELECTED_LANGUAGE", 0, 1, 0, 1, 0.0,
                                        0.0, 99.0, 0, nullptr, -1));
        database = std::make_unique<StandAloneDataBase>(&table, &nvMemory);
    }

    StringTable& make()
    {
        strings = std::make_unique<StringTable>(languages, 4, database.get(), &disk);
        return *strings;
    }
    std::u16string text(std::int32_t id)
    {
        ZelStringUC out;
        strings->getText(id, out);
        return wide(out);
    }

    ApplicationDisk disk;
    basetest::FixedIdentity identity{1};
    BaseModuleInfo info;
    // Taken back also when the constructor throws.
    const InstalledModuleInfo installed{info};
    TwoOptions options;
    LanguageConfigurationImpl languages;
    DataBaseTable table;
    zel::memory::Ram nvMemory;
    std::unique_ptr<StandAloneDataBase> database;
    std::unique_ptr<StringTable> strings;
};

} // namespace

TEST_F(StringTableTest, LinesOfTheTableFile)
{
    struct Case {
        const char* name;
        std::u16string line;
        bool entry;
        std::int32_t id;
        std::u16string text;
    };
    const Case cases[] = {
        {"number", u"1234 \"Boom\"", true, 1234, u"Boom"},
        {"signed number after blanks", u"  -42\t\"Minus\" trailing", true, -42, u"Minus"},
        {"plus sign", u"+7 \"Seven\"", true, 7, u"Seven"},
        {"no number", u"abc \"Text\"", true, 0, u"Text"},
        {"empty text", u"5 \"\"", true, 5, u""},
        {"no quotes", u"99 Text", false, 0, u""},
        {"one quote", u"99 \"Text", false, 0, u""},
        {"symbolic with blank", u"STR_ONE = \"One\"", true, -60001, u"One"},
        {"symbolic without blank", u"STR_TWO=\"Two\"", true, -60002, u"Two"},
        {"the same name again", u"STR_ONE \"Again\"", true, -60001, u"Again"},
        {"blanks before STR", u"   STR_THREE = \"Three\"", true, -60003, u"Three"},
        {"STR without blank or =", u"STR_X\"Zero\"", true, 0, u"Zero"},
        {"quotes inside the number", u"12\"3\" \"x\"", true, 12, u"3"},
    };
    make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextTable entries(10);
        EXPECT_EQ(c.entry, strings->enterLine(ZelStringUC(c.line.c_str()), entries));
        EXPECT_EQ(c.entry ? 1 : 0, entries.getCount());
        if (c.entry) {
            const ZelStringUC* found = entries.findValue(c.id);
            ASSERT_NE(nullptr, found);
            EXPECT_EQ(c.text, wide(*found));
        }
    }
}

TEST_F(StringTableTest, BuiltInLanguagesAndTheirFallbacks)
{
    disk.write("ENG_TBL.TXT", utf16WithMark(u"1 \"One\"\r\n2 \"Two\"\r\nSTR_A = \"A\"\r\n1 \"Uno\"\r\n"));
    // Without a mark the file is 8-bit text.
    disk.write("SWE_TBL.TXT", "2 \"Tva\"\nSTR_B = \"B\"\nSTR_A = \"Ae\"\n");
    make();
    EXPECT_EQ(0, strings->getCurrentLanguage());
    EXPECT_EQ(u"Uno", text(1));
    EXPECT_EQ(u"Two", text(2));
    EXPECT_EQ(u"A", text(-60001));
    EXPECT_EQ(u"UNDEFINED", text(-60002));
    EXPECT_EQ(u"UNDEFINED", text(77));

    EXPECT_TRUE(strings->selectLanguage(1));
    EXPECT_EQ(1, strings->getLanguage());
    EXPECT_EQ(u"Tva", text(2));
    EXPECT_EQ(u"ODEFINIERAD", text(1));
    EXPECT_EQ(u"Ae", text(-60001));
    EXPECT_EQ(u"B", text(-60002));
    EXPECT_EQ(4, strings->getLanguageCount());
    EXPECT_EQ(u"Svenska", wide(strings->getLanguageName(1)));
    EXPECT_EQ(u"Suomi", wide(strings->getLanguageName(2)));
}

// The program's database made from an item table without the local items
// (the control program's): language 0, nothing asked of the database, no
// failed check.
TEST_F(StringTableTest, WithoutTheLanguageItemTheProgramRunsInLanguageZero)
{
    DataBaseTableItem row;
    ASSERT_FALSE(DataBaseTable::instance()->findItem(StringTable::kSelectedLanguageItem, row));
    disk.write("ENG_TBL.TXT", utf16WithMark(u"1 \"One\"\r\n"));
    StringTable program(languages, 4, nullptr, &disk);
    FailedChecks asserts;
    program.setCurrentLanguage(1);
    EXPECT_EQ(0, program.getCurrentLanguage());
    EXPECT_TRUE(program.selectLanguage(1));
    ZelStringUC out;
    program.getText(1, out);
    EXPECT_EQ(u"One", wide(out));
    program.getText(-1, out);
    EXPECT_EQ(u"UNDEFINED", wide(out));
    EXPECT_TRUE(asserts.files().empty()) << ::testing::PrintToString(asserts.files());
}

TEST_F(StringTableTest, MissingFilesGiveOnlyTheFallbackTexts)
{
    make();
    EXPECT_EQ(u"UNDEFINED", text(1));
    EXPECT_TRUE(strings->selectLanguage(1));
    EXPECT_EQ(u"ODEFINIERAD", text(1));
    EXPECT_FALSE(strings->selectLanguage(3));
    EXPECT_EQ(0, strings->getCurrentLanguage());
}

// The bytes without the last one.
std::string halfOfLastUnit(const std::string& bytes)
{
    return bytes.substr(0, bytes.size() - 1);
}

// An empty or cut table file, or one beyond the limits, is named in one
// line; the texts it holds right are kept, and nothing is a failed check.
TEST_F(StringTableTest, EmptyCutAndOverfullFilesAreNamedInOneLine)
{
    std::u16string names;
    for (int i = 0; i <= StringTable::kCapacity; ++i) {
        const std::string number = std::to_string(i);
        names += u"STR_N" + std::u16string(number.begin(), number.end()) + u" = \"n\"\r\n";
    }
    const struct {
        const char* what;
        std::string content;
        const char* said;
    } cases[] = {
        {"empty", "", "ENG_TBL.TXT holds no text: its texts show as UNDEFINED\n"},
        {"cut in a text", utf16WithMark(u"1 \"One\"\r\n2 \"Tw"),
         "ENG_TBL.TXT line 2: the file is cut off in this line: the line is left out, its text shows as UNDEFINED\n"},
        {"cut in a key", utf16WithMark(u"1 \"One\"\r\n-20"),
         "ENG_TBL.TXT line 2: the file is cut off in this line: the line is left out, its text shows as UNDEFINED\n"},
        {"cut before the line end", utf16WithMark(u"1 \"One\"\r\n2 \"Two\""),
         "ENG_TBL.TXT line 2: the file is cut off in this line: the line is left out, its text shows as UNDEFINED\n"},
        {"cut in a character", halfOfLastUnit(utf16WithMark(u"1 \"One\"\r\n2 \"Two\"\r\n")),
         "ENG_TBL.TXT line 2: the file is cut off in this line, in the middle of a character: the line is left out, "
         "its text shows as UNDEFINED\n"},
        {"no closing quote", utf16WithMark(u"1 \"One\"\r\n2 \"Tw\r\n"),
         "ENG_TBL.TXT line 2: the text has no closing quote: the line is left out, its text shows as UNDEFINED\n"},
        {"overfull", utf16WithMark(u"1 \"One\"\r\n" + names),
         "ENG_TBL.TXT line 1501: more than 1500 texts, text -61500 is left out (2 faults in all): those lines are "
         "left out, their texts show as UNDEFINED\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        disk.write("ENG_TBL.TXT", c.content);
        FailedChecks asserts;
        PrintedText printed;
        make();
        EXPECT_EQ(c.said, printed.text());
        EXPECT_EQ(c.content.empty() ? u"UNDEFINED" : u"One", text(1));
        EXPECT_TRUE(asserts.files().empty()) << ::testing::PrintToString(asserts.files());
    }
}

TEST_F(StringTableTest, OptionLanguagesAreReadWhenSelectedOverThePreviousOne)
{
    disk.write("FIN_TBL.TXT", utf16WithMark(u"1 \"Yksi\"\n2 \"Kaksi\"\n"));
    disk.write("NOR_TBL.TXT", utf16WithMark(u"2 \"To\"\n"));
    make();
    EXPECT_TRUE(strings->selectLanguage(2));
    EXPECT_EQ(u"Yksi", text(1));
    EXPECT_TRUE(strings->selectLanguage(3));
    EXPECT_EQ(3, strings->getCurrentLanguage());
    EXPECT_EQ(u"Yksi", text(1));
    EXPECT_EQ(u"To", text(2));
    EXPECT_EQ(u"UNDEFINED", text(3));
}

TEST_F(StringTableTest, TextsAreLookedUpWhileOptionLanguagesAreSelected)
{
    disk.write("FIN_TBL.TXT", utf16WithMark(u"2 \"Kaksi\"\n2 \"Kaksi\"\n"));
    disk.write("NOR_TBL.TXT", utf16WithMark(u"2 \"To\"\n"));
    make();
    ASSERT_TRUE(strings->selectLanguage(2));
    std::atomic<bool> done{false};
    std::thread selector([this, &done] {
        for (int round = 0; round < 200; ++round) {
            strings->selectLanguage(2 + round % 2);
        }
        done = true;
    });
    int lookups = 0;
    while (!done || lookups == 0) {
        const std::u16string found = text(2);
        if (found != u"Kaksi" && found != u"To") {
            ADD_FAILURE() << std::string(found.begin(), found.end());
            break;
        }
        ++lookups;
    }
    selector.join();
}

TEST(LanguageConfigurationImpl, KeysFilesAndBadIndexes)
{
    TwoOptions options;
    LanguageConfigurationImpl languages(options);
    EXPECT_EQ(4, languages.getLanguageCount());
    EXPECT_EQ(0, languages.getLanguageIndex("LANGUAGE_ENGLISH"));
    EXPECT_EQ(1, languages.getLanguageIndex("LANGUAGE_SWEDISH"));
    EXPECT_EQ(3, languages.getLanguageIndex("LANGUAGE_NORSK"));
    EXPECT_EQ(0, languages.getLanguageIndex("LANGUAGE_KLINGON"));
    EXPECT_STREQ("SWE_TBL.TXT", languages.getTableFileName(1).c_str());
    EXPECT_STREQ("FIN_TBL.TXT", languages.getTableFileName(2).c_str());
    EXPECT_EQ(2, languages.getDocTags(2).getSize());
    EXPECT_EQ(2, languages.getLanguageItem(2).index);
    FailedChecks asserts;
    EXPECT_TRUE(languages.getTableFileName(4).isEmpty());
    EXPECT_TRUE(languages.getLanguageKey(-1).isEmpty());
    EXPECT_EQ(2u, asserts.files().size());
}
