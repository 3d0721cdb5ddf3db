// A mailbox registered with the program's mail server under a process id
// of the own module (entered in the program's process map when missing),
// from which the test takes the mails sent to that process.
//
//     RecordingMailSink sink(60);
//     ... code under test sends to ProcessIdent(60) ...
//     std::vector<ZelMail> mails = sink.take();
#ifndef RIGCOMMONTEST_RECORDINGMAILSINK_H
#define RIGCOMMONTEST_RECORDINGMAILSINK_H

#include <cstdint>
#include <vector>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace rigc::test {

class RecordingMailSink {
public:
    // The mail server knows no way to unregister: one sink per process id
    // and test program.
    explicit RecordingMailSink(std::int32_t processId, std::int32_t slots = 64);
    ~RecordingMailSink();
    RecordingMailSink(const RecordingMailSink&) = delete;
    RecordingMailSink& operator=(const RecordingMailSink&) = delete;

    const ProcessIdent& ident() const { return m_ident; }
    // The mails waiting, oldest first.
    std::vector<ZelMail> take();

private:
    ProcessIdent m_ident;
    OSH_Mailbox m_box = nullptr;
};

} // namespace rigc::test

#endif
