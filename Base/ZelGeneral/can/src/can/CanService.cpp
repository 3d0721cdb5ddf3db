#include "ZelGeneral/can/CanService.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICan.h"

namespace zel::can {

namespace {

const char kCanServiceSource[] = "CanService";
constexpr std::int32_t kRegisterLine = 41;
constexpr std::int32_t kUnregisterLine = 53;
constexpr std::int32_t kReceiveLine = 70;
constexpr std::int32_t kReceiveTimeoutLine = 82;
constexpr std::int32_t kTryReceiveLine = 95;

} // namespace

CanService::CanService(std::int32_t capacity, const char* mailboxName) : m_mailbox(capacity, mailboxName) {}

void CanService::registerReceiver(const CanMailHeader& header)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kRegisterLine);
        return;
    }
    canRegisterReceiver(m_mailbox.getHandle(), header);
}

void CanService::unregisterReceiver(const CanMailHeader& header)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kUnregisterLine);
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
        DebugInfo::reportAssert(kCanServiceSource, kReceiveLine);
        return;
    }
    m_mailbox.receive(mail);
}

bool CanService::receiveTimeout(CanMail& mail, std::uint32_t milliseconds)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kReceiveTimeoutLine);
        return false;
    }
    return m_mailbox.receiveTimeout(mail, milliseconds);
}

bool CanService::tryReceive(CanMail& mail)
{
    if (!m_mailbox.exists()) {
        DebugInfo::reportAssert(kCanServiceSource, kTryReceiveLine);
        return false;
    }
    return m_mailbox.tryReceive(mail);
}

bool CanService::is29Bit(std::uint16_t net)
{
    return canIs29Bit(net);
}

} // namespace zel::can
