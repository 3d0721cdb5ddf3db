// The CAN access of a role the simulator plays beside its own modules: a
// mail it sends reaches the bus and the program's own receivers.
#include "HelvikBase/LocalCanAccess.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"

TEST(LocalCanAccessTest, ASentMailReachesTheBusAndTheProgramsOwnReceivers)
{
    proctest::ensureShell();
    cantest::BusSpace::ensure();
    const std::string name = cantest::uniqueNetName();
    cantest::CanModuleInfo info(name);
    info.addNode(0, 10, 8);
    CanNetTable table;
    cantest::Peer peer(name);
    canInit(true, false);
    cantest::startTask(0);

    LocalCanAccess access;
    CanMailbox box(4, "LocalFrames");
    const CanMailHeader header(0, 10, false, 10);
    access.canRegisterReceiver(box.getHandle(), header);
    CanMail out(header);
    out.length = 1;
    out.data[0] = 5;
    access.canSend(out);
    DDCanFrame frame{};
    ASSERT_TRUE(peer.next(frame));
    EXPECT_EQ(10u * 128u + 8u, frame.id);
    CanMail mail;
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(5, mail.data[0]);
    access.canUnregisterReceiver(header);
}
