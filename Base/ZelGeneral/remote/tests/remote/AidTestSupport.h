// Test helpers of the remote objects: the two aid processes made known to
// the process map and started once per program, two client mailboxes that
// stand for asking processes, and a number object to carry.
#ifndef ZELGENERAL_TESTS_REMOTE_AIDTESTSUPPORT_H
#define ZELGENERAL_TESTS_REMOTE_AIDTESTSUPPORT_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelObject.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessLookup.h"
#include "ZelGeneral/remote/ProxyAidMail.h"
#include "ZelGeneral/remote/ProxyAidProcess.h"
#include "ZelGeneral/remote/RemoteAidProcess.h"
#include "process/ProcessTestSupport.h"

namespace aidtest {

class Number : public ZelObject {
public:
    explicit Number(std::int32_t value = 0) : value(value) {}
    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override
    {
        return ZelObject::serialize(&value, buffer, size, toBuffer);
    }
    std::int32_t value;
};

struct Aids {
    static constexpr std::int32_t kFirstClient = 701;
    static constexpr std::int32_t kSecondClient = 702;

    Aids()
    {
        proctest::ensureShell();
        const std::int32_t type = proctest::getModuleInfoType();
        ProcessMap::instance()->add(ProcessMapEntry(-66, type, "ProxyAidProcess_A", ProxyAidProcess::kLogicalNumber));
        ProcessMap::instance()->add(
            ProcessMapEntry(-69, type, "RemoteAidProcess_A", RemoteAidProcess::kLogicalNumber));
        for (std::int32_t id : {kFirstClient, kSecondClient}) {
            OSH_Mailbox box = nullptr;
            OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{8}, MailboxName{"AidTestClient"});
            MailServer::instance()->registerProcess(ProcessIdent(proctest::localId(id)), box);
            (id == kFirstClient ? first : second) = box;
        }
        ProxyAidProcess::instance()->resume();
        RemoteAidProcess::instance()->resume();
    }

    // Made on first use, kept to the end of the program.
    static Aids& get()
    {
        static Aids* aids = new Aids;
        return *aids;
    }

    static std::int32_t ownModuleNumber()
    {
        return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    }
    static ProcessIdent remoteAid() { return processIdentOnModule(RemoteAidProcess::kLogicalNumber, ownModuleNumber()); }

    OSH_Mailbox first = nullptr;
    OSH_Mailbox second = nullptr;
};

// A ProxyAidMail for the object id with the object, from the sender to the
// remote aid process.
inline ZelMail aidMail(std::int32_t senderId, std::int32_t objectId, ZelObject* object)
{
    ZelMail mail(senderId, 0);
    ProxyAidMail(objectId, object).toMail(mail);
    const ProcessIdent receiver = Aids::remoteAid();
    mail.setReceiver(receiver.getProcessId(), receiver.getInstance(), receiver.getModuleIndex());
    return mail;
}

// The next mail of the box within the time, read as a ProxyAidMail into the
// object; false when none came.
inline bool receiveAid(OSH_Mailbox box, std::int32_t& objectId, ZelObject* object, std::uint32_t milliseconds = 2000)
{
    ZelMail mail;
    if (!OSH_receiveMailTimeout(box, mail.data(), milliseconds) || mail.getMsgId() != ProxyAidMail::kMessageId) {
        return false;
    }
    ProxyAidMail read(0, object);
    read.fromMail(mail);
    objectId = read.getObjectId();
    return true;
}

} // namespace aidtest

#endif
