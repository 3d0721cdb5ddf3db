// The system menu tree in a running GUI process (headless window) created
// with the system-menus flag, beside a small application table: input
// arrives as key, pointer and command mails the way the window, the key map
// and other processes send them; the access-level handler is the
// program's. Each case runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Base/BaseModuleInfo.h"
#include "Base/IModuleIdentitySource.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/database/SystemConfigurationProvider.h"
#include "Base/database/SystemUnitLayout.h"
#include "Base/eventmap/EventMap.h"
#include "Base/globalization/StringTable.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iomodules/ResolverLayout.h"
#include "Base/items/BaseDbTable.h"
#include "Base/items/BaseLocalDbTable.h"
#include "Base/login/ACLHandler.h"
#include "Gfx/Gfx.h"
#include "Gfx/IGfxKeyMap.h"
#include "Gui/AlphaNumericKeyboard.h"
#include "Gui/AlphaNumericScreenKeyboardMenu.h"
#include "Gui/BaseGuiTable.h"
#include "Gui/Cp1252.h"
#include "Gui/GuiBitmaps.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiProcess.h"
#include "Gui/GuiToolkit.h"
#include "Gui/IGuiTable.h"
#include "Gui/IPedit.h"
#include "Gui/LongEdit.h"
#include "Gui/Menu.h"
#include "Gui/MenuHandler.h"
#include "Gui/MenuStack.h"
#include "Gui/NumericScreenKeyboardMenu.h"
#include "Gui/ScreenKeyboard.h"
#include "Gui/StatusBarView.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StrOutView.h"
#include "Gui/StringView.h"
#include "Gui/TextMap.h"
#include "Gui/VoBaseStatusView.h"
#include "Gui/VoDecT2StatusView.h"
#include "Gui/VoResStatusView.h"
#include "Hw/NvRam.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_tasks.h"
#include "HwTest/BoundedWait.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

using zel::login::ACLHandler;

constexpr int kSystemGui = 10029;
constexpr int kPortItem = -233;     // long 0..65535
constexpr int kSsidItem = -221;     // 16-bit text
constexpr int kText8Item = -100140; // 8-bit text

DataBaseIdent sysItem(int id, int element = 0) { return DataBaseIdent(id, -3, element); }

// The program's key map as the keyboards need it: virtual keys and
// characters become GUI key codes in key mails to the GUI process.
class SystemKeyMap : public IGfxKeyMap {
public:
    void key(int code, bool up) override
    {
        int gui = 0;
        switch (code) {
        case 8: gui = -16; break;
        case 13: gui = -2; break;
        case 27: gui = -3; break;
        case 37: gui = -6; break;
        case 39: gui = -7; break;
        case 20: gui = -29; break;
        case 151: gui = -30; break;
        case 152: gui = -31; break;
        default: return;
        }
        gui::postToProcess(ProcessIdent(kSystemGui), KeyMail(gui, up));
    }
    void character(int code) override
    {
        if (code >= 32 && code <= 126) gui::postToProcess(ProcessIdent(kSystemGui), KeyMail(code - 532, false));
    }
    void character(int, int) override {}
};

