// The language options read from LANGCONF.TXT, in UTF-16 with its mark and
// in 8-bit text without one.
#include "Base/globalization/LanguageOptionImpl.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/LanguageConfiguration.h"
#include "Hw/file_shell.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/file/ZelFileUC.h"
#include "config/ConfigTestSupport.h"
#include "globalization/Utf16Text.h"

namespace {

using zel::globalization::LanguageOptionImpl;
using zel::globalization::LanguageOptionItem;

std::string narrow(const ZelStringUC& text)
{
    ZelString out;
    text.toLatin1(out);
    return out.c_str();
}

class LanguageOptionImplTest : public ::testing::Test {
protected:
    std::vector<LanguageOptionItem> read(const std::string& bytes)
    {
        disk.write("LANGCONF.TXT", bytes);
        ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("LANGCONF.TXT"), FORMAT_STANDARD,
                         FSH_isUpperCaseNames(), &disk);
        ZelDiskFileUC file(info, std::make_shared<IDisk>(nullptr, &disk));
        LanguageOptionImpl options(&file);
        std::vector<LanguageOptionItem> items;
        for (const LanguageOptionItem& item : options.getOptions()) {
            items.push_back(item);
        }
        EXPECT_EQ(options.getOptionCount(), static_cast<std::int32_t>(items.size()));
        return items;
    }

    ApplicationDisk disk;
};

// Runs first in the process, so it sees the first dynamic identifiers.
TEST_F(LanguageOptionImplTest, BitmapsTakeTheNextDynamicIdentifiers)
{
    const auto items = read("[LANG_DEF]\nid=A\nfilename=A.TXT\nname=a\nbitmap=A.BMP\n"
                            "[LANG_DEF]\nid=B\nfilename=B.TXT\nbitmap=B.BMP\n"
                            "[LANG_DEF]\nid=C\nfilename=C.TXT\nname=c\n"
                            "[LANG_DEF]\nid=D\nfilename=D.TXT\nname=d\nbitmap=D.BMP\n");
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].bitmapId, -9963);
    EXPECT_STREQ(items[0].bitmap.c_str(), "A.BMP");
    EXPECT_EQ(items[1].bitmapId, 0);
    EXPECT_EQ(items[2].bitmapId, -9962);
}

TEST_F(LanguageOptionImplTest, EdgeCasesInBothEncodings)
{
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"only headers", u"[LANG_DEF]\n[LANG_DEF]\n", {}},
        {"no name", u"[LANG_DEF]\nid=FI\nfilename=FI.TXT\n", {}},
        {"repeated id keeps the last", u"[LANG_DEF]\nid=X\nid=FI\nfilename=FI.TXT\nname=Suomi\n", {"FI"}},
        {"lines before the first header", u"id=XX\nfilename=X\nname=x\n[LANG_DEF]\nid=FI\nfilename=F\nname=n\n",
         {"FI"}},
        {"a blank before = is part of the key", u"[LANG_DEF]\nid =FI\nfilename=F\nname=n\n", {}},
        {"nothing after END is read", u"[LANG_DEF]\nid=FI\nfilename=F\nname=n\n[END]\n[LANG_DEF]\nid=NO\n"
                                      u"filename=N\nname=n\n",
         {"FI"}},
        {"END as a key line", u"[LANG_DEF]\nid=FI\r\nfilename=F\r\nname=n\r\nEND=\r\nid=NO\r\n", {"FI"}},
        {"a name in brackets is a header", u"[LANG_DEF]\nid=FI\nfilename=F\nname=[x]\n", {}},
        {"two entries in file order", u"[LANG_DEF]\nid=FI\nfilename=F\nname=n\n[LANG_DEF]\nid=NO\nfilename=N\n"
                                      u"name=m",
         {"FI", "NO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool wide : {true, false}) {
            std::string bytes;
            if (wide) {
                bytes = utf16WithMark(c.text);
            } else {
                for (char16_t ch : c.text) {
                    bytes += static_cast<char>(ch);
                }
            }
            std::vector<std::string> ids;
            for (const LanguageOptionItem& item : read(bytes)) {
                ids.push_back(item.id.c_str());
            }
            EXPECT_EQ(ids, c.ids) << (wide ? "UTF-16" : "8-bit");
        }
    }
}

TEST_F(LanguageOptionImplTest, FieldsNamesAndDocumentTags)
{
    FailedChecks asserts;
    const auto items = read(utf16WithMark(u"[LANG_DEF]\nid=LANGUAGE_FINNISH\nfilename=FIN_TBL.TXT\n"
                                          u"name=Suomi \u00e4\u0416\ndoctags=1,,22,x,-3\n"));
    ASSERT_EQ(items.size(), 1U);
    EXPECT_STREQ(items[0].fileName.c_str(), "FIN_TBL.TXT");
    EXPECT_EQ(std::u16string(items[0].name.c_str()), u"Suomi \u00e4\u0416");
    ASSERT_EQ(items[0].docTags.getSize(), 4);
    EXPECT_EQ(items[0].docTags[0], 1);
    EXPECT_EQ(items[0].docTags[1], 22);
    EXPECT_EQ(items[0].docTags[2], 0);
    EXPECT_EQ(items[0].docTags[3], -3);
    EXPECT_EQ(asserts.files().size(), 1U);

    asserts.clear();
    const auto wide = read(utf16WithMark(u"[LANG_DEF]\nid=F\u0416\nfilename=F\nname=n\n"));
    ASSERT_EQ(wide.size(), 1U);
    EXPECT_EQ(asserts.files().size(), 1U);
}

