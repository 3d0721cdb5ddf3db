// The GUI support services: the text map, the module location texts, the
// status items of the module kinds and the senders of the window's mails.
#include <gtest/gtest.h>

#include <vector>

#include "Base/Mail/GuiPopupMail.h"
#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iomodules/PowIoLayout.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iomodules/ResolverLayout.h"
#include "ControlBench.h"
#include "Gui/GuiMailSenders.h"
#include "Gui/GuiMails.h"
#include "Gui/ModuleStatusSubscriptions.h"
#include "Gui/ModuleStringMap.h"
#include "Gui/TextMap.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

// Without a text the map answers with TxId and the number. The third argument of setText decides
// whether a text already set may be replaced.
TEST(TextMapTest, TextsByIdSetOnceUnlessForced)
{
    TextMap& map = TextMap::instance();
    EXPECT_TRUE(map.getText(42) == ZelStringUC(u"TxId42"));
    map.setText(7, ZelStringUC(u"first"), false);
    EXPECT_TRUE(map.getText(7) == ZelStringUC(u"first"));
    map.setText(7, ZelStringUC(u"second"), false);  // fixed: refused
    EXPECT_TRUE(map.getText(7) == ZelStringUC(u"first"));
    map.setText(7, ZelStringUC(u"third"), true);
    EXPECT_TRUE(map.getText(7) == ZelStringUC(u"third"));
    // Offers 300 ids to a map that keeps 250, so the last ones find no room and 1299 still answers
    // with its placeholder.
    for (long id = 1000; id < 1300; ++id) {
        map.setText(id, ZelStringUC(u"x"), false);
    }
    EXPECT_TRUE(map.getText(1299) == ZelStringUC(u"TxId1299"));  // beyond the 250 ids
}

// The index -1 is a valid input with a text of its own, -2, while -1 as the result means that the
// index, here 5, has no text.
TEST(ModuleStringMapTest, LocationTexts)
{
    const long rows[][2] = {{-1, -2}, {0, -3}, {1, -4}, {2, -5}, {3, -21}, {10, -23}, {11, -24}, {12, -25}, {7, -26}};
    for (const auto& row : rows) {
        EXPECT_EQ(ModuleStringMap::instance().getTextId(row[0]), row[1]);
    }
    EXPECT_EQ(ModuleStringMap::instance().getTextId(5), -1);
}

// The flag after the type decides the unit: a boom module's items carry the unit passed, here 2,
// and the plain module's carry unit 0 although 2 was passed as well. The order of the items
// matters, since they are checked by position.
TEST(ModuleStatusTest, StatusItemsOfTheTypes)
{
    const std::vector<DataBaseIdent> boom = statusItems(iot2::kType, true, 2, 1);
    const int expected[] = {-93, -94, -100, -101, -328, -329};
    // Stops the test if the count differs, since the loop indexes both lists by it.
    ASSERT_EQ(boom.size(), 6u);
    for (std::size_t i = 0; i < boom.size(); ++i) {
        EXPECT_EQ(boom[i].id, expected[i]);
        EXPECT_EQ(boom[i].unit, 2);
        EXPECT_EQ(boom[i].index, 1);
    }
    const std::vector<DataBaseIdent> plain = statusItems(powio::kType, false, 2, 0);
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_EQ(plain[0].id, -65);
    EXPECT_EQ(plain[4].id, -109);
    EXPECT_EQ(plain[0].unit, 0);
    EXPECT_EQ(statusItems(resolver::kType, true, 0, 0)[0].id, -55);
    EXPECT_EQ(statusItems(dect3::kType, false, 0, 0).size(), 2u);
    EXPECT_EQ(statusItems(mmiio::kType, false, 0, 0)[5].id, -129);
    EXPECT_EQ(statusItems(pwmio::kType, true, 1, 0)[2].id, -115);
}

