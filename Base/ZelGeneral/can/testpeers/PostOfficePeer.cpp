// post_office_peer: the second program of the post-office tests. It plays
// module 11 on net 0 of the simulated bus (in the bus namespace it inherits)
// and runs an echo process 40: every mail that reaches it goes back to its
// sender with the same message id and the payload bytes each plus one.
// The test that starts it stops it; a peer left behind ends by itself after
// two minutes.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "can/PostOfficeNode.h"

namespace {

void echo(postoffice::Node& node)
{
    ZelMail mail;
    for (;;) {
        OSH_receiveMail(node.processMailbox, mail.data());
        const ProcessIdent asker = mail.getSender();
        ZelMail answer(postoffice::kEchoProcess, 0);
        const unsigned char* payload = mail.payload();
        for (std::int32_t i = 0; i < mail.getPayloadSize(); ++i) {
            answer.putByte(static_cast<std::uint8_t>(payload[i] + 1));
        }
        answer.setMessageId(mail.getMsgId());
        answer.setReceiver(asker.getProcessId(), asker.getInstance(), asker.getModuleIndex());
        node.server.send(asker, answer);
    }
}

} // namespace

int main()
{
    installFrameworkHooks();
    OSH_setQuiet(true);
    OSH_init("PostOfficePeer", false);
    postoffice::Node* node = new postoffice::Node(1);
    OSH_start();
    std::thread(echo, std::ref(*node)).detach();
    std::this_thread::sleep_for(std::chrono::minutes(2));
    std::_Exit(0);
}
