// The post office between two programs over the simulated bus: this test
// program is module 10, post_office_peer module 11 with its echo process.
// A mail to the echo process crosses the bus in start, data and acknowledge
// frames, and the echo's answer comes back the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Hw/ProgramLibrary.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "can/CanTestSupport.h"
#include "can/PostOfficeNode.h"

namespace {

using postoffice::kAskingProcess;
using postoffice::kEchoProcess;

class PostOfficeOverBusTest : public ::testing::Test {
protected:
    PostOfficeOverBusTest()
    {
        static postoffice::Node* shared = new postoffice::Node(0);
        node = shared;
        cantest::startTask(0);
        OSH_resumeTask(node->sender.getTaskIndex());
        OSH_resumeTask(node->receiver.getTaskIndex());
        const std::string program = ProgramLibrary::programFolder() + "/post_office_peer";
        started = OSH_startProcess(peer, program.c_str(), "", true);
    }
    ~PostOfficeOverBusTest() override
    {
        if (started) {
            OSH_stopProcess(peer);
        }
    }

    // Sends the bytes to the echo process until an answer comes (the peer
    // needs a moment to join the bus); false when none came in 20 tries.
    bool askEcho(const std::string& bytes, ZelMail& answer)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            ZelMail mail(kAskingProcess, 0);
            for (char byte : bytes) {
                mail.putByte(static_cast<std::uint8_t>(byte));
            }
            mail.setMessageId(-77);
            mail.setReceiver(kEchoProcess, 0, 1);
            node->server.send(ProcessIdent(kEchoProcess, 0, 1), mail);
            if (OSH_receiveMailTimeout(node->processMailbox, answer.data(), 3000)) {
                return true;
            }
        }
        return false;
    }

    static std::string payloadOf(const ZelMail& mail)
    {
        return std::string(reinterpret_cast<const char*>(mail.payload()),
                           static_cast<std::size_t>(mail.getPayloadSize()));
    }

    cantest::Ready ready;
    CanNetTable table;
    postoffice::Node* node = nullptr;
    OSH_ProcessInfo peer{};
    bool started = false;
};

TEST_F(PostOfficeOverBusTest, AMailReachesTheOtherProgramAndItsAnswerComesBack)
{
    ASSERT_TRUE(started);
    ZelMail answer;
    ASSERT_TRUE(askEcho("abc", answer));
    EXPECT_EQ(payloadOf(answer), "bcd");
    EXPECT_EQ(answer.getMsgId(), -77);
    EXPECT_EQ(answer.getSender(), ProcessIdent(kEchoProcess, 0, 1));
    EXPECT_EQ(answer.getReceiver(), ProcessIdent(kAskingProcess, 0, 0));

    // A whole payload travels in many data frames, both ways.
    std::string full;
    for (int i = 0; i < ZelMail::kPayloadSize; ++i) {
        full += static_cast<char>(i);
    }
    ASSERT_TRUE(askEcho(full, answer));
    std::string expected;
    for (int i = 0; i < ZelMail::kPayloadSize; ++i) {
        expected += static_cast<char>(i + 1);
    }
    EXPECT_EQ(payloadOf(answer), expected);
}

} // namespace