// Each text mail flips the texts-changed item, whether its text is taken or
// refused; without the item, or with the item id -1, nothing is written.
TEST(TextMapTest, TextMailsFlipTheTextsChangedItem)
{
    bench::defineItems();
    DataBaseAccess db;
    bool ok = false;
    const DataBaseIdent changed = bench::key(bench::kBool);
    db.setBool(changed, false);
    TextMap& map = TextMap::instance();
    // The map outlives this test while changed is a local, so the test takes it back with nullptr
    // further down before it ends.
    map.setTextsChangedItem(&changed);
    map.onTextMail(TextMail(1000, -1, ZelStringUC(u"a")));
    EXPECT_TRUE(db.getBool(changed, ok));
    map.onTextMail(TextMail(1000, -1, ZelStringUC(u"b")));  // a fixed text: refused
    EXPECT_FALSE(db.getBool(changed, ok));

    const DataBaseIdent none = DataBaseIdent::own(DataBaseIdent::kNoId);
    map.setTextsChangedItem(&none);
    map.onTextMail(TextMail(1001, -1, ZelStringUC(u"c")));
    map.setTextsChangedItem(nullptr);
    map.onTextMail(TextMail(1002, -1, ZelStringUC(u"d")));
    EXPECT_FALSE(db.getBool(changed, ok));
}

// Type 1 and index 0 match the map's entries and the two registered receivers, which makes this
// test the module that the mails are sent to.
class MailSenderModule : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleType() const override { return 1; }
    std::int32_t getModuleIndex() const override { return 0; }
};

// A mail server of the test's own with two receivers: the default popup
// receiver (-4) and the window's process (10029).
class GuiMailSendersTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kWindowProcess = 10029;

    // The order matters: the processes are in the map before they register, and each mailbox is
    // created before its handle goes to the server, as the handles are null until then.
    void SetUp() override
    {
        bench::defineItems();
        ModuleInfoProvider::instance()->setModuleInfo(&m_module);
        m_map.add(ProcessMapEntry(GuiPopupMail::kDisplayProcess, 1, "Display"));
        m_map.add(ProcessMapEntry(kWindowProcess, 1, "Window"));
        // Eight mails are room enough: at most three wait in a box at the same time.
        for (OSH_Mailbox* box : {&m_display, &m_window}) {
            OSH_createMailbox(box, MessageSize{ZelMail::getMailSize()}, MailboxSize{8},
                              MailboxName{"GuiMailSendersTest"});
        }
        m_server.registerProcess(ProcessIdent(GuiPopupMail::kDisplayProcess, 0, 0), m_display);
        m_server.registerProcess(ProcessIdent(kWindowProcess, 0, 0), m_window);
        DebugInfo::setAssertSender(&reports);
    }

    // The assert sender, the popup receiver and the module info are set outside the fixture and
    // would outlast it, so they are put back here; reports and m_module end with this object.
    void TearDown() override
    {
        DebugInfo::setAssertSender(nullptr);
        GuiPopupMail::setReceiver(GuiPopupMail::kDisplayProcess);
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
        OSH_deleteMailbox(&m_display);
        OSH_deleteMailbox(&m_window);
    }

    // The next mail of the box, which must be there.
    static ZelMail take(OSH_Mailbox box)
    {
        ZelMail mail;
        // Does not wait, so a mail that was not sent fails the test at once instead of blocking
        // it.
        EXPECT_TRUE(OSH_tryReceiveMail(box, mail.data()));
        return mail;
    }

    MailSenderModule m_module;
    // Stands before m_server, which is built from it, as members are constructed in the order they
    // are declared.
    ProcessMap m_map;
    MailServer m_server{m_map};
    OSH_Mailbox m_display = nullptr;
    OSH_Mailbox m_window = nullptr;
    bench::Reports reports;
};

