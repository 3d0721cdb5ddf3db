#include <gtest/gtest.h>

#include <string>

#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"

TEST(CanAccessTest, ForwardsToTheCanFunctionsAndSendsOnTheBusOnly)
{
    const cantest::Ready ready;
    const std::string name = cantest::uniqueNetName();
    cantest::CanModuleInfo info(name);
    info.addNode(0, 10, 8);
    CanNetTable table;
    cantest::Peer peer(name);
    canInit(true, false);
    cantest::startTask(0);

    CanAccess access;
    CanMailbox box(MailboxSize{4}, MailboxName{"AccessFrames"});
    const CanMailHeader header(0, 10, false, 10);
    access.canRegisterReceiver(box.getHandle(), header);
    peer.send(10 * 128 + 8, {4});
    CanMail mail;
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(4, mail.data[0]);

    CanMail out(header);
    out.length = 1;
    out.data[0] = 5;
    access.canSend(out);
    DDCanFrame frame{};
    ASSERT_TRUE(peer.next(frame));
    EXPECT_EQ(10u * 128u + 8u, frame.id);
    // Not delivered locally: a local copy would come through the net's one
    // receive queue before the peer's next frame.
    peer.send(10 * 128 + 8, {7});
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(7, mail.data[0]);

    // The frame of the unregistered identifier is dropped: the frame sent
    // after it, for another registration of the box, is the next to arrive.
    const CanMailHeader marker(0, 11, false, 10);
    access.canRegisterReceiver(box.getHandle(), marker);
    access.canUnregisterReceiver(header);
    peer.send(10 * 128 + 8, {6});
    peer.send(11 * 128 + 8, {8});
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(11, mail.functionCode);
    EXPECT_EQ(8, mail.data[0]);
}
