// The CAN log's record, its mail and the store that mails the records to the
// CAN log process.
#include "ZelGeneral/can/CANLogStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/DDCanMailWithTime.h"
#include "ZelGeneral/can/ZelDDCanMailWithTime.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "can/CanProcessSupport.h"
#include "process/OwnMailServer.h"
#include "process/ProcessTestSupport.h"

using zel::can::CANLogStore;
using zel::can::DDCanMailWithTime;
using zel::can::ZelDDCanMailWithTime;

namespace {

// A received frame 0x1A1 with the bytes 11 22, logged at 1.5 s.
DDCanMailWithTime received()
{
    DDCanFrame frame{};
    frame.id = 0x1A1;
    frame.length = 2;
    frame.data[0] = 0x11;
    frame.data[1] = 0x22;
    // Lies beyond the length of 2 on purpose: it shows that the record carries all eight data
    // bytes and not just the used ones.
    frame.data[7] = 0x77;
    return DDCanMailWithTime(frame, 1500, 9);
}

// Compares the eight data bytes whatever the length says, so the stray 0x77 of received() has to
// survive too.
void expectSameRecord(const DDCanMailWithTime& expected, const DDCanMailWithTime& actual)
{
    EXPECT_EQ(expected.id, actual.id);
    EXPECT_EQ(expected.length, actual.length);
    EXPECT_EQ(0, std::memcmp(expected.data, actual.data, sizeof expected.data));
    EXPECT_EQ(expected.getTime(), actual.getTime());
    EXPECT_EQ(expected.getStatus(), actual.getStatus());
}

} // namespace

// The layout is 4 bytes time, 4 identifier, 2 length, 4 status and 8 data, 22 in all, with the low
// byte first: 1500 is 0x05DC and is stored as DC 05.
TEST(DDCanMailWithTimeTest, TimeIdentifierLengthStatusThenTheEightDataBytes)
{
    DDCanMailWithTime record = received();
    unsigned char bytes[24];
    // The filler shows a write past the end: byte 22 must still be 0xAA afterwards.
    std::memset(bytes, 0xAA, sizeof bytes);
    ASSERT_EQ(22, record.serialize(bytes, sizeof bytes, true));
    const unsigned char expected[22] = {0xDC, 0x05, 0, 0, 0xA1, 0x01, 0, 0, 2, 0, 9, 0, 0, 0,
                                        0x11, 0x22, 0,    0, 0,    0,    0, 0x77};
    EXPECT_EQ(0, std::memcmp(expected, bytes, 22));
    EXPECT_EQ(0xAA, bytes[22]);

    // A length above 8 is read back as it is.
    bytes[8] = 9;
    DDCanMailWithTime read;
    ASSERT_EQ(22, read.serialize(bytes, 22, false));
    EXPECT_EQ(9, read.length);
    EXPECT_EQ(0x1A1u, read.id);
    EXPECT_EQ(1500, read.getTime());
    EXPECT_EQ(9, read.getStatus());

    FailedChecks checks;
    DDCanMailWithTime untouched;
    // One byte short of a record: nothing is read, the result is 0, the record keeps its initial
    // values and one check fails.
    EXPECT_EQ(0, untouched.serialize(bytes, 21, false));
    EXPECT_EQ(0u, untouched.id);
    EXPECT_EQ(1u, checks.count());
}

TEST(ZelDDCanMailWithTimeTest, TheNetNumberThenTheRecord)
{
    const ZelDDCanMailWithTime written(received(), 1);
    ZelMail mail;
    written.toMail(mail);
    mail.setReceiver(1, 0, 0);
    EXPECT_EQ(-30, mail.getMsgId());
    // Two bytes of net number, low byte first, then the 22 of the record. Payload byte 2 is
    // therefore the low byte of the time.
    EXPECT_EQ(2 + 22, mail.getPayloadSize());
    EXPECT_EQ(1, mail.payload()[0]);
    EXPECT_EQ(0, mail.payload()[1]);
    EXPECT_EQ(0xDC, mail.payload()[2]);

    ZelDDCanMailWithTime read;
    read.fromMail(mail);
    EXPECT_EQ(1, read.getNet());
    expectSameRecord(received(), read.getFrame());
}

