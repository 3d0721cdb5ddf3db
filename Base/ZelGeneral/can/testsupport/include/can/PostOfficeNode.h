// One module of the two-program post-office test, as the test program and
// post_office_peer each build it: module 10 (display, index 0, CAN node 0x21)
// and module 11 (display, index 1, node 0x22) on net 0 "PoNet" of the
// simulated bus. Each side has its CAN net, its mail server, the process mail
// sender and a receiver for the other module, and one local process mailbox:
// the echo process 40 on module 11, the asking process 41 on module 10.
#ifndef ZELGENERAL_TESTS_MAIL_POSTOFFICENODE_H
#define ZELGENERAL_TESTS_MAIL_POSTOFFICENODE_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/ProcessMailReceiver.h"
#include "ZelGeneral/can/ProcessMailSender.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace postoffice {

using controlunit::kDisplayType;
constexpr std::int32_t kEchoProcess = 40;
constexpr std::int32_t kAskingProcess = 41;
constexpr const char kNetName[] = "PoNet";

inline std::int32_t moduleNumberOf(std::int32_t index) { return 10 + index; }

// Both modules on net 0 under the names of this test.
class Modules : public zel::DefaultModuleInfo {
public:
    explicit Modules(std::int32_t ownIndex) : m_ownIndex(ownIndex)
    {
        ModuleInfoProvider::instance()->setModuleInfo(this);
    }
    ~Modules() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    Modules(const Modules&) = delete;
    Modules& operator=(const Modules&) = delete;

    std::int32_t getModuleType() const override { return kDisplayType; }
    std::int32_t getModuleIndex() const override { return m_ownIndex; }
    std::int32_t getModuleNumber() const override { return moduleNumberOf(m_ownIndex); }
    std::int32_t getModuleIndexOf(std::int32_t number) const override { return known(number) ? number - 10 : -1; }
    std::int32_t getModuleTypeOf(std::int32_t number) const override { return known(number) ? kDisplayType : -1; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        return type == kDisplayType && (index == 0 || index == 1) ? moduleNumberOf(index) : -1;
    }
    std::int32_t getNodeNumber(std::int32_t net, std::int32_t number) const override
    {
        return net == 0 && known(number) ? 0x21 + (number - 10) : 0;
    }
    bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const override
    {
        if (net != 0) {
            return false;
        }
        map.reserve(2);
        map.insert(10, 0x21);
        map.insert(11, 0x22);
        return true;
    }
    ZelString getModuleName(std::int32_t number) const override { return number == 10 ? "Disp1" : "Disp2"; }
    ZelString getMainNetName() const override { return kNetName; }
    ZelString getOwnText() const override { return "PostOffice"; }

private:
    static bool known(std::int32_t number) { return number == 10 || number == 11; }

    std::int32_t m_ownIndex;
};

// Every module is alive: the alive supervision is not what these tests try.
// The watchdogs' clock stands still, so no unit's first window ever ends.
inline double stoppedClock()
{
    return 0.0;
}

// The processes of both modules.
class Processes : public ProcessMap {
public:
    Processes()
    {
        add(ProcessMapEntry(kEchoProcess, kDisplayType, "Echo"));
        add(ProcessMapEntry(kAskingProcess, kDisplayType, "Asking"));
    }
};

// Joins net 0 of the module information.
struct NetUp {
    NetUp() { canInit(true, false); }
};

// One side. The CAN net and the forwarding tasks are made here and run once
// the OS shell starts the tasks; they live to the end of the program.
class Node {
public:
    explicit Node(std::int32_t ownIndex)
        : modules(ownIndex), server(map), sender(links()), receiver(links(), moduleNumberOf(1 - ownIndex))
    {
        OSH_createMailbox(&processMailbox, MessageSize{ZelMail::getMailSize()}, MailboxSize{8},
                          MailboxName{"PostOfficeLocal"});
        const std::int32_t local = ownIndex == 1 ? kEchoProcess : kAskingProcess;
        server.registerProcess(ProcessIdent(local, 0, ownIndex), processMailbox);
    }

    Modules modules;
    NetUp net;
    CanAccess can;
    UnitStatusCollection units{&stoppedClock, 1.0};
    Processes map;
    MailServer server;
    ProcessMailSender sender;
    ProcessMailReceiver receiver;
    OSH_Mailbox processMailbox = nullptr;

private:
    // Short waits: a transfer to a program that is not up yet gives up soon.
    ProcessMailLinks links()
    {
        ProcessMailTimeouts timeouts;
        timeouts.ackWait = 1000;
        timeouts.dataWait = 2000;
        return ProcessMailLinks{can, UnitStatusClient(units), map, server, timeouts};
    }
};

} // namespace postoffice

#endif