// A page that, as it is shown, writes the HTML form of every other menu on
// the GUI process's thread, where the menus live and tick; the test reads
// the text it kept.
class HtmlPage : public Menu {
public:
    static constexpr long kId = -7001;
    HtmlPage(ZelProcessBase* process, MenuHandler* handler)
        : Menu(kId, process, false, false, DataBaseIdent::own(-1), false), m_handler(handler)
    {
    }
    void onActivate() override
    {
        ZelString all;
        for (int i = 0; i < m_handler->getMenuCount(); ++i) {
            if (m_handler->getMenu(i) != this) {
                ZelString page;
                m_handler->getMenu(i)->produceHtml(page, 0);
                all += page;
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text = all;
    }
    ZelString text()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }

private:
    MenuHandler* m_handler;
    std::mutex m_mutex;
    ZelString m_text;
};

// The application's table: its home page -7 with a port edit (numeric
// keyboard), a menu -3 of its own that the tree's login hides, and the
// HTML page.
class ApplicationTable : public IGuiTable {
public:
    void build(ZelProcessBase* process, MenuHandler* handler) override
    {
        page = std::make_unique<Menu>(-7000, process, false, false, DataBaseIdent::own(-1), false);
        port = std::make_unique<LongEdit>(1, process, sysItem(kPortItem), 100, 100, 5, 0, 0, -1, 0, 0, true);
        port->setUseScreenKeyboard(true);
        page->addControl(port.get());
        rightPort = std::make_unique<LongEdit>(1, process, sysItem(kPortItem), 400, 150, 5, 0, 0, -1, 0, 0, true);
        rightPort->setUseScreenKeyboard(true);
        page->addControl(rightPort.get());
        handler->addMenu(page.get());
        shadow = std::make_unique<Menu>(-3, process, false, false, DataBaseIdent::own(-1), false);
        handler->addMenu(shadow.get());
        htmlPage = std::make_unique<HtmlPage>(process, handler);
        handler->addMenu(htmlPage.get());
        home.stack().push(page.get());
        handler->addTree(&home);
    }
    std::unique_ptr<HtmlPage> htmlPage;
    std::unique_ptr<Menu> page;
    std::unique_ptr<LongEdit> port;
    std::unique_ptr<LongEdit> rightPort;
    std::unique_ptr<Menu> shadow;
    MenuTree home{-1};
};

// Module 0 of the application type, as the display's own node.
class NodeZero : public IModuleIdentitySource {
public:
    std::uint32_t getSwitchSetting() const override { return 0; }
    std::uint16_t getIdentityNumber() const override { return 0; }
};

// The menus' tests wait up to 20 s for what the GUI task shows.
bool waitForMenus(const std::function<bool()>& condition)
{
    return hwtest::waitFor(condition, 20000);
}

// A process that asks for popups and keeps the answers it gets.
class PopupRequester : public ZelProcess {
public:
    static constexpr int kId = 10041;
    PopupRequester()
        : ZelProcess(kId, ProcessSetup{TaskPriority{32}, StackSize{32768}, MailboxSize{10}}, "PopupRequester", nullptr,
                     false)
    {
        ProcessMap::instance()->add(
            ProcessMapEntry(kId, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "PopupRequester"));
    }
    void run() override
    {
        ZelMail mail;
        for (;;) {
            receive(mail);
            if (mail.getMsgId() == GuiPopupMail::kMessageId) {
                GuiPopupMail answer;
                answer.fromMail(mail);
                std::lock_guard<std::mutex> lock(mutex);
                answers.emplace_back(answer.getWord(2), answer.getWord(6));
            }
        }
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return answers;
    }

private:
    std::mutex mutex;
    std::vector<std::pair<std::int32_t, std::int32_t>> answers;
};

class SystemMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (gfxIsReady()) {
            GTEST_SKIP() << "one GUI process per test program";
        }
        static char program[] = "system_menu_tests";
        static char headless[] = "-headless";
        static char* argv[] = {program, headless, nullptr};
        CommandLineArgumentAccessor::store(2, argv);
        // The module information of the program, which its tasks ask to the
        // end: never destroyed.
        static NodeZero* const identity = new NodeZero;
        static BaseModuleInfo* const info = new BaseModuleInfo(0, identity, "");
        ModuleInfoProvider::instance()->setModuleInfo(info);
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init((std::string("GuiSys") + ::testing::UnitTest::GetInstance()->current_test_info()->name()).c_str(),
                     true);
        }
        auto* table = new DataBaseTable;
        BaseDbTable base(*table);
        BaseLocalDbTable local(*table);
        auto* nvRam = new NvRam(new zel::memory::BufferMemoryDevice(6, 1 << 20));
        GlobalDataBaseFactory::instance()->setDataBase(new StandAloneDataBase(table, nvRam));
        m_db = std::make_unique<DataBaseAccess>();
        ProcessMap* map = ProcessMap::instance();
        if (!map->isKnownProcess(kSystemGui, 0)) {
            map->add(ProcessMapEntry(kSystemGui, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(),
                                     "GuiProcess"));
        }
        setPointerInputEnabled(true);
        std::remove(codeFilePath().c_str());
    }

    static std::string codeFilePath()
    {
        ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString(BaseGuiTable::kAccessCodeFile),
                         FORMAT_STANDARD, false);
        return FSH_getNativePath(info.getFullPath(false).c_str());
    }
    static void writeCodeFile(const std::string& text)
    {
        FILE* f = std::fopen(codeFilePath().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    void start(int level)
    {
        ACLHandler::instance()->setAccessLevel(level);
        process = createGuiProcess(kSystemGui, &table, &keyMap, "System", true);
        OSH_start();
        sync();
        // The GUI process runs until the program ends, and its thread must
        // not draw while the statics it uses go. Registered after they were
        // made, this runs before any of them is destroyed, once the results
        // are out, and ends the program with their verdict.
        std::atexit(+[] {
            std::fflush(nullptr);
            std::_Exit(::testing::UnitTest::GetInstance()->Passed() ? 0 : 1);
        });
    }
    MenuHandler* handler() { return process->getMenuHandler(); }
    // Every mail posted before has been handled: the menu capture the GUI
    // process does on its own thread marks the list.
    void sync()
    {
        MenuCaptureList::instance().changed = false;
        post(MenuCaptureMail(0, -1));
        ASSERT_TRUE(waitForMenus([] { return MenuCaptureList::instance().changed.load(); }));
    }
    static void post(const Message& message) { gui::postToProcess(ProcessIdent(kSystemGui), message); }
    void show(long id)
    {
        post(MenuMail(static_cast<std::int32_t>(id)));
        sync();
        sync();  // the change of the unit item that showing writes
    }
    void keys(std::initializer_list<int> codes)
    {
        for (int code : codes) {
            post(KeyMail(code, false));
            post(KeyMail(code, true));
        }
        sync();
    }
    // The code typed with the arrow keys: 1 left, 2 up, 3 right, 4 down.
    void typeCode(const char* code)
    {
        for (const char* c = code; *c != 0; ++c) {
            const int key = *c == '1' ? -6 : *c == '2' ? -4 : *c == '3' ? -7 : -5;
            post(KeyMail(key, false));
            post(KeyMail(key, true));
        }
        sync();
    }
    void enter() { keys({-2}); }
    void click(int x, int y)
    {
        post(MouseActionMail(x, y, 0));
        post(MouseActionMail(x, y, 1));
        sync();
        sync();  // the key the touch sent
        sync();  // and the item change that key made
    }
    // A command button's mail as the process of the id sends it.
    static void command(std::int32_t id, std::int32_t senderProcess)
    {
        ZelMail mail(senderProcess, 0);
        CmdButtonMail(id).toMail(mail);
        MailServer::instance()->send(ProcessIdent(kSystemGui), mail);
    }
    long current() { return handler()->currentMenu()->getId(); }
    static std::int32_t message()
    {
        bool ok = false;
        return DataBaseAccess().getLong(sysItem(-100003), ok);
    }
    static int level() { return ACLHandler::instance()->getAccessLevel(); }
    // The HTML form of the menus, written on the GUI process's thread: the
    // HTML page shown, and left again.
    ZelString html()
    {
        show(HtmlPage::kId);
        post(MenuCaptureMail(3, -1));
        sync();
        sync();  // the first values of the items of the page shown again
        return table.htmlPage->text();
    }

    // The GUI process runs to the end of the program: what it uses lives as
    // long.
    FailedChecks& reports = *new FailedChecks;
    ApplicationTable& table = *new ApplicationTable;
    SystemKeyMap& keyMap = *new SystemKeyMap;
    GuiProcess* process = nullptr;
    // Taken once the test's database is registered.
    DataBaseAccess& db() { return *m_db; }
    std::unique_ptr<DataBaseAccess> m_db;
};

TEST_F(SystemMenuTest, TheTreeComesBeforeTheApplicationsMenusAndWinsTheirNumbers)
{
    start(1);
    const std::vector<long> tree = {-3,  -20, -19, -42, -43, -44, -21, -22, -45, -23, -4,     -5,
                                    -40, -41, -6,  -7,  -16, -17, -18, -14, -26, -27, -28,    -15,
                                    -29, -30, -31, -35, -36, -8,  -9,     -25, -32, -12, -24, -34, -46, -47, -48,
                                    -10001, -33, -10005, -10007, -10006};
    ASSERT_EQ(handler()->getMenuCount(), static_cast<int>(tree.size()) + 3);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(handler()->getMenu(static_cast<int>(i))->getId(), tree[i]) << i;
    }
    EXPECT_EQ(current(), -7000);
    show(-3);
    EXPECT_EQ(handler()->currentMenu(), handler()->getMenu(0));  // the login popup, not the table's -3
    keys({-3});
    EXPECT_EQ(current(), -7000);
    show(-10002);  // a system page's button target no menu has
    EXPECT_TRUE(reports.contains("(-10002)@211"));
    EXPECT_EQ(current(), -7000);
}

TEST_F(SystemMenuTest, LoginTakesTheCodeTypedWithTheArrowKeys)
{
    start(0);
    show(-3);
    EXPECT_EQ(message(), -6);
    enter();  // nothing typed: nothing happens, not even a message
    EXPECT_EQ(message(), -6);
    EXPECT_EQ(level(), 0);

    typeCode("1111");
    enter();
    EXPECT_EQ(message(), -8);

    ACLHandler::instance()->setAccessLevel(0);
    typeCode("242414");  // the delivered code of OP
    enter();
    EXPECT_EQ(message(), -7);
    EXPECT_EQ(level(), 1);
    typeCode("313142");  // SE (and VOP, the lower level wins)
    enter();
    EXPECT_EQ(level(), 5);

    // No code reaches the HTML form.
    const ZelString page = html();
    for (const ZelString& code : BaseGuiTable::deliveredAccessCodes()) {
        EXPECT_EQ(std::string(page.c_str()).find(code.c_str()), std::string::npos) << code.c_str();
    }
}