// The popup's kind follows its item: none, a long, a double, another type.
TEST_F(GuiMailSendersTest, PopupsCarryTheKindOfTheirItem)
{
    struct Case {
        std::int32_t item;
        std::int32_t kind;
    };
    const Case cases[] = {
        {DataBaseIdent::kNoId, -4}, {bench::kLong, -35}, {bench::kDouble, -36}, {bench::kBool, 0}, {bench::kText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        sendGuiPopup(-105, 7, ZelStringUC(u"rig net"), c.item, 1003, &m_server);
        ZelMail mail = take(m_display);
        ASSERT_EQ(mail.getMsgId(), GuiPopupMail::kMessageId);
        GuiPopupMail popup;
        popup.fromMail(mail);
        std::vector<std::int32_t> words;
        for (std::int32_t w = 1; w <= GuiPopupMail::kWords; ++w) {
            words.push_back(popup.getWord(w));
        }
        // The first word is the kind derived from the item, and the seventh the item itself; the
        // text travels apart from the words.
        EXPECT_EQ(words, (std::vector<std::int32_t>{c.kind, 0, 0, -105, 7, 0, c.item, 1003}));
        EXPECT_TRUE(popup.getText() == ZelStringUC(u"rig net"));
    }
    EXPECT_FALSE(reports.has("MailServer"));
}

// Once the GUI has registered its process, popups go there.
TEST_F(GuiMailSendersTest, PopupsGoToTheRegisteredReceiver)
{
    GuiPopupMail::setReceiver(kWindowProcess);
    sendGuiPopup(-105, 1, ZelStringUC(), DataBaseIdent::kNoId, 0, &m_server);
    EXPECT_EQ(take(m_window).getMsgId(), GuiPopupMail::kMessageId);
    // The default receiver gets nothing: the registered process replaces it and is not served in
    // addition.
    ZelMail none;
    EXPECT_FALSE(OSH_tryReceiveMail(m_display, none.data()));
}

// An event's information names the menu of its own item: information only
// without an item and for a type that is not entered by number.
TEST_F(GuiMailSendersTest, EventInfoNamesTheMenuOfItsItem)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {DataBaseIdent::kNoId, -31}, {bench::kLong, -35}, {bench::kDouble, -36},
        {bench::kBool, -31},         {bench::kText, -31},
    };
    for (const auto& c : cases) {
        // Built without a server, since the kind comes from the mail itself. Numbers get the kinds
        // a popup has, -35 and -36, but the rest get -31, where a popup has -4 or 0.
        EXPECT_EQ(EventInfoMail(-107, 0, c.first).getItemKind(), c.second) << c.first;
    }
}

// The three mails are sent before one is taken, so they wait in the window's mailbox and must come
// out in the order of sending.
TEST_F(GuiMailSendersTest, KeyboardAndEventInfoMailsReachTheNamedProcess)
{
    EXPECT_TRUE(sendScreenKeyboardValue(-2000, 5, kWindowProcess, 0, 0, &m_server));
    EXPECT_TRUE(sendScreenKeyboardRange(-400, 20, -2001, 1004, kWindowProcess, 0, 0, &m_server));
    EXPECT_TRUE(sendEventInfo(-107, 1005, kWindowProcess, 0, 0, bench::kLong, &m_server));

    ZelMail mail = take(m_window);
    ASSERT_EQ(mail.getMsgId(), gui::kScreenKeyboardMailId);
    ScreenKeyboardMail value;
    value.fromMail(mail);
    // A plain value has neither item nor limit, so both arrive as 0; its kind is -29, against -30
    // for the range.
    EXPECT_EQ((std::vector<std::int32_t>{value.kind, value.item, value.limit, value.prompt, value.bitmap}),
              (std::vector<std::int32_t>{-29, 0, 0, -2000, 5}));
    mail = take(m_window);
    ScreenKeyboardMail range;
    range.fromMail(mail);
    EXPECT_EQ((std::vector<std::int32_t>{range.kind, range.item, range.limit, range.prompt, range.bitmap}),
              (std::vector<std::int32_t>{-30, -400, 20, -2001, 1004}));
    mail = take(m_window);
    ASSERT_EQ(mail.getMsgId(), gui::kEventInfoMailId);
    EventInfoMail info;
    info.fromMail(mail);
    EXPECT_EQ((std::vector<std::int32_t>{info.textId, info.bitmapId, info.itemId}),
              (std::vector<std::int32_t>{-107, 1005, bench::kLong}));
    // Checked before the sends below, which are meant to be reported.
    EXPECT_FALSE(reports.has("MailServer"));

    // A process that no mailbox belongs to: not delivered, and reported.
    EXPECT_FALSE(sendEventInfo(-107, 0, 10077, 0, 0, -1, &m_server));
    // The process is known here, but it registered with the last index 0, so index 3 leads to no
    // mailbox.
    EXPECT_FALSE(sendScreenKeyboardValue(0, 0, kWindowProcess, 0, 3, &m_server));
    EXPECT_TRUE(reports.has("MailServer"));
}

}  // namespace
