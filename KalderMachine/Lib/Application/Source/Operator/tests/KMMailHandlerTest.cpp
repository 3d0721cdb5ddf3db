// The drill context's mail handler: each mail kind as a row with the events
// it dispatches, the shared idle-timer events, and a key mail posted to the
// context's process on the way to the operating-mode machine.
#include "Operator/KMMailHandler.h"

#include <chrono>
#include <functional>
#include <thread>

#include "Base/Mail/AllocMail.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "OperatorTestRig.h"
#include "ZelGeneral/process/MailServer.h"

namespace optest {

namespace {

// The third number of a key event in the tables below is left unset here and comes out as -2.
ZelMail keyMail(std::int32_t code, std::int32_t state)
{
    KeyMail key;
    key.setKeyCode(code);
    key.setKeyState(state);
    return panelMail(key);
}

// Kind 0 is the one that leads to an event; the tables use 1 and 2 to show that other kinds are
// dropped.
ZelMail allocMail(bool allocate, std::int32_t kind)
{
    AllocMail alloc;
    alloc.setAllocate(allocate);
    alloc.setKind(kind);
    return panelMail(alloc);
}

// Sets only the two words the handler's answer turns on. With word 6 at 0 nothing follows. With
// word 6 at 1, a word 2 of -2 resets the idle timer, while 5 or 7 shuts the system down.
ZelMail popupMail(std::int32_t word2, std::int32_t word6)
{
    GuiPopupMail popup;
    popup.setWord(2, word2);
    popup.setWord(6, word6);
    return panelMail(popup);
}

// A mail with an id but no payload, used for unknown ids and to see what the handler makes of
// missing data.
ZelMail bareMail(std::int32_t messageId)
{
    ZelMail mail;
    mail.reset(-2, -1, 0);
    mail.setMessageId(messageId);
    return mail;
}

class KMMailHandlerTest : public OperatorRigTest {
protected:
    KMMailHandlerTest()
    {
        handler = rig.make<km::KMMailHandler>([this] { return new km::KMMailHandler(rig.mails(), rig.events()); });
    }

    // Hands the mail to the handler directly, without the mail server, and returns the events it
    // caused. The two cycles let dispatched events reach the recorder, and taking them leaves it
    // empty for the next mail.
    std::vector<std::string> handled(const ZelMail& mail)
    {
        rig.onContext([this, mail] { handler->handle(zel::mail::MailEvent(2, mail.getMsgId(), mail)); });
        rig.cycle(2);
        return recorder.take();
    }

