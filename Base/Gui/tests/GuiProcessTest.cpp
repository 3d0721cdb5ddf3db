// The GUI process as a real process over a headless window: input injected
// into the window reaches the current menu as mails, display commands run
// on the GUI thread, the update tick reaches the controls, unknown mails are
// reported, and the mail-id log is written only on request.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Gfx/Gfx.h"
#include "Gfx/GfxInput.h"
#include "Gfx/IGfxKeyMap.h"
#include "Gui/GuiBitmaps.h"
#include "Gui/GuiControl.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiProcess.h"
#include "Gui/GuiToolkit.h"
#include "Gui/IGuiTable.h"
#include "Gui/Menu.h"
#include "Gui/MenuHandler.h"
#include "Hw/NvRam.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_tasks.h"
#include "HwTest/BoundedWait.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/DbStatusMail.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

constexpr int kGuiProcessId = 10029;

class AllLevels : public IAccessLevelSource {
public:
    int getAccessLevel() const override { return 9; }
};

// Records, under a lock, what reaches it on the GUI thread: the test reads
// only that, never the control itself.
class Probe : public GuiControl {
public:
    Probe(ZelProcessBase* owner) : GuiControl(1, owner, 100, 100, 50, 40, true) { setSelectable(true); }
    bool onActivate() override { return true; }
    bool focusIn() override
    {
        focused = true;
        return m_focused = true;
    }
    void focusOut() override
    {
        focused = false;
        m_focused = false;
    }
    void draw() override
    {
        setFillColor(6);
        fillRectangle(m_x, m_y, m_width, m_height);
        drawn = true;
    }
    bool handleKeyDown(int key) override { return add("down " + std::to_string(key)); }
    bool handleKeyUp(int key) override { return add("up " + std::to_string(key)); }
    void onUpdateRequest(int timerId) override
    {
        if (timerId == -1) ++ticks;
        if (timerId != -1) add("timer " + std::to_string(timerId));
    }
    void rebindDataBase(int index, int moduleType) override
    {
        add("rebind " + std::to_string(index) + " " + std::to_string(moduleType));
    }
    void onWheelDown(int x, int y) override { add("wheel " + std::to_string(x) + " " + std::to_string(y)); }
    bool onJog(int clicks, double) override { return add("jog " + std::to_string(clicks)); }
    bool add(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(text);
        return true;
    }
    bool has(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& e : events) {
            if (e == text) return true;
        }
        return false;
    }
    std::mutex mutex;
    std::vector<std::string> events;
    std::atomic<int> ticks{0};
    std::atomic<bool> drawn{false};
    std::atomic<bool> focused{false};
};

// A page that tells, on the GUI thread, that it has become the current menu.
class ShownPage : public Menu {
public:
    ShownPage(long id, ZelProcessBase* process) : Menu(id, process, false, false, DataBaseIdent::own(-1), false) {}
    void onActivate() override { shown = getId(); }
    static inline std::atomic<long> shown{0};
};

// One home tree with one page that holds the probe; tree 5 with page 50;
// page 51 outside the trees.
class OnePageTable : public IGuiTable {
public:
    void build(ZelProcessBase* process, MenuHandler* handler) override
    {
        page = std::make_unique<ShownPage>(-3, process);
        probe = std::make_unique<Probe>(process);
        page->addControl(probe.get());
        handler->addMenu(page.get());
        home.stack().push(page.get());
        handler->addTree(&home);
        for (long id : {50L, 51L}) {
            others.push_back(std::make_unique<ShownPage>(id, process));
            handler->addMenu(others.back().get());
        }
        five.stack().push(others[0].get());
        handler->addTree(&five);
    }
    std::unique_ptr<ShownPage> page;
    std::unique_ptr<Probe> probe;
    std::vector<std::unique_ptr<ShownPage>> others;
    MenuTree home{-1};
    MenuTree five{5};
};