namespace {

// The CAN log process is the mailbox of process 20 (two mails) in a mail
// server of the test's own.
class CanLogStoreTest : public ::testing::Test, protected proctest::OwnMailServer {
protected:
    CanLogStoreTest() : OwnMailServer(20, "CanLog", 2, "CanLogTest")
    {
        // Process 21 is in the map, so it can be installed as a target, but it gets no mailbox
        // here and a send to it fails.
        m_map.add(ProcessMapEntry(21, 1, "Unregistered"));
    }

    // Takes one mail without waiting. False means an empty mailbox or a mail with another id;
    // message is then left unchanged.
    bool next(ZelDDCanMailWithTime& message)
    {
        ZelMail mail;
        if (!OSH_tryReceiveMail(m_box, mail.data()) || mail.getMsgId() != ZelDDCanMailWithTime::kMessageId) {
            return false;
        }
        message.fromMail(mail);
        return true;
    }

    // Declared before the store, which is built from it: members are constructed in this order.
    InstalledProcessIdent m_target;
    CANLogStore m_store{m_target, m_server};
};

} // namespace

TEST_F(CanLogStoreTest, FramesGoToTheInstalledProcessWithoutWaiting)
{
    FailedChecks checks;
    // Nothing is installed yet, so the frame is refused. checks already exists, and its being
    // empty further down proves that this refusal is silent as well.
    EXPECT_FALSE(m_store.send(ZelDDCanMailWithTime(received(), 0)));
    ASSERT_TRUE(m_target.install(ProcessIdent(20, 0, 0)));
    // The first installed process stays; the sends below still reach process 20.
    EXPECT_FALSE(m_target.install(ProcessIdent(21, 0, 0)));

    EXPECT_TRUE(m_store.send(ZelDDCanMailWithTime(received(), 1)));
    // An empty record on net 0, so that the net numbers read back below, 1 and then 0, show the
    // order of arrival.
    EXPECT_TRUE(m_store.send(ZelDDCanMailWithTime(DDCanMailWithTime(), 0)));
    // The mailbox is full: the frame is lost, and nobody is told.
    EXPECT_FALSE(m_store.send(ZelDDCanMailWithTime(received(), 0)));
    EXPECT_TRUE(checks.empty());

    ZelDDCanMailWithTime message;
    ASSERT_TRUE(next(message));
    EXPECT_EQ(1, message.getNet());
    expectSameRecord(received(), message.getFrame());
    ASSERT_TRUE(next(message));
    EXPECT_EQ(0, message.getNet());
    // Just two mails came through; the third send left none behind.
    EXPECT_FALSE(next(message));
}

TEST_F(CanLogStoreTest, AnUnregisteredCanLogIsReportedByTheMailServer)
{
    // Installing succeeds because the map knows process 21. The missing mailbox shows up at the
    // send, where the mail server reports it, unlike a full mailbox.
    ASSERT_TRUE(m_target.install(ProcessIdent(21, 0, 0)));
    FailedChecks checks;
    EXPECT_FALSE(m_store.send(ZelDDCanMailWithTime(received(), 0)));
    EXPECT_TRUE(checks.contains("MailServer.cpp"));
}

// The installed target is shared by the whole program and the first one wins, so an earlier
// install elsewhere in this test program would make the first call here the refused one.
TEST(CanLogInstallationTest, TheProgramsStoresSendToTheFirstInstalledProcess)
{
    proctest::ensureShell();
    cantest::IdleProcess& canLog = cantest::IdleProcess::withId(-7105);
    cantest::IdleProcess& other = cantest::IdleProcess::withId(-7106);
    CANLogStore::install(canLog.getProcessIdent());
    // Created after the first install, so that the report it finds belongs to the second.
    FailedChecks checks;
    CANLogStore::install(other.getProcessIdent());
    EXPECT_TRUE(checks.contains("CANLogStore.cpp"));

    // Built without arguments, the store sends to the program's installed process.
    CANLogStore store;
    EXPECT_TRUE(store.send(ZelDDCanMailWithTime(received(), 1)));
    ZelMail mail;
    ASSERT_TRUE(canLog.receiveTimeout(mail, 5000));
    ZelDDCanMailWithTime message;
    message.fromMail(mail);
    EXPECT_EQ(1, message.getNet());
    // Looked at after the first mailbox has received the frame, so the send is over by then.
    EXPECT_FALSE(other.tryReceive(mail));
}
