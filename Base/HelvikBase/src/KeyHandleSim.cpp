/*
 * Turns simulated key events into mails for one receiving process. handleKey drops events meant
 * for a module other than the current one, forwards some key ranges as KeyMail, and turns four
 * other keys into a MenuTreeMail that selects a panel stack. Both kinds of mail leave through
 * post.
 */
#include "HelvikBase/KeyHandleSim.h"

#include "Gui/GuiMails.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

const char kKeyHandleSimSource[] = "HelvikBase/Source/KeyHandleSim";

constexpr std::int32_t kFirstPanelStack = 1000;

bool within(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

} // namespace

KeyHandleSim::KeyHandleSim(std::int32_t receiverProcessId) : KeyHandleSim(receiverProcessId, *MailServer::instance()) {}

KeyHandleSim::KeyHandleSim(std::int32_t receiverProcessId, IMailServer& mailServer)
    : m_receiver(receiverProcessId), m_mailServer(mailServer)
{
}

bool KeyHandleSim::isForwardedKey(std::int32_t keyNumber)
{
    return within(keyNumber, -500, -406) || within(keyNumber, -22, -16) || within(keyNumber, -7, -2);
}

std::int32_t KeyHandleSim::menuStackForKey(std::int32_t keyNumber)
{
    // Keys count downwards while stacks count upwards: -8 gives 1000, -9 gives 1001 and -11 gives
    // 1003. Other keys give -1.
    return within(keyNumber, -11, -8) ? kFirstPanelStack + (-8 - keyNumber) : -1;
}

std::int32_t KeyHandleSim::handleKey(std::int32_t keyNumber, std::int32_t state, std::int32_t moduleIndex)
{
    if (moduleIndex != currentModuleIndex()) {
        return 0;
    }
    if (isForwardedKey(keyNumber)) {
        sendKeyMail(keyNumber, state);
        return 0;
    }
    const std::int32_t stack = menuStackForKey(keyNumber);
    // Forwarded keys are sent in every state, but a menu key acts in state 0 only, so its other
    // events open nothing.
    if (state == 0 && stack != -1) {
        sendMenuTreeMail(stack);
    }
    return 0;
}

void KeyHandleSim::sendMenuTreeMail(std::int32_t stackId) { post(MenuTreeMail(stackId, kPanelStackMode)); }

void KeyHandleSim::sendKeyMail(std::int32_t keyNumber, std::int32_t state) { post(KeyMail(keyNumber, state == 1)); }

void KeyHandleSim::post(const Message& message)
{
    ZelMail mail(ProcessIdent::kNoProcess, -1);
    message.toMail(mail);
    // A failed send is reported with the receiver's id and not repeated.
    if (!m_mailServer.trySend(ProcessIdent(m_receiver), mail)) {
        DebugInfo::reportAssertValue(kKeyHandleSimSource, __LINE__, m_receiver);
    }
}
