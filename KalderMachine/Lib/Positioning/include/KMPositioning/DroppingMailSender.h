// DroppingMailSender: sends a process's mails without waiting, so that the
// positioning cycle never stalls on a full mailbox or a missing receiver.
// A mail that finds no room is dropped and counted; the first drop is a
// failed check naming the receiver, later ones are only counted.
#ifndef KMPOSITIONING_DROPPINGMAILSENDER_H
#define KMPOSITIONING_DROPPINGMAILSENDER_H

#include <cstdint>

class Message;
class ProcessIdent;
class ZelProcessBase;

class DroppingMailSender {
public:
    // The process is not owned; without one every mail counts as dropped.
    explicit DroppingMailSender(ZelProcessBase* process) : m_process(process) {}

    // Answers whether the mail was delivered.
    bool send(const ProcessIdent& receiver, const Message& message);
    std::uint32_t getDroppedCount() const { return m_dropped; }

private:
    ZelProcessBase* m_process;
    std::uint32_t m_dropped = 0;
};

#endif