TEST_F(SystemMenuTest, ACodeChangeChecksLengthAndRepetitionAndStoresTheCode)
{
    start(5);
    show(-22);  // the code of SE
    EXPECT_EQ(message(), -57);
    typeCode("123");
    enter();
    EXPECT_EQ(message(), -1300);
    typeCode("1234123412");
    enter();
    EXPECT_EQ(message(), -1301);
    typeCode("2222");
    enter();
    EXPECT_EQ(message(), -58);
    typeCode("2223");
    enter();
    EXPECT_EQ(message(), -60);
    typeCode("4321");
    enter();
    EXPECT_EQ(message(), -58);  // started again with a new first entry
    typeCode("4321");
    enter();
    EXPECT_EQ(message(), -59);
    bool ok = false;
    EXPECT_NE(db().getLong(DataBaseIdent(ACLHandler::DBI_LOGIN_OP_PASSWD - 4, 0, 0), ok), 0);
    enter();
    EXPECT_EQ(message(), -57);

    keys({-3});
    ACLHandler::instance()->setAccessLevel(0);
    show(-3);
    typeCode("4321");  // the new code of SE
    enter();
    EXPECT_EQ(level(), 5);
}

TEST_F(SystemMenuTest, LevelCommandsComeOnlyFromTheOwnButtonsAndNeverRaiseTheLevel)
{
    start(9);
    command(-53, -2);  // another process
    sync();
    EXPECT_EQ(level(), 9);

    show(-20);
    click(211, 130 + 30 * 6 + 11);  // the VO row's level button
    EXPECT_EQ(level(), 7);

    command(-54, kSystemGui);  // VOP is above VO: refused, even as the own button
    sync();
    EXPECT_EQ(level(), 7);
    command(-52, kSystemGui);
    sync();
    EXPECT_EQ(level(), 5);
    command(-50, -2);  // level 0 from anyone
    sync();
    EXPECT_EQ(level(), 0);
}

TEST_F(SystemMenuTest, TheAccessCodesAreASettingOfTheDisplay)
{
    writeCodeFile("1111\r\n2222\r\n3333\r\n4444\r\n1212\r\n2121\r\n1313\r\n1414\r\n5555\r\n");
    start(0);
    EXPECT_TRUE(reports.contains("BaseGuiTable(access code of line 9 cannot be typed)@90"));
    show(-3);
    typeCode("242414");  // the delivered code no longer opens OP
    enter();
    EXPECT_EQ(message(), -8);
    ACLHandler::instance()->setAccessLevel(0);
    typeCode("1212");
    enter();
    EXPECT_EQ(level(), 5);
}

TEST_F(SystemMenuTest, AListOfEightCodesIsRefusedByTheHandler)
{
    writeCodeFile("1111\n2222\n3333\n4444\n1212\n2121\n1313\n1414\n");
    start(0);
    EXPECT_TRUE(reports.contains("ACLHandler"));
    show(-3);
    typeCode("1111");
    enter();
    EXPECT_EQ(message(), -8);
    typeCode("242414");  // nor do the delivered codes stand in for them
    enter();
    EXPECT_EQ(message(), -8);
}

TEST_F(SystemMenuTest, WithoutTheFlagTheGuiProcessHasNoTree)
{
    ACLHandler::instance()->setAccessLevel(1);
    process = createGuiProcess(kSystemGui, &table, &keyMap, "System");
    OSH_start();
    sync();
    EXPECT_EQ(handler()->getMenuCount(), 3);
    show(-20);
    EXPECT_TRUE(reports.contains("(-20)@211"));
    EXPECT_EQ(current(), -7000);
}

// Keys 34 pixels apart from (135, 284): the centre of row r, column c.
int alphaX(int column) { return 135 + 34 * column + 15; }
int alphaY(int row) { return 284 + 34 * row + 15; }

TEST_F(SystemMenuTest, TheTextKeyboardTypesIntoAn8BitAndA16BitItem)
{
    // Ok, held as a finger holds it: its Enter presses the held key again,
    // and the Enter that one sends commits and closes; the release comes
    // after. (An Enter key of its own would press whichever screen key a
    // database change left holding the focus.)
    const auto touchOk = [this] {
        post(MouseActionMail(alphaX(9), alphaY(4), 0));
        sync();  // the touch
        sync();  // the Ok key's Enter
        sync();  // the Enter of the held key
        post(MouseActionMail(alphaX(9), alphaY(4), 1));
        sync();
    };
    start(1);
    db().setString(sysItem(kText8Item), ZelString("old"));
    post(ScreenKeyboardMail(-30, kText8Item, 10, -1, 0));
    sync();
    ASSERT_EQ(current(), -30);
    auto* menu = static_cast<AlphaNumericScreenKeyboardMenu*>(handler()->currentMenu());
    EXPECT_EQ(menu->getKeyboard()->getX(), 135);
    EXPECT_EQ(menu->getKeyboard()->getY(), 284);
    EXPECT_EQ(menu->getKeyboard()->getWidth(), 370);
    EXPECT_EQ(menu->getKeyboard()->getHeight(), 166);
    EXPECT_EQ(menu->getEdit()->getX(), 237);
    EXPECT_EQ(menu->getEdit()->getWidth(), 166);

    click(alphaX(10), alphaY(0));  // backspace
    click(alphaX(0), alphaY(1));   // a
    click(alphaX(10), alphaY(3));  // 123
    bool ok = false;
    EXPECT_EQ(db().getLong(sysItem(-100128), ok), 2);
    click(alphaX(0), alphaY(3));   // 1
    click(alphaX(10), alphaY(3));  // abc
    click(alphaX(1), alphaY(4));   // Caps
    EXPECT_EQ(db().getLong(sysItem(-100128), ok), 1);
    click(alphaX(1), alphaY(1));   // B
    click(alphaX(4), alphaY(4));   // space
    touchOk();
    EXPECT_EQ(current(), -7000);
    ZelString text;
    db().getString(sysItem(kText8Item), ok, text);
    EXPECT_STREQ(text.c_str(), "ola1B ");

    db().setStringUC(sysItem(kSsidItem), ZelStringUC(u"net"));
    post(ScreenKeyboardMail(-30, kSsidItem, 32, -1, 0));
    sync();
    ASSERT_EQ(current(), -30);
    EXPECT_EQ(db().getLong(sysItem(-100128), ok), 1);  // the layout last used
    post(KeyMail(-2, false));  // Ok was released with the menu: nothing pressed
    sync();
    ASSERT_EQ(current(), -30);
    click(alphaX(2), alphaY(1));  // C
    touchOk();
    ZelStringUC wide;
    db().getStringUC(sysItem(kSsidItem), ok, wide);
    EXPECT_EQ(std::u16string(wide.c_str()), u"netC");

    post(ScreenKeyboardMail(-30, kSsidItem, 32, -1, 0));
    sync();
    click(alphaX(3), alphaY(1));
    keys({-3});  // Escape drops the text
    EXPECT_EQ(current(), -7000);
    db().getStringUC(sysItem(kSsidItem), ok, wide);
    EXPECT_EQ(std::u16string(wide.c_str()), u"netC");
}

