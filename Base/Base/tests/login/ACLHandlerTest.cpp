// The access-level handler over a database of the base item table, a
// recording dispatcher, an event reporting of its own and an operator file
// whose answers the test sets.
#include "Base/login/ACLHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/BaseModuleInfo.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/items/BaseDbTable.h"
#include "Base/login/AccessLevelChangedEvent.h"
#include "Hw/IMemory.h"
#include "module/FixedIdentity.h"
#include "ZelBasic/Md5.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "database/KeyModuleInfo.h"

using zel::login::ACLHandler;

namespace {

class RecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        auto* changed = dynamic_cast<zel::login::AccessLevelChangedEvent*>(event.get());
        ASSERT_NE(nullptr, changed);
        EXPECT_EQ(0, changed->getWord());
        levels.push_back(changed->getLevel());
    }
    std::vector<std::int32_t> levels;
};

class FakeIdFile : public zel::login::IOperatorIdFile {
public:
    bool load() override { return present; }
    bool save() override { return ++saves, true; }
    bool checkPassword(const ZelString& text) override { return password == text.c_str(); }
    void setPassword(const ZelString& text) override { password = text.c_str(); }
    std::int32_t accessLevel(bool*, bool) override { return level; }
    ZelDateTime validThrough() override { return ZelDateTime(); }
    ZelString getId() const override { return "ID-7"; }
    ZelString getEmail() const override { return "op@rig"; }
    bool isLoggedIn() const override { return loggedIn; }
    void setLoggedIn(bool value) override { loggedIn = value; }
    bool isExtended() const override { return false; }

    bool present = false;
    std::string password = "secret";
    std::int32_t level = 5;
    bool loggedIn = false;
    int saves = 0;
};

int quietPrint(const char*, ...)
{
    return 0;
}

class ACLHandlerTest : public ::testing::Test {
protected:
    ACLHandlerTest() : info(0, &identity, "")
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("ACLHandlerTests", false);
        }
        savedPrint = printHook;
        printHook = &quietPrint;
        BaseDbTable rows(table);
        database = std::make_unique<StandAloneDataBase>(&table, &nvMemory);
        for (std::int32_t id : {-3, -4, -13, -283, -47, kListener}) {
            processes.add(ProcessMapEntry(id, 0, "P"));
        }
        for (std::int32_t id : {-4, -13, -283, -47, kListener}) {
            OSH_Mailbox box = nullptr;
            OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{64},
                              MailboxName{"ACLHandlerTest"});
            server.registerProcess(ProcessIdent(id, 0, 0), box);
            boxes.push_back(box);
        }
        zel::eventreport::buildBaseEventCatalog(events);
        reporting.registerReportListener(ProcessIdent(kListener, 0, 0));
        reporting.startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
        ACLHandler::Services services;
        services.idFile = &file;
        services.database = database.get();
        services.dispatcher = &dispatcher;
        services.reporting = &reporting;
        handler = std::make_unique<ACLHandler>(services);
    }
    ~ACLHandlerTest() override
    {
        for (OSH_Mailbox& box : boxes) {
            OSH_deleteMailbox(&box);
        }
        printHook = savedPrint;
    }

    void setCodes()
    {
        handler->setCodes({"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"});
    }
    std::int32_t longItem(std::int32_t id, std::int32_t unit = 0, std::int32_t element = 0)
    {
        bool ok = false;
        return DataBaseAccess(database.get()).getLong(DataBaseIdent(id, unit, element), ok);
    }
    // The EV_ACL_CHANGED reports the listener received.
    int aclReports()
    {
        int count = 0;
        ZelMail mail;
        while (OSH_tryReceiveMail(boxes.back(), mail.data())) {
            ReportMail report;
            report.fromMail(mail);
            count += report.getEventId() == ACLHandler::EV_ACL_CHANGED ? 1 : 0;
        }
        return count;
    }

    static constexpr std::int32_t kListener = 60;
    PrintHookFunction savedPrint = nullptr;
    basetest::FixedIdentity identity;
    BaseModuleInfo info;
    // Taken back also when the constructor throws.
    const InstalledModuleInfo installed{info};
    DataBaseTable table;
    zel::memory::Ram nvMemory;
    std::unique_ptr<StandAloneDataBase> database;
    ProcessMap processes;
    MailServer server{processes};
    zel::eventreport::EventMap events{100};
    zel::eventreport::EventReporting reporting{server, events};
    std::vector<OSH_Mailbox> boxes;
    RecordingDispatcher dispatcher;
    FakeIdFile file;
    std::unique_ptr<ACLHandler> handler;
};

} // namespace

TEST_F(ACLHandlerTest, StartsAtOneAndPublishesOnlyChanges)
{
    EXPECT_EQ(1, handler->getAccessLevel());
    handler->setAccessLevel(1);
    EXPECT_EQ(0, aclReports());
    handler->enableLevelEvents();
    EXPECT_EQ(std::vector<std::int32_t>{1}, dispatcher.levels);
    handler->setAccessLevel(5);
    EXPECT_EQ((std::vector<std::int32_t>{1, 5}), dispatcher.levels);
    EXPECT_EQ(-50051, longItem(ACLHandler::DBI_ACL_STRING_ID, -1));
    EXPECT_EQ(1, aclReports());
    handler->setAccessLevel(9);
    EXPECT_EQ(-50054, longItem(ACLHandler::DBI_ACL_STRING_ID, -1));
}