// Turns the window's keys into key mails for the GUI process, as the
// program's key map does: Enter -2, Escape -3, arrows -4..-7.
class ArrowKeyMap : public IGfxKeyMap {
public:
    void key(int code, bool up) override
    {
        const int gui = code == 13 ? -2 : code == 27 ? -3 : code == 38 ? -4 : code == 40 ? -5 : 0;
        if (gui != 0) gui::postToProcess(ProcessIdent(kGuiProcessId), KeyMail(gui, up));
    }
    void character(int) override {}
    void character(int, int) override {}
};

using hwtest::waitFor;

class GuiProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static char program[] = "gui_process_tests";
        static char headless[] = "-headless";
        static char* argv[] = {program, headless, nullptr};
        CommandLineArgumentAccessor::store(2, argv);
        ProcessMap* map = ProcessMap::instance();
        if (!map->isKnownProcess(kGuiProcessId, 0)) {
            map->add(ProcessMapEntry(kGuiProcessId,
                                     ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "GuiProcess"));
        }
    }
    void SetUp() override
    {
        if (gfxIsReady()) {
            GTEST_SKIP() << "one GUI process per test program";
        }
        // Each test's own disk folders, below the working folder.
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init((std::string("Gui") + ::testing::UnitTest::GetInstance()->current_test_info()->name()).c_str(),
                     true);
        }
        setAccessLevelSource(&levels);
        setPointerInputEnabled(true);
    }
    void TearDown() override {}

    // Started last, so that it can be asked for the log request first.
    GuiProcess* start()
    {
        process = createGuiProcess(kGuiProcessId, &table, &keys, "IO Simulator");
        OSH_start();
        return process;
    }

    // The GUI process runs to the end of the program: what it uses lives as
    // long.
    FailedChecks& reports = *new FailedChecks;
    AllLevels& levels = *new AllLevels;
    OnePageTable& table = *new OnePageTable;
    ArrowKeyMap& keys = *new ArrowKeyMap;
    GuiProcess* process = nullptr;
};

TEST_F(GuiProcessTest, InputInjectedIntoTheWindowReachesTheCurrentMenu)
{
    start();
    EXPECT_EQ(GuiInterface::getMenuHandler(), process->getMenuHandler());
    const std::string log = FSH_getNativePath(OSH_getSlot1Path()) + "GuiPLog1.txt";
    EXPECT_FALSE(std::ifstream(log.c_str()).good());  // no request, no log
    EXPECT_EQ(GuiInterface::getKeyMap(), &keys);
    Probe& probe = *table.probe;
    // The first page is drawn.
    ASSERT_TRUE(waitFor([&] { return probe.drawn.load(); }));

    gfxInjectButton(120, 120, 1, true, 1);  // a press on the probe: key -2 down
    gfxInjectButton(120, 120, 1, false, 1);
    ASSERT_TRUE(waitFor([&] { return probe.has("up -2"); }));
    EXPECT_TRUE(probe.has("down -2"));

    gfxInjectKey(40, false);  // the key map's key mail
    ASSERT_TRUE(waitFor([&] { return probe.has("down -5"); }));

    // The wheel without an encoder item reaches the control under the pointer.
    gfxInjectWheel(130, 110, -1);
    ASSERT_TRUE(waitFor([&] { return probe.has("wheel 130 110"); }));

    // The popup's command runs on the GUI thread.
    gfxInjectButton(320, 100, 3, true, 1);
    ASSERT_TRUE(gfxIsPopupOpen());
    gfxInjectPopupCommand(101);
    ASSERT_TRUE(waitFor([] { return gfxGetGridStep() == 10; }));
    gfxInjectButton(320, 100, 3, true, 1);
    gfxInjectPopupCommand(101);
    ASSERT_TRUE(waitFor([] { return gfxGetGridStep() == 0; }));

    // The 250 ms tick reaches the controls of the current menu.
    ASSERT_TRUE(waitFor([&] { return probe.ticks >= 2; }));

    // An unknown mail is reported and the loop goes on.
    gui::postToProcess(process->getProcessIdent(), GuiCustomMail(0));
    KeyMail unknown(-4, false);
    ZelMail mail(ProcessIdent::kNoProcess, -1);
    unknown.toMail(mail);
    mail.setMessageId(-999);
    MailServer::instance()->send(process->getProcessIdent(), mail);
    ASSERT_TRUE(waitFor([&] { return reports.has("GuiProcess", 821); }));
    gfxInjectKey(38, false);
    ASSERT_TRUE(waitFor([&] { return probe.has("down -4"); }));
}

