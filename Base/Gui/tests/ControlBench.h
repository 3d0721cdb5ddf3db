// The bench the control tests stand on: the headless drawing layer, a
// database of the test's own with one item of each kind, an owner process
// (held, never started) whose mailbox the test reads, and a menu of the
// test's own that the controls are placed on and driven through.
#ifndef GUI_TESTS_CONTROLBENCH_H
#define GUI_TESTS_CONTROLBENCH_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Gfx/Gfx.h"
#include "HeadlessGui.h"
#include "TestControls.h"
#include "Gui/GuiControl.h"
#include "Gui/Menu.h"
#include "Hw/NvRam.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace bench {

constexpr int kLong = -400;
constexpr int kBool = -401;
constexpr int kFloat = -402;
constexpr int kWord = -403;
constexpr int kDWord = -404;
constexpr int kDouble = -405;
constexpr int kText = -406;    // 8-bit, at most 20 characters
constexpr int kTextUC = -407;  // 16-bit, at most 20 characters
constexpr int kLayout = -408;  // long
constexpr int kOwnerProcess = 10051;

inline DataBaseIdent key(int id) { return DataBaseIdent::own(id); }

// The width of the 16-bit text in the font, as the controls measure it.
inline int textWidth(const char16_t* text, int font)
{
    selectFont(font);
    const ZelStringUC s(text);
    int w = 0, h = 0;
    gfxGetTextExtentW(reinterpret_cast<const std::uint16_t*>(s.c_str()), static_cast<int>(s.getLength()), &w, &h);
    return w;
}

// The height of a line of the font.
inline int lineHeight(int font)
{
    selectFont(font);
    int w = 0, h = 0;
    gfxGetTextExtent("A", 1, &w, &h);
    return h;
}

// The HTML element the control produces, and whether it says it produced
// one.
inline std::string htmlOf(GuiControl& control, bool produced = true)
{
    ZelString out;
    EXPECT_EQ(control.produceHtml(out, 0), produced);
    return out.c_str();
}

// A 16-bit text as its Latin-1 bytes, for comparisons.
inline std::string latin(const ZelStringUC& text)
{
    ZelString out;
    text.toLatin1(out);
    return out.c_str();
}