TEST_F(ACLHandlerTest, LoginByCodesAndPasswords)
{
    struct Case {
        const char* name;
        bool codes;
        std::int32_t passwordLevel;  // 0: none
        bool required;
        const char* code;
        bool ok;
        std::int32_t level;
    };
    const Case cases[] = {
        {"no code list", false, 3, false, "c3", false, 1},
        {"no code list, password", false, 3, false, "pw", false, 1},
        {"a code", true, 0, false, "c4", true, 4},
        {"level 0 by code", true, 0, false, "c0", true, 0},
        {"level 9 by code", true, 0, false, "c9", true, 9},
        {"wrong code falls back to 1", true, 0, false, "zz", false, 1},
        {"wrong code with operator required", true, 0, true, "zz", false, 0},
        {"codes are case-sensitive", true, 0, false, "C4", false, 1},
        {"a level with a password refuses its code", true, 3, false, "c3", false, 1},
        {"its password reaches it", true, 3, false, "pw", true, 3},
        {"the lowest match wins", true, 0, false, "c2", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int32_t id = -317; id >= -323; --id) {
            for (std::int32_t k = 0; k < 4; ++k) {
                DataBaseAccess(database.get()).setLong(DataBaseIdent(id, 0, k), 0);
            }
        }
        ACLHandler::Services services;
        services.database = database.get();
        services.dispatcher = &dispatcher;
        services.reporting = &reporting;
        handler = std::make_unique<ACLHandler>(services);
        if (c.codes) {
            setCodes();
        }
        if (c.passwordLevel > 0) {
            handler->setPassword("pw", c.passwordLevel);
        }
        DataBaseAccess(database.get()).setBool(DataBaseIdent(ACLHandler::DBI_LOGIN_OP_REQUIRED, 0, 0), c.required);
        handler->setAccessLevel(6);
        EXPECT_EQ(c.ok, handler->login(c.code));
        EXPECT_EQ(c.level, handler->getAccessLevel());
    }
}

TEST_F(ACLHandlerTest, PasswordDigestsAreStoredAsFourLittleEndianWords)
{
    handler->setAccessLevel(3);
    handler->changePassword("abc");
    // MD5("abc") = 90 01 50 98 3c d2 4f b0 d6 96 3f 7d 28 e1 7f 72
    const std::int32_t expected[4] = {static_cast<std::int32_t>(0x98500190u), static_cast<std::int32_t>(0xb04fd23cu),
                                      static_cast<std::int32_t>(0x7d3f96d6u), static_cast<std::int32_t>(0x727fe128u)};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(expected[k], longItem(-319, 0, k));
    }
    handler->setPassword("x", 8);
    handler->setPassword("x", 0);
    EXPECT_EQ(0, longItem(-317, 0, 0));
}

TEST_F(ACLHandlerTest, CodeListsOfNineKeepTheFirstEntryAndOtherSizesAreRefused)
{
    setCodes();
    handler->setCodes({"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"});
    EXPECT_TRUE(handler->login("c0"));
    EXPECT_EQ(0, handler->getAccessLevel());
    EXPECT_TRUE(handler->login("d8"));
    EXPECT_EQ(8, handler->getAccessLevel());
    FailedChecks asserts;
    handler->setCodes({"x"});
    ASSERT_EQ(1u, asserts.files().size());
    EXPECT_NE(std::string::npos, asserts.files()[0].find("Wrong number of codes submitted. (1)"));
    EXPECT_TRUE(handler->login("d8"));
}

TEST_F(ACLHandlerTest, OperatorFileModeLimitsCodesAndLogsInByTheFile)
{
    setCodes();
    struct Limit {
        std::int32_t setting;
        std::int32_t highest;
    };
    const Limit limits[] = {{7, 6}, {2, 4}, {3, 6}, {4, 7}, {5, 8}, {1, 0}};
    handler->enableIdFileMode();
    EXPECT_TRUE(handler->isIdFileMode());
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.setting);
        DataBaseAccess(database.get()).setLong(DataBaseIdent(ACLHandler::DBI_LOGIN_LEVEL, 0, 0), l.setting);
        const std::string highest = "c" + std::to_string(l.highest);
        const std::string above = "c" + std::to_string(l.highest + 1);
        EXPECT_TRUE(handler->login(highest.c_str()));
        EXPECT_FALSE(handler->login(above.c_str()));
    }

    file.present = true;
    EXPECT_FALSE(handler->login("c2"));
    EXPECT_FALSE(file.isLoggedIn());
    EXPECT_TRUE(handler->login("secret"));
    EXPECT_TRUE(file.isLoggedIn());
    EXPECT_EQ(5, handler->getAccessLevel());
    EXPECT_STREQ("op@rig", handler->getUserName().c_str());
    EXPECT_STREQ("ID-7", handler->getOperatorId().c_str());
    EXPECT_TRUE(handler->checkCode("secret", false));
    EXPECT_EQ(-50051, handler->getLevelStringId());

    handler->changePassword("new");
    EXPECT_EQ("new", file.password);
    EXPECT_EQ(1, file.saves);
    handler->logout(0);
    EXPECT_FALSE(file.isLoggedIn());
    EXPECT_EQ(1, handler->getAccessLevel());
    EXPECT_STREQ("", handler->getUserName().c_str());
}

TEST(ACLLevels, NamesAndStringIds)
{
    EXPECT_STREQ("NO", ACLHandler::levelName(0));
    EXPECT_STREQ("SE2", ACLHandler::levelName(6));
    EXPECT_STREQ("DEV", ACLHandler::levelName(9));
    EXPECT_STREQ("", ACLHandler::levelName(10));
    EXPECT_EQ(-1, ACLHandler::levelStringId(0));
    EXPECT_EQ(-50050, ACLHandler::levelStringId(1));
    EXPECT_EQ(-50058, ACLHandler::levelStringId(6));
    EXPECT_EQ(-1, ACLHandler::levelStringId(10));
}
