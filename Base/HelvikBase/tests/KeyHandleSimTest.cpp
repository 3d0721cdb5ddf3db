// The simulator's key handling: which key numbers become key mails and
// which switch the operator-panel stacks, the window's keys through
// KeyMapSim, and a full GUI mailbox that drops mails without waiting.
#include "HelvikBase/KeyHandleSim.h"

#include <gtest/gtest.h>

#include <vector>

#include "Gui/GuiMails.h"
#include "HelvikBase/KeyMapSim.h"
#include "HelvikBase/SimulatorBaseItems.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneralTest/WaitCountingMailServer.h"

namespace {

constexpr std::int32_t kGui = 10029;

struct Received {
    std::int32_t id;
    std::int32_t first;
    std::int32_t second;
    bool operator==(const Received& other) const
    {
        return id == other.id && first == other.first && second == other.second;
    }
};

std::ostream& operator<<(std::ostream& out, const Received& r)
{
    return out << "{" << r.id << ", " << r.first << ", " << r.second << "}";
}

class KeyHandleSimTest : public ::testing::Test {
protected:
    static constexpr int kSlots = 4;

    KeyHandleSimTest()
    {
        ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo.info);
        addSimulatorProcessEntries();
        OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{kSlots},
                          MailboxName{"KeyHandleSimTest"});
        MailServer::instance()->registerProcess(ProcessIdent(kGui), box);
    }
    ~KeyHandleSimTest() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    std::vector<Received> received()
    {
        std::vector<Received> out;
        ZelMail mail;
        while (OSH_tryReceiveMail(box, mail.data())) {
            if (mail.getMsgId() == gui::kKeyMailId) {
                KeyMail key;
                key.fromMail(mail);
                out.push_back({gui::kKeyMailId, key.key, key.up ? 1 : 0});
            } else {
                MenuTreeMail tree;
                tree.fromMail(mail);
                out.push_back({mail.getMsgId(), tree.treeId, tree.mode});
            }
        }
        return out;
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    OSH_Mailbox box = nullptr;
};

TEST_F(KeyHandleSimTest, KeysBecomeKeyMailsOrPanelStackSwitches)
{
    struct Case {
        std::int32_t number;
        std::int32_t state;
        std::vector<Received> mails;
    };
    const std::vector<Case> cases = {
        {-9, 0, {{gui::kMenuTreeMailId, 1001, 2}}},
        {-9, 1, {}},
        {-8, 0, {{gui::kMenuTreeMailId, 1000, 2}}},
        {-11, 0, {{gui::kMenuTreeMailId, 1003, 2}}},
        {-2, 0, {{gui::kKeyMailId, -2, 0}}},
        {-2, 1, {{gui::kKeyMailId, -2, 1}}},
        {-435, 0, {{gui::kKeyMailId, -435, 0}}},
        {-500, 0, {{gui::kKeyMailId, -500, 0}}},
        {-406, 1, {{gui::kKeyMailId, -406, 1}}},
        {-3, 0, {{gui::kKeyMailId, -3, 0}}},
        {-7, 0, {{gui::kKeyMailId, -7, 0}}},
        {-16, 0, {{gui::kKeyMailId, -16, 0}}},
        {-22, 0, {{gui::kKeyMailId, -22, 0}}},
        {-1, 0, {}},
        {-12, 0, {}},
        {-15, 0, {}},
        {-24, 0, {}},
        {-405, 0, {}},
        {-501, 0, {}},
        {5, 0, {}},
    };
    KeyHandleSim handler(kGui);
    for (const Case& c : cases) {
        handler.handleKey(c.number, c.state, currentModuleIndex());
        EXPECT_EQ(c.mails, received()) << "key " << c.number << " state " << c.state;
    }
    handler.handleKey(-2, 0, currentModuleIndex() + 1);
    handler.handleKey(-8, 0, currentModuleIndex() + 1);
    EXPECT_TRUE(received().empty());
}

TEST_F(KeyHandleSimTest, WindowKeysReachTheHandlerThroughTheKeyMap)
{
    IKeyMap::setKeyEnable(true);
    KeyMapSim keys(kGui);
    IGfxKeyMap& window = keys;
    window.key(113, false);  // F2
    window.key(113, true);
    EXPECT_EQ((std::vector<Received>{{gui::kMenuTreeMailId, 1001, 2}}), received());
    window.key(123, false);  // F12
    EXPECT_EQ((std::vector<Received>{{gui::kMenuTreeMailId, 1001, 2}}), received());
    window.key(13, false);
    window.key(13, true);
    window.key(37, false);
    EXPECT_EQ((std::vector<Received>{{gui::kKeyMailId, -2, 0}, {gui::kKeyMailId, -2, 1}, {gui::kKeyMailId, -6, 0}}),
              received());
    window.character('a');
    window.character(27);
    window.character(8);
    EXPECT_EQ((std::vector<Received>{{gui::kKeyMailId, -435, 0}, {gui::kKeyMailId, -3, 0}, {gui::kKeyMailId, -16, 0}}),
              received());
    keys.getKeyHandle().sendMenuTreeMail(1000);
    EXPECT_EQ((std::vector<Received>{{gui::kMenuTreeMailId, 1000, 2}}), received());
}

TEST_F(KeyHandleSimTest, AFullMailboxDropsTheMailWithoutWaiting)
{
    WaitCountingMailServer server;
    KeyHandleSim handler(kGui, server);
    for (int i = 0; i < kSlots; ++i) {
        handler.handleKey(-4, 0, currentModuleIndex());
    }
    helviktest::Checks checks;
    handler.handleKey(-5, 0, currentModuleIndex());
    handler.handleKey(-8, 0, currentModuleIndex());
    EXPECT_EQ(0, server.waitingSends());
    EXPECT_EQ(2u, checks.texts().size());
    EXPECT_TRUE(checks.contains("KeyHandleSim(10029)@"));
    const std::vector<Received> mails = received();
    ASSERT_EQ(static_cast<std::size_t>(kSlots), mails.size());
    EXPECT_EQ((Received{gui::kKeyMailId, -4, 0}), mails.back());
}

} // namespace