TEST_F(SystemMenuTest, ATargetThatIsNoTextClosesTheKeyboardWithoutTyping)
{
    start(1);
    db().setString(sysItem(kText8Item), ZelString("keep"));
    post(ScreenKeyboardMail(-30, kText8Item, 10, -1, 0));
    sync();
    keys({-3});
    post(ScreenKeyboardMail(-30, kPortItem, 10, -1, 0));
    sync();
    sync();
    EXPECT_TRUE(reports.contains("AlphaNumericScreenKeyboardMenu@131"));
    EXPECT_EQ(current(), -7000);  // closed at once
    click(alphaX(0), alphaY(1));
    post(KeyMail(-2, false));
    sync();
    bool ok = false;
    ZelString text;
    db().getString(sysItem(kText8Item), ok, text);
    EXPECT_STREQ(text.c_str(), "keep");  // the earlier request's edit got nothing
}

TEST_F(SystemMenuTest, TheNumericKeyboardTypesIntoTheEditThatAskedForIt)
{
    start(1);
    db().setLong(sysItem(kPortItem), 5289);
    click(110, 105);  // the port edit asks for the keyboard
    ASSERT_EQ(current(), -29);
    auto* menu = static_cast<NumericScreenKeyboardMenu*>(handler()->currentMenu());
    const int kx = 640 - 50 - 153;  // the edit lies in the left half
    const int ky = 480 - 30 - 263;
    EXPECT_EQ(menu->getKeyboard()->getX(), kx);
    EXPECT_EQ(menu->getKeyboard()->getY(), ky);
    EXPECT_EQ(table.port->getX(), kx);  // moved above the keyboard
    click(kx + 21, ky + 55 + 21);        // 4
    click(kx + 55 + 21, ky + 21);        // 2
    click(kx + 110 + 21, ky + 220 + 21); // Ok
    EXPECT_EQ(current(), -7000);
    bool ok = false;
    EXPECT_EQ(db().getLong(sysItem(kPortItem), ok), 42);
    EXPECT_EQ(table.port->getX(), 100);  // back in its place

    int align = 0;
    int font = 0;
    click(410, 155);  // an edit in the right half
    ASSERT_EQ(current(), -29);
    EXPECT_EQ(menu->getKeyboard()->getX(), 50);
    table.rightPort->getAlignAndFont(align, font);
    EXPECT_EQ(font, 5);  // five digits
    EXPECT_EQ(menu->getLabel()->getY(), table.rightPort->getY());  // no prompt: level with the edit
    click(50 + 21, ky + 220 + 21);  // Esc
    EXPECT_EQ(current(), -7000);
    table.rightPort->getAlignAndFont(align, font);
    EXPECT_EQ(font, 0);
    EXPECT_EQ(table.rightPort->getX(), 400);
    EXPECT_EQ(db().getLong(sysItem(kPortItem), ok), 42);
}

TEST_F(SystemMenuTest, ABoundPopupIsLeftWithEscapeOnlyWhileItsItemIsTrue)
{
    start(1);
    db().setBool(sysItem(-100016), false);
    show(-5);
    keys({-3});
    EXPECT_EQ(current(), -5);
    db().setBool(sysItem(-100016), true);
    keys({-3});
    EXPECT_EQ(current(), -7000);

    show(-5);
    enter();  // the first button answers and closes the box
    sync();
    EXPECT_EQ(current(), -7000);

    db().setBool(DataBaseIdent::own(-142), false);  // the start-up has not finished
    show(-14);
    keys({-3});
    EXPECT_EQ(current(), -14);
    db().setBool(DataBaseIdent::own(-142), true);
    keys({-3});
    EXPECT_EQ(current(), -7000);
}

TEST_F(SystemMenuTest, NoPassPhraseAndNoRawConfigurationTextReachesTheHtmlForm)
{
    start(9);
    db().setStringUC(sysItem(kSsidItem), ZelStringUC(u"<lan>&"));
    db().setStringUC(sysItem(-222), ZelStringUC(u"s3cretKey"));
    db().setLong(sysItem(-225), 1);  // the key shown on the screen
    db().setStringUC(sysItem(-100044), ZelStringUC(u"wepKey1"));
    db().setBool(sysItem(-337), true);
    show(-33);
    const std::string page = html().c_str();
    EXPECT_EQ(page.find("s3cretKey"), std::string::npos);
    EXPECT_EQ(page.find("wepKey1"), std::string::npos);
    EXPECT_EQ(page.find("<lan>"), std::string::npos);
    EXPECT_NE(page.find("&lt;lan&gt;&amp;"), std::string::npos);
}

TEST_F(SystemMenuTest, TheAdministrationMenuShowsARowOnlyFromItsLevelOn)
{
    start(5);
    show(-20);
    Menu* admin = handler()->currentMenu();
    ASSERT_EQ(admin->getId(), -20);
    // Own-code label and button, title, frame, login level label and choice,
    // the eight row labels, the seven code-change buttons, the eight level
    // buttons, three headings, the timeout label and edit, the check box.
    const std::vector<int> levels = {5, 5, 1, 1, 7, 7, 5, 5, 5, 5, 5, 6, 7, 8, 5, 5, 5, 5, 5, 6, 7, 5, 5, 5,
                                     5, 5, 6, 7, 8, 1, 1, 7, 8, 8, 7};
    ASSERT_EQ(admin->getControlCount(), static_cast<int>(levels.size()));
    for (int i = 0; i < admin->getControlCount(); ++i) {
        EXPECT_EQ(admin->getControl(i)->getRequiredLevel(), levels[static_cast<std::size_t>(i)]) << i;
        if (admin->getControl(i) != admin->getFocusedControl()) {
            EXPECT_EQ(admin->getControl(i)->isPainted(), levels[static_cast<std::size_t>(i)] <= 5) << i;
        }
    }
    // The focus goes to the first row the level reaches: the own-code button.
    EXPECT_EQ(admin->getFocusIndex(), 1);
}

