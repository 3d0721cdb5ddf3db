#include "ZelGeneral/can/CanService.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICan.h"

namespace zel::can {

namespace {

const char kCanServiceSource[] = "CanService";
constexpr std::int32_t kRegisterCheck = 41;
constexpr std::int32_t kUnregisterCheck = 53;
constexpr std::int32_t kReceiveCheck = 70;
constexpr std::int32_t kReceiveTimeoutCheck = 82;
constexpr std::int32_t kTryReceiveCheck = 95;

} // namespace

CanService::CanService(MailboxSize capacity, MailboxName mailboxName) : m_mailbox(capacity, mailboxName) {}

void CanService::registerReceiver(const CanMailHeader& header)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kRegisterCheck);
        return;
    }
    canRegisterReceiver(m_mailbox.getHandle(), header);
}

void CanService::unregisterReceiver(const CanMailHeader& header)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kUnregisterCheck);
        return;
    }
    canUnregisterReceiver(header);
}

void CanService::send(const CanMail& mail, bool local)
{
    canSend(mail, local);
}

void CanService::receive(CanMail& mail)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kReceiveCheck);
        return;
    }
    m_mailbox.receive(mail);
}

bool CanService::receiveTimeout(CanMail& mail, std::uint32_t milliseconds)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kReceiveTimeoutCheck);
        return false;
    }
    return m_mailbox.receiveTimeout(mail, milliseconds);
}

bool CanService::tryReceive(CanMail& mail)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kTryReceiveCheck);
        return false;
    }
    return m_mailbox.tryReceive(mail);
}

bool CanService::is29Bit(std::uint16_t net)
{
    return canIs29Bit(net);
}

} // namespace zel::can