    km::KMMailHandler* handler = nullptr;
};

} // namespace

// Keys 41 and 42 become mode events only when pressed; their release is passed on like that of an
// ordinary key. Missing payload reads as 0, so an empty allocation mail counts as allocate off
// with kind 0 and deallocates, while an empty popup has word 6 at 0 and does nothing.
TEST_F(KMMailHandlerTest, EachMailKindGivesItsEvents)
{
    using Names = std::vector<std::string>;
    const struct {
        const char* what;
        ZelMail mail;
        Names events;
    } rows[] = {
        {"set-up key pressed", keyMail(41, 0), {"KMModeSetupKeyEvent"}},
        {"set-up key released", keyMail(41, 1), {"KMIncomingKeyEvent 41/1/-2"}},
        {"drilling key pressed", keyMail(42, 0), {"KMModeDrillingKeyEvent"}},
        {"drilling key released", keyMail(42, 1), {"KMIncomingKeyEvent 42/1/-2"}},
        {"drive key pressed", keyMail(33, 0), {"KMIncomingKeyEvent 33/0/-2"}},
        {"water pump key released", keyMail(99, 1), {"KMIncomingKeyEvent 99/1/-2"}},
        {"allocate boom", allocMail(true, 0), {"KMAllocKeyEvent"}},
        {"deallocate boom", allocMail(false, 0), {"KMDeallocKeyEvent"}},
        {"allocate option 1", allocMail(true, 1), {}},
        {"deallocate option 2", allocMail(false, 2), {}},
        {"popup not answered", popupMail(-2, 0), {}},
        {"popup go on", popupMail(-2, 1), {"EvResetQuorIdleTimer"}},
        {"popup shut down", popupMail(5, 1), {"EvShutdownQuorSystem"}},
        {"command button", [] {
             // toMail fills an existing mail, so the lambda supplies one and the row can still be
             // written as a single expression.
             ZelMail mail;
             CmdButtonMail(3).toMail(mail);
             return mail;
         }(),
         {}},
        {"unknown id", bareMail(-500), {}},
        // Nothing in the payload: the reader yields 0 for every item.
        {"empty key mail", bareMail(KeyMail::kMessageId), {"KMIncomingKeyEvent 0/0/0"}},
        {"empty allocation mail", bareMail(AllocMail::kMessageId), {"KMDeallocKeyEvent"}},
        {"empty popup mail", bareMail(GuiPopupMail::kMessageId), {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.events, handled(row.mail)) << row.what;
    }
}

// Compares addresses, not contents: two shut-down answers with different word 2 values must
// deliver the same object, which is also the prototype and its own clone. An event created anew
// for each mail would fail here.
TEST_F(KMMailHandlerTest, IdleTimerAnswersAreTheSharedInstances)
{
    handled(popupMail(5, 1));
    const zel::events::Event* first = recorder.lastInstance();
    handled(popupMail(7, 1));
    EXPECT_EQ(first, recorder.lastInstance());
    EXPECT_EQ(first, kalder::misc::EvShutdownQuorSystem::prototype().get());
    EXPECT_EQ(first, first->clone().get());
    handled(popupMail(-2, 1));
    EXPECT_EQ(kalder::misc::EvResetQuorIdleTimer::prototype().get(), recorder.lastInstance());
}

// Here the mails go through the mail server to the context's process, so arrival takes time. Each
// step waits for its mode before the next mail is sent, because key 41 needs the machine allocated
// and key 33 is sent only once set-up is reached.
TEST_F(KMMailHandlerTest, MailsPostedToTheContextAllocateAndChangeMode)
{
    buildMachine();
    readyForSetup();
    // Getting the machine ready dispatches events of its own; they are dropped so the list
    // compared at the end begins with the allocation.
    recorder.take();
    const auto waitFor = [this](const std::function<bool()>& done) {
        // The steady clock is not affected by changes to the system time, so the limit is a true
        // 30 seconds. It is reached only on failure, since the loop ends as soon as the condition
        // holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            rig.cycle();
        }
        return done();
    };
    ZelMail alloc = allocMail(true, 0);
    MailServer::instance()->send(rig.ident(), alloc);
    ASSERT_TRUE(waitFor([this] { return mode() == 2; }));
    ZelMail setup = keyMail(41, 0);
    MailServer::instance()->send(rig.ident(), setup);
    ASSERT_TRUE(waitFor([this] { return mode() == 3; }));
    ZelMail drive = keyMail(33, 0);
    MailServer::instance()->send(rig.ident(), drive);
    // The recorder has a key event only after the mode machine has passed the key on, so this
    // waits for the last step of the chain and not merely for the mail handler.
    ASSERT_TRUE(waitFor([this] { return recorder.lastKeyEvent() != nullptr; }));
    EXPECT_EQ(33, recorder.lastKeyEvent()->getKeyCode());
    // Each incoming event comes before what the machine makes of it: the allocation before idle
    // mode, the set-up key before set-up mode, and the incoming key 33 before the key event meant
    // for the buttons.
    const std::vector<std::string> expected = {"KMAllocKeyEvent",     "EvKMModeIdle",  "KMModeSetupKeyEvent",
                                               "EvKMModeSetup",       "KMIncomingKeyEvent 33/0/-2",
                                               "KMKeyEvent 33/0"};
    EXPECT_EQ(expected, recorder.take());
}

} // namespace optest