TEST_F(SystemMenuTest, TheNetworkSettingsFollowTheTypeAndModeItems)
{
    db().setLong(sysItem(-205, 7), 0);   // no Ethernet card
    db().setLong(sysItem(-219), 3);      // a WLAN type without a name
    db().setLong(sysItem(-220), -1);     // WLAN status
    db().setBool(sysItem(-232), true);   // dynamic CCI server address
    start(5);
    show(-10005);
    Menu* network = handler()->currentMenu();
    std::vector<IPedit*> edits;
    std::vector<StrOutView*> names;
    for (int i = 0; i < network->getControlCount(); ++i) {
        if (auto* edit = dynamic_cast<IPedit*>(network->getControl(i))) edits.push_back(edit);
        auto* name = dynamic_cast<StrOutView*>(network->getControl(i));
        if (name != nullptr && name->getX() == 145) names.push_back(name);
    }
    ASSERT_EQ(edits.size(), 7u);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(edits[static_cast<std::size_t>(k)]->isEnabled()) << k;
    for (int k = 3; k < 6; ++k) EXPECT_TRUE(edits[static_cast<std::size_t>(k)]->isEnabled()) << k;
    EXPECT_FALSE(edits[6]->isEnabled());  // the CCI server address
    ASSERT_EQ(names.size(), 2u);
    // The name views take their texts on the GUI's own refresh.
    EXPECT_TRUE(waitForMenus([&] { return names[0]->getText() == ZelStringUC(u"No ethernet card"); }));
    EXPECT_TRUE(names[1]->getText() == ZelStringUC(u""));

    keys({-3});
    db().setLong(sysItem(-205, 7), 12);  // above the list: its last name
    db().setBool(sysItem(-232), false);
    show(-10005);
    EXPECT_TRUE(edits[0]->isEnabled());
    EXPECT_TRUE(edits[6]->isEnabled());
    EXPECT_TRUE(names[0]->getText() == ZelStringUC(u"Loopback"));
}

}  // namespace

namespace {

GuiPopupMail popupRequest(std::int32_t kind, std::int32_t requester, std::int32_t textId, std::int32_t number,
                          std::int32_t answerValue, const char* text)
{
    GuiPopupMail popup;
    popup.setWord(1, kind);
    popup.setWord(3, requester);
    popup.setWord(4, textId);
    popup.setWord(5, number);
    popup.setWord(6, answerValue);
    popup.setText(ZelStringUC(text));
    return popup;
}

TEST_F(SystemMenuTest, APopupArrivingUnderAModalOneWaitsAndTheAnswerReachesTheRequester)
{
    auto* requester = new PopupRequester;  // runs to the end of the program
    start(1);
    post(popupRequest(-5, PopupRequester::kId, -101, 7, 42, "first"));
    post(popupRequest(-4, 0, -102, 8, 0, "second"));
    sync();
    EXPECT_EQ(current(), -5);
    bool ok = false;
    EXPECT_EQ(db().getLong(sysItem(-100001), ok), -101);
    EXPECT_EQ(db().getLong(sysItem(-100002), ok), 7);
    ZelStringUC text;
    EXPECT_EQ(db().getStringUC(sysItem(-100060), ok, text), ZelStringUC("first"));

    enter();  // the question's first button, command -2
    sync();
    ASSERT_TRUE(waitForMenus([&] { return !requester->taken().empty(); }));
    EXPECT_EQ(requester->taken(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{-2, 42}}));
    // Then the held message box, with its own texts.
    EXPECT_EQ(current(), -4);
    EXPECT_EQ(db().getLong(sysItem(-100001), ok), -102);
    EXPECT_EQ(db().getStringUC(sysItem(-100060), ok, text), ZelStringUC("second"));
    keys({-3});
    EXPECT_EQ(current(), -7000);
    EXPECT_EQ(requester->taken().size(), 1u);
}

TEST_F(SystemMenuTest, TheDisplaysOwnItemsReachTheProcess)
{
    start(1);
    ASSERT_FALSE(getShowAccessLevels());
    db().setBool(sysItem(-100101), true);
    EXPECT_TRUE(waitForMenus([] { return getShowAccessLevels(); }));
    db().setBool(sysItem(-100101), false);
    EXPECT_TRUE(waitForMenus([] { return !getShowAccessLevels(); }));
}

TEST_F(SystemMenuTest, EventInformationShowsTheInformationOrTheEntryPopupByTheItemsType)
{
    start(1);
    post(EventInfoMail(-103, 5, -1));
    sync();
    EXPECT_EQ(current(), -31);
    bool ok = false;
    EXPECT_EQ(db().getLong(sysItem(-100137), ok), -103);
    EXPECT_EQ(db().getLong(sysItem(-100138), ok), 5);
    keys({-3});

    // The input item holds the id of a long item: the long entry popup.
    db().setLong(sysItem(-100022), kPortItem);  // a spare long item of the GUI
    post(EventInfoMail(-104, 6, -100022));
    sync();
    EXPECT_EQ(current(), -35);
    EXPECT_EQ(db().getLong(sysItem(-100134), ok), -104);
    EXPECT_EQ(db().getLong(sysItem(-100135), ok), 6);
    EXPECT_EQ(db().getLong(sysItem(-100136), ok), kPortItem);
}

// The module status pages: the unit that item -100012 selects, its status
// words read at the display tick, the rows as the page's views draw them.
class StatusPageTest : public SystemMenuTest {
protected:
    void SetUp() override
    {
        SystemMenuTest::SetUp();
        if (IsSkipped()) return;
        versions = buildBaseConfigurations().release();
        VoBaseStatusView::setExpectedVersions(versions);
    }
    void version(int cfgId, const char* text)
    {
        for (const auto& v : versions->versions) {
            if (v->getConfigurationId() == cfgId) v->setString(ZelString(text));
        }
    }
    // Shows the page for the unit, lets one display tick refresh it and
    // leaves it again, so that its views keep the texts of that tick.
    void showUnit(long page, std::int32_t unitId)
    {
        db().setLong(sysItem(VoBaseStatusView::kSelectedUnitItem), unitId);
        show(page);
        ZelTimerMail tick;
        tick.setTimerId(static_cast<std::uint32_t>(-1));
        post(tick);
        sync();
        keys({-3});
        sync();  // the first values of the home page's items, asked for as it shows again
        ASSERT_EQ(current(), -7000);
    }
    Menu* menu(long id)
    {
        for (int i = 0; i < handler()->getMenuCount(); ++i) {
            if (handler()->getMenu(i)->getId() == id) return handler()->getMenu(i);
        }
        return nullptr;
    }
    // The text of the view of the page's k-th row (0 the header).
    std::string row(long page, int k)
    {
        auto* view = dynamic_cast<VoBaseStatusView*>(menu(page)->getControl(k == 0 ? 0 : 2 * k));
        if (view == nullptr) return "no view";
        ZelString text;
        narrowCp1252(view->getText(), text);
        return text.c_str();
    }
    static std::string text(std::int32_t id)
    {
        ZelStringUC t;
        zel::globalization::StringTable::instance()->getText(id, t);
        ZelString out;
        narrowCp1252(t, out);
        return out.c_str();
    }
    static std::string narrowed(const ZelStringUC& t)
    {
        ZelString out;
        narrowCp1252(t, out);
        return out.c_str();
    }
    static std::int32_t unitId(int number) { return static_cast<std::int32_t>(0xFFFF0000U | number); }
    BaseConfigurationSet* versions = nullptr;
};

