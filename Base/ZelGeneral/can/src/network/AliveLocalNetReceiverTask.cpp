#include "ZelGeneral/network/AliveLocalNetReceiverTask.h"

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICan.h"

namespace zel {
namespace network {

namespace {

constexpr std::uint8_t kAliveRelayToggleBitOff = 0x7F;

} // namespace

AliveLocalNetReceiverTask::AliveLocalNetReceiverTask()
    : m_mailbox(kMailboxMails, "AliveLocalNetReceiverMbx"),
      m_task("AliveLocalNetReceiverTask", kPriority, kStackSize, [this] { run(); })
{
}

AliveLocalNetReceiverTask::~AliveLocalNetReceiverTask()
{
    // A full mailbox wakes the task by itself.
    m_task.stop([this] { m_mailbox.trySend(CanMail()); });
}

CanMail AliveLocalNetReceiverTask::relayOf(const CanMail& received, std::int32_t ownModule)
{
    CanMail relay(CanMailHeader(kMachineNet, kErrorControlCode, false, ownModule));
    relay.length = 2;
    relay.data[0] = static_cast<std::uint8_t>(received.data[0] & kAliveRelayToggleBitOff);
    relay.data[1] = static_cast<std::uint8_t>(received.module & 0xFF);
    return relay;
}

void AliveLocalNetReceiverTask::run()
{
    if (m_task.isStopping()) {
        return;
    }
    const std::int32_t ownModule = currentModuleNumber();
    canRegisterReceiverForAllModules(m_mailbox.getHandle(), kLocalNet, kErrorControlCode);
    CanMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        if (m_task.isStopping()) {
            return;
        }
        canSend(relayOf(mail, ownModule), true);
    }
}

} // namespace network
} // namespace zel
