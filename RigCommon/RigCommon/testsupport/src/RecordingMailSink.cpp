/*
 * Creates a mailbox, makes sure its process is in the process map and registers it with the mail
 * server; take then empties it.
 */
#include "RigCommonTest/RecordingMailSink.h"

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace rigc::test {

RecordingMailSink::RecordingMailSink(std::int32_t processId, std::int32_t slots) : m_ident(processId)
{
    // A process of the own module type, so that the mail server delivers
    // to this mailbox.
    if (!ProcessMap::instance()->isKnownProcess(processId, m_ident.getModuleIndex())) {
        const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
        ProcessMap::instance()->add(ProcessMapEntry(processId, moduleType, "RecordingMailSink"));
    }
    // The box must exist before registerProcess hands its handle to the mail server.
    OSH_createMailbox(&m_box, MessageSize{ZelMail::getMailSize()}, MailboxSize{slots},
                      MailboxName{"RecordingMailSink"});
    MailServer::instance()->registerProcess(m_ident, m_box);
}

// The mailbox is left in place, since the mail server still has it registered.
RecordingMailSink::~RecordingMailSink() = default;

std::vector<ZelMail> RecordingMailSink::take()
{
    std::vector<ZelMail> mails;
    ZelMail mail;
    // Ends at the first failed receive instead of waiting, so an empty box gives an empty list.
    while (OSH_tryReceiveMail(m_box, mail.data())) {
        mails.push_back(mail);
    }
    return mails;
}

} // namespace rigc::test