TEST_F(StatusPageTest, TheResolverPageShowsTheWordsOfTheSelectedUnit)
{
    start(1);
    version(ResolverSW_Version::kCfgId, "1.3<b");  // held as "   1.3<b"
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(31);
    ASSERT_GE(index, 0);
    UnitStatusCollection::instance().setAlive(unitId(31), 5);
    // Channels 1 and 3 and the flag of bit 7; bytes 1 and 2 45 and 150.
    db().setDWord(DataBaseIdent(-57, 0, index), 0x00962D85U);
    // Supply 120, version 1.2 in bits 8 to 23.
    db().setDWord(DataBaseIdent(-58, 0, index), 0x00010278U);
    showUnit(-9, unitId(31));
    EXPECT_EQ(VoBaseStatusView::unitNumber(), 31);
    EXPECT_EQ(VoBaseStatusView::secondIndex(), -1);
    EXPECT_FALSE(VoBaseStatusView::hasSecondNumber());
    const std::vector<std::string> rows = {
        ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(31).c_str(),
        text(-266), "1.2 (1.3<b)", text(-265), "24.0 V", "4.5 V", "15.0 V", text(-266), "R6 R8 "};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(row(-9, static_cast<int>(k)), rows[k]) << k;
    }
    // Labels right-aligned left of the views, one row every 30 pixels; the
    // page ends with its escape button.
    Menu* page = menu(-9);
    EXPECT_EQ(page->getControlCount(), 1 + 2 * 8 + 1);
    EXPECT_EQ(page->getControl(0)->getX(), 320);
    EXPECT_EQ(page->getControl(2)->getY(), 110);
    EXPECT_EQ(page->getControl(4)->getY(), 140);
    EXPECT_EQ(page->getControl(1)->getX(), 310);

    // The HTML text is escaped.
    const std::string all = html().c_str();
    EXPECT_NE(all.find("1.2 (1.3&lt;b)"), std::string::npos);
    EXPECT_EQ(all.find("(1.3<b"), std::string::npos);

    // A unit that does not answer (its heartbeat's time-out ran out): "-"
    // from row 3 on, the version with what is expected.
    UnitStatusCollection::instance().setAlive(unitId(32), 5);
    UnitStatusCollection::instance().setAliveTimeout(unitId(32), 0);
    UnitStatusCollection::instance().setAlive(unitId(32), 5);
    showUnit(-9, unitId(32));
    EXPECT_EQ(row(-9, 1), text(-265));
    EXPECT_EQ(row(-9, 2), "- (1.3<b)");
    for (int k = 3; k <= 8; ++k) {
        EXPECT_EQ(row(-9, k), "-") << k;
    }

    // The emergency row, on no page of its own: "-" without data like the
    // rows above it, else the unit's errors.
    UnitStatusCollection::instance().setEmergencyError(unitId(31), EmergencyError(0x6102, 1));
    UnitStatusCollection::instance().setEmergencyError(unitId(32), EmergencyError(0x6102, 1));
    StatusPage flag;
    VoResStatusView emergency(1, process, flag, 9, 0, 0, 0, 0, false);
    emergency.updateText();
    EXPECT_EQ(narrowed(emergency.getText()), "-");
    showUnit(-9, unitId(31));
    emergency.updateText();
    EXPECT_EQ(narrowed(emergency.getText()), text(-283));
}

TEST_F(StatusPageTest, TheDecoderPageReadsItsWordWithoutAskingWhetherTheUnitAnswers)
{
    start(1);
    version(DecT2SW_Version::kCfgId, "3.4");
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(161);
    ASSERT_GE(index, 0);
    db().setDWord(DataBaseIdent(-59, 0, index), 0x04033C00U);
    UnitStatusCollection::instance().setAlive(unitId(161), 5);
    UnitStatusCollection::instance().setAliveTimeout(unitId(161), 0);
    UnitStatusCollection::instance().setAlive(unitId(161), 5);
    showUnit(-24, unitId(161));
    EXPECT_EQ(row(-24, 1), text(-265));
    EXPECT_EQ(row(-24, 2), "3.4");  // as expected: the version alone
    EXPECT_EQ(row(-24, 3), "-");
    // The emergency row (on no page) needs no answer from the unit.
    StatusPage flag;
    VoDecT2StatusView emergency(1, process, flag, 3, 0, 0, 0, 0, false);
    emergency.updateText();
    EXPECT_EQ(narrowed(emergency.getText()), "");
    UnitStatusCollection::instance().setEmergencyError(unitId(161), EmergencyError(0x6100, 1));
    emergency.updateText();
    EXPECT_EQ(narrowed(emergency.getText()), text(-281));
    UnitStatusCollection::instance().setAliveTimeout(unitId(161), 3500);
    UnitStatusCollection::instance().setAlive(unitId(161), 5);
    showUnit(-24, unitId(161));
    EXPECT_EQ(row(-24, 1), text(-266));
    EXPECT_EQ(row(-24, 3), "12.0 V");
    EXPECT_EQ(menu(-24)->getControlCount(), 1 + 2 * 3 + 1);
}

TEST_F(StatusPageTest, TheMmiIoPageListsTheChannelsInErrorAndAsksForTheStatusEveryTick)
{
    start(1);
    version(MmiIoSW_Version::kCfgId, "2.1");
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(242);
    ASSERT_GE(index, 0);
    UnitStatusCollection::instance().setAlive(unitId(242), 5);
    // Two-bit channels 1 and 2, one-bit channel 1 and the last channel.
    db().setDWord(DataBaseIdent(-71, 0, index), 0x40000105U);
    db().setDWord(DataBaseIdent(-73, 0, index), 0x80U);  // flag bit 7
    // Supply 243, value 1500 in bytes 1 and 2, temperature 65.
    db().setDWord(DataBaseIdent(-123, 0, index), 0x6905DCF3U);
    db().setDWord(DataBaseIdent(-128, 0, index), 0x0102U);        // version 2.1
    db().setDWord(DataBaseIdent(-129, 0, index), 0x00090007U);    // counters 7 and 9
    db().setBool(DataBaseIdent(-79, 0, 2), false);
    showUnit(-48, unitId(242));
    bool ok = false;
    EXPECT_TRUE(db().getBool(DataBaseIdent(-79, 0, 2), ok));  // the header's request
    const std::vector<std::string> rows = {"MmiIo3", text(-266), "2.1", "7", "9", "24.3 V",
                                           text(-265) + " 1.5", text(-266), text(-266)};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k == 0) continue;  // the module name as the module information gives it
        EXPECT_EQ(row(-48, static_cast<int>(k)), rows[k]) << k;
    }
    EXPECT_EQ(row(-48, 9), "X10_32 X10_29 X10_40 X10_15 ");
}

