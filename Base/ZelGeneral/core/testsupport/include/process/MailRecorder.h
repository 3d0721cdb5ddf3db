// A process that keeps every mail it receives, for tests that check what
// others send to a process id. Created held (resume starts it); the process
// id becomes one of this node (proctest::localId). It lives to the end of
// the test program, as the mail server cannot forget a process.
//
//     auto* recorder = new proctest::MailRecorder(-142);
//     recorder->resume();
//     ... code under test sends to ProcessIdent(-142) ...
//     std::vector<ZelMail> mails = recorder->take();
#ifndef ZELGENERAL_TESTS_PROCESS_MAILRECORDER_H
#define ZELGENERAL_TESTS_PROCESS_MAILRECORDER_H

#include <cstdint>
#include <mutex>
#include <vector>

#include "ProcessTestSupport.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace proctest {

class MailRecorder : public ZelProcess {
public:
    explicit MailRecorder(std::int32_t id)
        : ZelProcess(localId(id), ProcessSetup{TaskPriority{20}, StackSize{65536}, MailboxSize{300}}, "MailRecorder",
                     nullptr, true)
    {
    }

    void run() override
    {
        ZelMail mail;
        for (;;) {
            receive(mail);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_mails.push_back(mail);
        }
    }
    // The mails so far, oldest first.
    std::vector<ZelMail> mails()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mails;
    }
    // The mails so far, which are then forgotten.
    std::vector<ZelMail> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<ZelMail> mails;
        mails.swap(m_mails);
        return mails;
    }
    void clear() { take(); }

private:
    std::mutex m_mutex;
    std::vector<ZelMail> m_mails;
};

} // namespace proctest

#endif