TEST_F(GuiProcessTest, MenuMailsSwitchMenusAndTrees)
{
    start();
    auto current = [] { return ShownPage::shown.load(); };
    ASSERT_TRUE(waitFor([&] { return table.probe->drawn.load(); }));
    gui::postToProcess(process->getProcessIdent(), MenuMail(51));
    ASSERT_TRUE(waitFor([&] { return current() == 51; }));
    gui::postToProcess(process->getProcessIdent(), MenuCaptureMail(3, -1));  // back
    ASSERT_TRUE(waitFor([&] { return current() == -3; }));
    gui::postToProcess(process->getProcessIdent(), MenuTreeMail(5, 0));
    ASSERT_TRUE(waitFor([&] { return current() == 50; }));
    gui::postToProcess(process->getProcessIdent(), MenuCaptureMail(1, 51));
    ASSERT_TRUE(waitFor([&] { return current() == 51; }));
    gui::postToProcess(process->getProcessIdent(), MenuCaptureMail(0, -1));
    ASSERT_TRUE(waitFor([] { return MenuCaptureList::instance().changed.load(); }));
    EXPECT_EQ(MenuCaptureList::instance().items.size(), 3u);
    gui::postToProcess(process->getProcessIdent(), KeyMail(-3, false));  // Escape: back to the root
    ASSERT_TRUE(waitFor([&] { return current() == 50; }));
}