// Every line reported as a failed check, with its file.
class Reports : public AssertSenderBase {
public:
    void send(const char* file, std::int32_t line) override { sent.push_back(std::string(file) + ":" + std::to_string(line)); }
    bool has(const std::string& fileAndLine) const
    {
        for (const std::string& s : sent) {
            if (s.find(fileAndLine) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> sent;
};

// The items exist before anything uses the database.
inline void defineItems()
{
    static bool s_defined = [] {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            // Disk folders of the suite's own: suites run side by side.
            const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
            OSH_init((std::string("Gui") + (suite != nullptr ? suite->name() : "Controls")).c_str(), true);
        }
        // The texts the controls fetch, in the English table of the
        // application disk, before the string table reads it.
        const std::string textFile = FSH_getNativePath((std::string(OSH_getApplicationDiskPath()) + "ENG_TBL.TXT").c_str());
        // UTF-16 with its mark, so that -2003 can hold a character above 255.
        const std::u16string texts = u"-10 \"Yes\"\r\n-11 \"No\"\r\n-1103 \"Wednesday\"\r\n-1100 \"Sunday\"\r\n"
                                     u"0 \"Day?\"\r\n-1 \"None\"\r\n-2000 \"Start\"\r\n-2001 \"Stop\"\r\n"
                                     u"-2002 \"Pause\"\r\n-2003 \"\u0416uk\"\r\n";
        std::string bytes = "\xFF\xFE";
        for (char16_t c : texts) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        if (FILE* f = std::fopen(textFile.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        auto* device = new zel::memory::BufferMemoryDevice(6, 65536);
        auto* nvRam = new NvRam(device);
        auto* table = new DataBaseTable;
        table->addItem(DataBaseTableItem(kLong, "DBI_GUI_BENCH_LONG", 0, 1, 0, 1, -2147483648.0, 0.0, 2147483647.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kBool, "DBI_GUI_BENCH_BOOL", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kFloat, "DBI_GUI_BENCH_FLOAT", 1, 1, 0, 1, -1e9, 0.0, 1e9, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kWord, "DBI_GUI_BENCH_WORD", 5, 1, 0, 1, 0.0, 0.0, 65535.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kDWord, "DBI_GUI_BENCH_DWORD", 6, 1, 0, 1, 0.0, 0.0, 4294967295.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kDouble, "DBI_GUI_BENCH_DOUBLE", 7, 1, 0, 1, -1e9, 0.0, 1e9, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kText, "DBI_GUI_BENCH_TEXT", 1, 0, 20, ZelString(""), 0, -1));
        table->addItem(DataBaseTableItem(kTextUC, "DBI_GUI_BENCH_TEXT_UC", 1, 0, 20, ZelStringUC(u""), 0, -1));
        table->addItem(DataBaseTableItem(kLayout, "DBI_GUI_BENCH_LAYOUT", 0, 1, 0, 1, -10.0, 0.0, 10.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(-100080, "GDBI_CONSOLE_MODULE", 0, 1, 0, 1, -10.0, -1.0, 100.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(-100020, "GDBI_CONSOLE_RESULT", 0, 1, 0, 1, 0.0, 0.0, 100.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(-100102, "LDBI_SELECTED_LANGUAGE", 0, 1, 0, 1, 0.0, 0.0, 10.0, 0, nullptr, -1));
        GlobalDataBaseFactory::instance()->setDataBase(new StandAloneDataBase(table, nvRam));
        return true;
    }();
    (void)s_defined;
}

// A process that is never started: the test reads its mailbox.
class HeldProcess : public ZelProcess {
public:
    HeldProcess()
        : ZelProcess(kOwnerProcess, ProcessSetup{TaskPriority{10}, StackSize{32768}, MailboxSize{700}}, "GuiBenchOwner",
                     nullptr, true)
    {
    }
    void run() override {}
};

// The owner of the controls: its mailbox collects what they send.
inline ZelProcess& owner()
{
    static ZelProcess* s_owner = [] {
        defineItems();
        ProcessMap* map = ProcessMap::instance();
        if (!map->isKnownProcess(kOwnerProcess, 0)) {
            map->add(ProcessMapEntry(kOwnerProcess, ownModuleType(), "GuiBenchOwner"));
        }
        return new HeldProcess;
    }();
    return *s_owner;
}

class ControlBench : public HeadlessGui {
protected:
    static void SetUpTestSuite() { defineItems(); }
    void SetUp() override
    {
        HeadlessGui::SetUp();
        setAccessLevelSource(&level);
        DebugInfo::setAssertSender(&reports);
        menu = std::make_unique<Menu>(1, &owner(), false, false, DataBaseIdent::own(-1), false);
        collect();
        mails.clear();
    }
    // The controls of a test end with its body: the menu is dropped without
    // deactivating them (their item subscriptions only bring further
    // notifications to the owner's mailbox, which SetUp empties).
    void TearDown() override
    {
        DebugInfo::setAssertSender(nullptr);
        setAccessLevelSource(nullptr);
    }
    // Places the controls on the menu, shows it and paints it.
    void show(std::initializer_list<GuiControl*> controls)
    {
        for (GuiControl* c : controls) menu->addControl(c);
        menu->build();
        menu->activate(true);
        menu->paint();
    }
    // A key as a physical key gives it: down, then up.
    void press(int key)
    {
        menu->handleKey(key, false);
        menu->handleKey(key, true);
        collect();
    }
    void type(const char* text)
    {
        for (const char* c = text; *c != 0; ++c) press(static_cast<unsigned char>(*c) - 532);
    }
    // The item changed: the notification the GUI process hands to its menu.
    void changed(int id)
    {
        menu->onDataBaseChange(key(id));
        collect();
    }
    void tick()
    {
        menu->onUpdateRequest(-1);
        collect();
    }
    // Takes what reached the owner into mails (the item subscriptions of the
    // controls bring change notifications too).
    void collect()
    {
        ZelMail mail;
        while (owner().tryReceive(mail)) mails.push_back(mail);
    }
    // The mails of the id collected so far, oldest first.
    std::vector<ZelMail> mailsOf(std::int32_t id)
    {
        collect();
        std::vector<ZelMail> found;
        for (const ZelMail& m : mails) {
            if (m.getMsgId() == id) found.push_back(m);
        }
        return found;
    }
    std::vector<ZelMail> mails;
    Level level;
    Reports reports;
    DataBaseAccess db;
    std::unique_ptr<Menu> menu;
};

}  // namespace bench

#endif