TEST_F(StatusPageTest, ThePwmAndPowerIoPagesShowPairsAndTheirChannelRows)
{
    start(1);
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    const int pwm = info->getModuleIndexOf(235);
    ASSERT_GE(pwm, 0);
    UnitStatusCollection::instance().setAlive(unitId(235), 5);
    db().setDWord(DataBaseIdent(-67, 0, pwm), 0x0000000DU);   // channels 1 and 2
    db().setDWord(DataBaseIdent(-69, 0, pwm), 0x20U);         // flag bit 5
    db().setDWord(DataBaseIdent(-114, 0, pwm), 0x00001914U);  // the pair 20 and 25
    db().setBool(DataBaseIdent(-79, 0, 5), false);
    showUnit(-47, unitId(235));
    bool ok = false;
    EXPECT_TRUE(db().getBool(DataBaseIdent(-79, 0, 5), ok));  // unit 235: element 5
    EXPECT_EQ(row(-47, 7), text(-265) + " 4.0, 5.0");  // row 6
    EXPECT_EQ(row(-47, 8), text(-266));               // row 7, its flag clear
    EXPECT_EQ(row(-47, 10), "X10_2 X10_4 ");          // row 4

    const int pow = info->getModuleIndexOf(221);
    ASSERT_GE(pow, 0);
    UnitStatusCollection::instance().setAlive(unitId(221), 5);
    db().setDWord(DataBaseIdent(-65, 0, pow), 0x20000000U);  // flag bit 29 only
    showUnit(-46, unitId(221));
    EXPECT_EQ(row(-46, 9), text(-266));  // no channel in error, bit 24 clear
    EXPECT_EQ(row(-46, 7), text(-265) + " 0.0, 0.0");
    db().setDWord(DataBaseIdent(-65, 0, pow), 0x01000000U);  // bit 24: connectors 286 and 285
    showUnit(-46, unitId(221));
    EXPECT_EQ(row(-46, 9), "X10_3 X10_2 ");
}

TEST_F(StatusPageTest, TheIoT2PageWrapsItsConnectorsEightToALineAndAsksThroughItsOwnItem)
{
    start(1);
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(171);
    ASSERT_GE(index, 0);
    UnitStatusCollection::instance().setAlive(unitId(171), 5);
    // Every pin a and b (16) and group e's first channel: 17 connectors;
    // bit 22 set.
    db().setDWord(DataBaseIdent(-91, 0, index), 0x0041FFFFU);
    db().setBool(DataBaseIdent(-76, 0, 1), false);
    showUnit(-25, unitId(171));
    bool ok = false;
    EXPECT_TRUE(db().getBool(DataBaseIdent(-76, 0, 1), ok));
    EXPECT_EQ(row(-25, 5), text(-265));  // row 3
    EXPECT_EQ(row(-25, 10),
              "X7a X8a X9a X10a X14a X15a X16a X24a X7b X8b X9b X10b X14b X15b X16b X24b X5a ");
    // Drawn in three lines of 8, 8 and 1 names.
    GuiControl* channels = menu(-25)->getControl(20);
    int w = 0;
    int h = 0;
    selectFont(0);
    gfxGetTextExtentW(reinterpret_cast<const std::uint16_t*>(u"X"), 1, &w, &h);
    EXPECT_EQ(channels->getHeight(), 3 * h);
}

TEST_F(StatusPageTest, TheDecoderT3PageShowsSupplyAndTemperature)
{
    start(1);
    version(DecT3SW_Version::kCfgId, "1.5");
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(191);
    ASSERT_GE(index, 0);
    UnitStatusCollection::instance().setAlive(unitId(191), 5);
    db().setDWord(DataBaseIdent(-61, 0, index), 0x03024B00U);  // version 2.3, supply 75
    db().setDWord(DataBaseIdent(-63, 0, index), 65U);
    showUnit(-34, unitId(191));
    EXPECT_EQ(row(-34, 0), "P6_3");  // the I/O table's name of code 191
    EXPECT_EQ(row(-34, 2), "2.3 (1.5)");
    EXPECT_EQ(row(-34, 3), "15.0 V");
    auto* view = dynamic_cast<VoBaseStatusView*>(menu(-34)->getControl(8));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getText(), ZelStringUC(u"25 \u00B0C"));
    // In the HTML form in code page 1252.
    const std::string all = html().c_str();
    EXPECT_NE(all.find("25 \xB0" "C"), std::string::npos);
}

TEST_F(StatusPageTest, TheMuPageShowsTheBitsOfTheFirstStatusByte)
{
    start(1);
    version(MUSW_Version::kCfgId, "2.1");
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(90);
    ASSERT_GE(index, 0);
    UnitStatusCollection::instance().setAlive(unitId(90), 5);
    db().setDWord(DataBaseIdent(-36, 0, index), 0x01027824U);  // version 2.1, supply 120, bits 2 and 5
    showUnit(-32, unitId(90));
    const std::vector<std::string> rows = {"", text(-266), "2.1", "24.0 V", text(-266), text(-266),
                                           text(-266), text(-360), text(-363), text(-362)};
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_EQ(row(-32, static_cast<int>(k)), rows[k]) << k;
    }
    EXPECT_EQ(menu(-32)->getControlCount(), 1 + 2 * 9 + 1);
}

TEST_F(StatusPageTest, ANodeOfMuTypeTwoGetsTheSafeMuPageWithoutRowEleven)
{
    MuTypeTable::instance().set(ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex(), VoSafeMuType, 0,
                                false);
    start(1);
    const int index = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(90);
    UnitStatusCollection::instance().setAlive(unitId(90), 5);
    db().setDWord(DataBaseIdent(-48, 0, index), 0x00003212U);  // bits 1 and 4
    db().setDWord(DataBaseIdent(-49, 0, index), 0x02010000U);  // bytes 6 and 7: 1, 2
    showUnit(-32, unitId(90));
    EXPECT_EQ(menu(-32)->getControlCount(), 1 + 2 * 11 + 1);
    EXPECT_EQ(row(-32, 3), "10.0 V");
    EXPECT_EQ(row(-32, 5), text(-13));   // row 5: bit 1 set
    EXPECT_EQ(row(-32, 6), text(-13));   // row 6: bit 2 clear
    EXPECT_EQ(row(-32, 8), text(-363));  // row 8: bit 4 set
    EXPECT_EQ(row(-32, 9), text(-362));  // row 9: bit 5 clear
    EXPECT_EQ(row(-32, 11), "258");      // row 12: high byte first
}