TEST_F(GuiProcessTest, MailIdLogOnlyOnRequest)
{
    const std::string folder = FSH_getNativePath(OSH_getSlot1Path());
    const std::string request = folder + "GuiPLog.req";
    const std::string log = folder + "GuiPLog1.txt";
    std::remove(log.c_str());
    { std::ofstream(request.c_str()) << "\n"; }
    start();
    ASSERT_TRUE(waitFor([&] { return std::ifstream(log.c_str()).good(); }));  // emptied at start
    std::remove(request.c_str());
    // Eleven paint requests fill one step of the log.
    for (int i = 0; i < 11; ++i) {
        process->requestPaint();
    }
    std::string text;
    ASSERT_TRUE(waitFor([&] {
        std::ifstream in(log.c_str(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        text = s.str();
        return std::count(text.begin(), text.end(), '\n') >= 11;
    }));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') % 11, 0);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));
    EXPECT_NE(text.find("-106\r\n"), std::string::npos);
    std::remove(log.c_str());
}

TEST_F(GuiProcessTest, AConnectedUnitRebindsTheMenuAndTheLogoutWordStaysOutOfTheControls)
{
    start();
    Probe& probe = *table.probe;
    ASSERT_TRUE(waitFor([&] { return probe.drawn.load(); }));
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    const std::string rebind =
        "rebind " + std::to_string(info->getModuleIndexOf(10)) + " " + std::to_string(info->getModuleTypeOf(10));
    gui::postToProcess(process->getProcessIdent(), DbStatusMail(false, 10));  // gone: nothing to bind
    ZelTimerMail logout;
    logout.setTimerId(static_cast<std::uint32_t>(-2));
    gui::postToProcess(process->getProcessIdent(), logout);
    gui::postToProcess(process->getProcessIdent(), DbStatusMail(true, 10));
    ASSERT_TRUE(waitFor([&] { return probe.has(rebind); }));
    std::lock_guard<std::mutex> lock(probe.mutex);
    EXPECT_EQ(std::count(probe.events.begin(), probe.events.end(), rebind), 1);
    EXPECT_EQ(std::count(probe.events.begin(), probe.events.end(), "timer -2"), 0);
}

// The owner item of a unit, as the database mails its change.
void postOwner(const ProcessIdent& gui, std::int32_t unit, std::int32_t owner)
{
    DbParamOrder order;
    order.initShort(-29, unit, static_cast<std::uint32_t>(owner), 0, DB_KIND_LONG, 0, 0);
    gui::postToProcess(gui, order);
}

TEST_F(GuiProcessTest, AUnitThisModuleHoldsBecomesTheUnitShown)
{
    auto* items = new DataBaseTable;
    items->addItem(DataBaseTableItem(-100004, "", 0, 1, 0, 1, 0.0, 0.0, 7.0, 0, nullptr, -1));
    GlobalDataBaseFactory::instance()->setDataBase(
        new StandAloneDataBase(items, new NvRam(new zel::memory::BufferMemoryDevice(6, 4096))));
    start();
    const std::int32_t self = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    const DataBaseIdent shown = DataBaseIdent::own(-100004);
    auto unitShown = [&] {
        bool ok = false;
        const std::int32_t unit = DataBaseAccess().getLong(shown, ok);
        return ok ? unit : -1;
    };
    ASSERT_EQ(0, unitShown());
    // Units held by another module or by none leave the unit shown alone.
    postOwner(process->getProcessIdent(), 3, self + 1);
    postOwner(process->getProcessIdent(), 2, -2);
    postOwner(process->getProcessIdent(), 1, self);
    ASSERT_TRUE(waitFor([&] { return unitShown() == 1; }));
    postOwner(process->getProcessIdent(), 1, -2);
    gui::postToProcess(process->getProcessIdent(), MenuMail(51));
    ASSERT_TRUE(waitFor([] { return ShownPage::shown.load() == 51; }));
    EXPECT_EQ(1, unitShown());
}

TEST_F(GuiProcessTest, TheEncoderItemMovesTheMenuByWholeDivisorSteps)
{
    constexpr std::int32_t kEncoder = -100500;
    auto* items = new DataBaseTable;
    items->addItem(DataBaseTableItem(kEncoder, "", 0, 1, 0, 1, -1000.0, 0.0, 1000.0, 0, nullptr, -1));
    GlobalDataBaseFactory::instance()->setDataBase(
        new StandAloneDataBase(items, new NvRam(new zel::memory::BufferMemoryDevice(6, 4096))));
    registerGuiBitmaps();
    process = new GuiProcess(kGuiProcessId, &table, &keys, "IO Simulator", false, -2, kEncoder, 2);
    GuiInterface::setGuiProcess(process);
    OSH_start();
    Probe& probe = *table.probe;
    // The loop runs and the probe holds the focus.
    ASSERT_TRUE(waitFor([&] { return probe.ticks > 0 && probe.focused.load(); }));
    DataBaseAccess db;
    const DataBaseIdent encoder = DataBaseIdent::own(kEncoder);
    // Quotients by 2: 0, 2, 2, 0, -1.
    for (std::int32_t value : {1, 5, 4, 1, -3}) {
        db.setLong(encoder, value);
    }
    ASSERT_TRUE(waitFor([&] { return probe.has("jog -1"); }));
    std::lock_guard<std::mutex> lock(probe.mutex);
    std::vector<std::string> jogs;
    for (const std::string& e : probe.events) {
        if (e.rfind("jog ", 0) == 0) jogs.push_back(e);
    }
    EXPECT_EQ((std::vector<std::string>{"jog 2", "jog -2", "jog -1"}), jogs);
}

TEST(GuiInterfaceTest, NoGuiProcessRegisteredYet)
{
    GuiInterface::setGuiProcess(nullptr);
    try {
        GuiInterface::getMenuHandler();
        FAIL() << "no failure";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("m_pGuiProcess"), std::string::npos);
    }
    EXPECT_THROW(GuiInterface::getKeyMap(), zel::assert::AssertNotNullFailure);
}

}  // namespace
