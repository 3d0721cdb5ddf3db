#include "ZelGeneral/network/AliveLocalNetReceiverTask.h"

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

namespace zel::network {

namespace {

constexpr std::uint8_t kAliveRelayToggleBitOff = 0x7F;

} // namespace

AliveLocalNetReceiverTask::AliveLocalNetReceiverTask()
    : m_receiver(
          {TaskName{"AliveLocalNetReceiverTask"}, kSetup, MailboxName{"AliveLocalNetReceiverMbx"}},
          [this] {
              m_ownModule = currentModuleNumber();
              canRegisterReceiverForAllModules(m_receiver.getMailbox(), kLocalNet, canopen::kHeartbeatFunction);
          },
          [this](CanMail& mail) { canSend(relayOf(mail, m_ownModule), true); })
{
}

CanMail AliveLocalNetReceiverTask::relayOf(const CanMail& received, std::int32_t ownModule)
{
    CanMail relay(CanMailHeader(kMachineNet, canopen::kHeartbeatFunction, false, ownModule));
    relay.length = 2;
    relay.data[0] = static_cast<std::uint8_t>(received.data[0] & kAliveRelayToggleBitOff);
    relay.data[1] = static_cast<std::uint8_t>(received.module & 0xFF);
    return relay;
}

} // namespace zel::network