TEST_F(StatusPageTest, TheNodePageNamesTheSecondUnitAndComparesTheNodesVersion)
{
    // Texts of their own for the emergency errors, in the English table
    // that the string table reads when the tree is built.
    const std::string textFile =
        FSH_getNativePath((std::string(OSH_getApplicationDiskPath()) + "ENG_TBL.TXT").c_str());
    const std::string texts = "-280 \"E1000\"\r\n-281 \"E6100\"\r\n-282 \"E6101\"\r\n"
                              "-283 \"E6102\"\r\n-284 \"E6200\"\r\n";
    std::string bytes = "\xFF\xFE";
    for (char c : texts) {
        bytes += c;
        bytes += '\0';
    }
    FILE* f = std::fopen(textFile.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    start(1);
    ASSERT_EQ(text(-282), "E6101");
    version(DisplaySW_Version::kCfgId, "7.7");
    db().setLong(sysItem(VoBaseStatusView::kSelectedUnitItem, 1), unitId(2));
    showUnit(-12, unitId(10));  // display 1
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    EXPECT_EQ(row(-12, 0), info->getModuleName(2).c_str());
    // The unit has no version text of its own: "0.0".
    EXPECT_EQ(row(-12, 2), "0.0(7.7, 0.0)");
    // No number row ("-1.0"); the emergency row last, without a label.
    Menu* page = menu(-12);
    ASSERT_EQ(page->getControlCount(), 1 + 2 * 4 + 1 + 1);
    auto* emergency = dynamic_cast<VoBaseStatusView*>(page->getControl(9));
    ASSERT_NE(emergency, nullptr);
    EXPECT_EQ(emergency->getY(), page->getControl(8)->getY() + 30);
    auto emergencyText = [&] {
        ZelString text;
        narrowCp1252(emergency->getText(), text);
        return std::string(text.c_str());
    };
    EXPECT_EQ(emergencyText(), "");

    // The errors it knows in their fixed order, whatever order they came
    // in; other codes are not named, cleared ones leave the row.
    UnitStatusCollection& units = UnitStatusCollection::instance();
    units.setEmergencyError(unitId(10), EmergencyError(0x6200, 1));
    units.setEmergencyError(unitId(10), EmergencyError(0x2310, 1));
    units.setEmergencyError(unitId(10), EmergencyError(0x1000, 1));
    units.setEmergencyError(unitId(10), EmergencyError(0x6101, 1));
    showUnit(-12, unitId(10));
    EXPECT_EQ(emergencyText(), "E1000, E6101, E6200");
    units.setEmergencyError(unitId(10), EmergencyError(0x1000, 0));
    units.setEmergencyError(unitId(10), EmergencyError(0x6200, 0));
    showUnit(-12, unitId(10));
    EXPECT_EQ(emergencyText(), "E6101");
    // Another unit's errors are not this one's.
    showUnit(-12, unitId(11));
    EXPECT_EQ(emergencyText(), "");
}

// An event shown to the operator: while it is set, its report raises the
// message popup with the event's text id, the report's boom number and the
// text of its linked item; a report of its going, or of an event not shown
// to the operator, raises none.
TEST_F(SystemMenuTest, AnEventReportRaisesThePopupOfItsEntry)
{
    using zel::eventreport::EventMap;
    using zel::eventreport::EventMapItem;
    zel::eventreport::setEventMapCapacity(10);
    zel::eventreport::EventMapItemParams shown;
    shown.id = -99900;
    shown.eventClass = 1;
    shown.textId = -105;
    shown.showToOperator = true;
    shown.itemIdent = sysItem(kSsidItem);
    shown.userValue = 0;
    EventMap::instance()->addItem(EventMapItem(shown));
    zel::eventreport::EventMapItemParams hidden = shown;
    hidden.id = -99901;
    hidden.textId = -106;
    hidden.showToOperator = false;
    EventMap::instance()->addItem(EventMapItem(hidden));
    start(1);
    db().setStringUC(sysItem(kSsidItem), ZelStringUC("rig net"));
    auto report = [](std::int32_t event, bool state) {
        ReportMail mail;
        mail.setEvent(event, state);
        mail.setReportTypeRaw(7);  // no boom: the linked item's own unit
        return mail;
    };
    post(report(-99900, false));
    post(report(-99901, true));
    sync();
    sync();
    EXPECT_EQ(current(), -7000);

    post(report(-99900, true));
    sync();
    sync();  // the popup request the report gave
    EXPECT_EQ(current(), -4);
    bool ok = false;
    EXPECT_EQ(db().getLong(sysItem(-100001), ok), -105);
    EXPECT_EQ(db().getLong(sysItem(-100002), ok), 7);
    ZelStringUC text;
    EXPECT_EQ(db().getStringUC(sysItem(-100060), ok, text), ZelStringUC("rig net"));
    EXPECT_EQ(db().getLong(sysItem(-100137), ok), -105);
}

// A text mail sets the text map's text once; only the own module's texts
// replace a text already set.
TEST_F(SystemMenuTest, TextMailsReachTheTextMap)
{
    start(1);
    const std::int32_t own = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    post(TextMail(-5001, own + 1, ZelStringUC("first")));
    post(TextMail(-5001, own + 1, ZelStringUC("other module")));
    sync();
    EXPECT_TRUE(TextMap::instance().getText(-5001) == ZelStringUC("first"));
    EXPECT_TRUE(reports.contains("TextMap@46"));
    post(TextMail(-5001, own, ZelStringUC("own module")));
    sync();
    EXPECT_TRUE(TextMap::instance().getText(-5001) == ZelStringUC("own module"));
}

// An event of the status bar: its report sets the event's symbol for the
// report's boom, the report of its going clears it; it raises no popup.
TEST_F(SystemMenuTest, AnEventReportSetsAndClearsTheEventsStatusSymbol)
{
    using zel::eventreport::EventMap;
    using zel::eventreport::EventMapItem;
    static SystemUnitLayout layout;
    layout.setBoom(0, 1);
    SystemConfigurationProvider::instance()->setConfiguration(&layout);
    zel::eventreport::setEventMapCapacity(10);
    zel::eventreport::EventMapItemParams mail;
    mail.id = -99902;
    mail.eventClass = 1;
    mail.detailKind = 1;
    mail.textId = -107;
    mail.detailId = BMP_SYMB_MAIL;
    mail.userValue = 0;
    EventMap::instance()->addItem(EventMapItem(mail));
    start(1);
    StatusBarView* bar = Menu::getStatusBar();
    ASSERT_NE(bar, nullptr);
    ReportMail report;
    report.setEvent(-99902, true);
    report.setReportTypeRaw(0);
    post(report);
    sync();
    sync();
    ASSERT_EQ(bar->getEvents().size(), 1u);
    EXPECT_EQ(bar->getEvents().front().getEvent().eventId, -99902);
    EXPECT_EQ(bar->getEvents().front().getEvent().bitmapId, BMP_SYMB_MAIL);
    EXPECT_EQ(bar->getEvents().front().getUnit(), 0);
    EXPECT_EQ(current(), -7000);
    report.setEvent(-99902, false);
    post(report);
    sync();
    EXPECT_TRUE(bar->getEvents().empty());
}

}  // namespace