TEST_F(LanguageOptionImplTest, AMissingFileGivesNoOptionsAndIsNotReadAgain)
{
    ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("LANGCONF.TXT"), FORMAT_STANDARD,
                     FSH_isUpperCaseNames(), &disk);
    ZelDiskFileUC file(info, std::make_shared<IDisk>(nullptr, &disk));
    LanguageOptionImpl options(&file);
    EXPECT_EQ(options.getOptionCount(), 0);
    disk.write("LANGCONF.TXT", "[LANG_DEF]\nid=FI\nfilename=F\nname=n\n");
    EXPECT_EQ(options.getOptionCount(), 0);
    EXPECT_TRUE(options.getOptions().isEmpty());
    EXPECT_THROW(LanguageOptionImpl(nullptr), zel::assert::AssertNotNullFailure);
}

TEST(LanguageConfigurationTest, CountsTheEnabledOptions)
{
    Configuration::resetStartup();
    ApplicationDisk disk;
    Configuration::setOsShell(&disk);
    FixedOptions options;
    for (const char* id : {"LANGUAGE_FINNISH", "LANGUAGE_NORWEGIAN", "LANGUAGE_DANISH"}) {
        options.options.addTail(LanguageOptionItem(ZelString(id), ZelString(id) + ZelString(".TXT"),
                                                   ZelStringUC(u"x"), ZelString(), ZelString(), 0));
    }
    disk.write("SYSCONF.TXT", "LANGUAGE_NORWEGIAN 1\n");
    {
        LanguageConfiguration languages(options);
        EXPECT_EQ(languages.getItemCount(), 3);
        EXPECT_EQ(languages.getLanguageCount(), 2);
        Configuration::loadConfigurations();
        EXPECT_EQ(languages.getLanguageCount(), 3);
        ZelString name;
        EXPECT_STREQ(languages.getTableFileName(name, 0).c_str(), "ENG_TBL.TXT");
        EXPECT_STREQ(languages.getTableFileName(name, 1).c_str(), "SWE_TBL.TXT");
        EXPECT_STREQ(languages.getTableFileName(name, 3).c_str(), "LANGUAGE_NORWEGIAN.TXT");
        EXPECT_EQ(narrow(languages.getDisplayName(1)), "Svenska");
        EXPECT_STREQ(languages.getLanguageId(0).c_str(), "LANGUAGE_ENGLISH");
        FailedChecks asserts;
        EXPECT_TRUE(languages.getTableFileName(name, 5).isEmpty());
        EXPECT_EQ(asserts.files().size(), 1U);
    }
    Configuration::setOsShell(nullptr);
    Configuration::resetStartup();
}

TEST(LanguageConfigurationTest, TheListHoldsTheBuiltInAndTheEnabledLanguages)
{
    struct Case {
        const char* sysconf;
        std::vector<std::int32_t> languages;
    };
    const Case cases[] = {
        {"", {0, 1}},
        {"LANGUAGE_FINNISH 1\nLANGUAGE_NORWEGIAN 0\nLANGUAGE_DANISH 1\n", {0, 1, 2, 4}},
        {"LANGUAGE_DANISH 1\n", {0, 1, 4}},
        {"LANGUAGE_FINNISH 1\nLANGUAGE_NORWEGIAN 1\nLANGUAGE_DANISH 1\n", {0, 1, 2, 3, 4}},
    };
    FixedOptions options;
    const char* ids[] = {"LANGUAGE_FINNISH", "LANGUAGE_NORWEGIAN", "LANGUAGE_DANISH"};
    const char16_t* names[] = {u"Suomi", u"Norsk", u"Dansk"};
    for (int i = 0; i < 3; ++i) {
        options.options.addTail(LanguageOptionItem(ZelString(ids[i]), ZelString(ids[i]) + ZelString(".TXT"),
                                                   ZelStringUC(names[i]), ZelString(),
                                                   ZelString(i == 2 ? "DK.BMP" : ""), i == 2 ? -9960 : 0));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sysconf);
        Configuration::resetStartup();
        ApplicationDisk disk;
        Configuration::setOsShell(&disk);
        disk.write("SYSCONF.TXT", c.sysconf);
        {
            LanguageConfiguration languages(options);
            Configuration::loadConfigurations();
            // A list left longer by an earlier call is cut to the new size.
            ZelVector<zel::globalization::LanguageItem> list(7);
            languages.getLanguageList(list);
            std::vector<std::int32_t> got;
            for (const zel::globalization::LanguageItem& item : list) {
                got.push_back(item.index);
            }
            EXPECT_EQ(got, c.languages);
            EXPECT_EQ(narrow(list[0].displayName), "English");
            EXPECT_EQ(narrow(list[1].displayName), "Svenska");
            EXPECT_TRUE(list[1].bitmap.isEmpty());
            for (const zel::globalization::LanguageItem& item : list) {
                if (item.index == 4) {
                    EXPECT_EQ(narrow(item.displayName), "Dansk");
                    EXPECT_STREQ(item.bitmap.c_str(), "DK.BMP");
                    EXPECT_EQ(item.number, -9960);
                }
                if (item.index == 3) {
                    EXPECT_EQ(narrow(item.displayName), "Norsk");
                }
            }
        }
        Configuration::setOsShell(nullptr);
        Configuration::resetStartup();
    }
}

} // namespace
