#include "ZelGeneral/can/AliveReceiverTask.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

namespace {

const char kAliveReceiverTaskSource[] = "AliveReceiverTask";
constexpr std::int32_t kLengthCheck = 53;
constexpr std::uint8_t kToggleBitOff = 0x7F;

} // namespace

AliveReceiverTask::AliveReceiverTask() : AliveReceiverTask(UnitStatusCollection::instance()) {}

AliveReceiverTask::AliveReceiverTask(UnitStatusCollection& collection)
    : UnitStatusReceiver(
          collection, {TaskName{"AliveReceiverTask"}, kSetup, MailboxName{"AliveReceiverMbx"}},
          [](OSH_Mailbox mailbox) { canRegisterReceiverForAllModules(mailbox, kNet, canopen::kHeartbeatFunction); },
          &AliveReceiverTask::take)
{
}

void AliveReceiverTask::take(UnitStatusCollection& collection, CanMail& mail)
{
    switch (mail.length) {
    case 1:
        collection.setAlive(makeUnitId(mail.module), mail.data[0] & kToggleBitOff);
        break;
    case 2:
        collection.setAlive(makeUnitId(mail.data[1], mail.module), mail.data[0]);
        break;
    default:
        DebugInfo::reportAssert(kAliveReceiverTaskSource, kLengthCheck);
        break;
    }
}
