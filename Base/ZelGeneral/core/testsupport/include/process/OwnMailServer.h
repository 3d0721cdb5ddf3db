// Test helper: a mail server of the test's own, module 1 index 0, in which
// one process (instance 0) is a mailbox of the test. Further processes may
// be added to m_map.
#ifndef ZELGENERAL_TESTS_PROCESS_OWNMAILSERVER_H
#define ZELGENERAL_TESTS_PROCESS_OWNMAILSERVER_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "process/ProcessTestSupport.h"
#include "process/TestModuleInfo.h"

namespace proctest {

class OwnMailServer {
protected:
    // The process of that id and name with a mailbox of that many mails.
    OwnMailServer(std::int32_t processId, const char* processName, std::int32_t mails, const char* mailboxName)
    {
        ensureShell();
        m_map.add(ProcessMapEntry(processId, 1, processName));
        OSH_createMailbox(&m_box, MessageSize{ZelMail::getMailSize()}, MailboxSize{mails}, MailboxName{mailboxName});
        m_server.registerProcess(ProcessIdent(processId, 0, 0), m_box);
    }

    TestModuleInfo m_module{1, 0};
    ProcessMap m_map;
    MailServer m_server{m_map};
    OSH_Mailbox m_box = nullptr;
};

} // namespace proctest

#endif
