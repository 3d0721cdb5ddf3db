// The CAN access of a role the simulator plays beside its own modules, on
// net 0 of the simulated bus: a mail it sends reaches the bus and the
// program's own receivers.
#include "HelvikBase/LocalCanAccess.h"

#include <gtest/gtest.h>

#include "ModuleTestSupport.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

using helviktest::ModuleBus;

TEST(LocalCanAccessTest, ASentMailReachesTheBusAndTheProgramsOwnReceivers)
{
    ModuleBus& bus = ModuleBus::keptForTheProcess();
    LocalCanAccess access;
    CanMailbox box(MailboxSize{4}, MailboxName{"LocalFrames"});
    // Module 5 is node 0x65 of the test net.
    const CanMailHeader header(ModuleBus::kNet, canopen::kHeartbeatFunction, false, 5);
    access.canRegisterReceiver(box.getHandle(), header);
    CanMail out(header);
    out.length = 1;
    out.data[0] = canopen::kOperationalState;
    access.canSend(out);
    EXPECT_EQ("765: 05", bus.next());
    CanMail mail;
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(canopen::kOperationalState, mail.data[0]);
    access.canUnregisterReceiver(header);
}

} // namespace
