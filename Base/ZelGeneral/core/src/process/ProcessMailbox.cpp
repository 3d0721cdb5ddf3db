/*
 * Receives mails from an OSH mailbox straight into a ZelMail's bytes, then rewinds the mail so
 * that its getters start at the first payload value.
 */
#include "ZelGeneral/process/ProcessMailbox.h"

#include "ZelGeneral/mail/ZelMail.h"

ProcessMailbox::ProcessMailbox(MailboxSize size) : ProcessMailbox(size, MailboxName{"MailboxMbx"}) {}

ProcessMailbox::ProcessMailbox(MailboxSize size, MailboxName name) : m_handle(nullptr)
{
    // A size below 1 creates no mailbox and leaves m_handle null.
    if (size.mails >= 1) {
        OSH_createMailbox(&m_handle, MessageSize{ZelMail::getMailSize()}, size, name);
    }
}

void ProcessMailbox::receive(ZelMail& mail)
{
    OSH_receiveMail(m_handle, mail.data());
    mail.rewind();
}

bool ProcessMailbox::receiveTimeout(ZelMail& mail, std::uint32_t milliseconds)
{
    const bool received = OSH_receiveMailTimeout(m_handle, mail.data(), milliseconds);
    // The mail is rewound even if nothing arrived, so only the result tells whether it holds a new
    // message.
    mail.rewind();
    return received;
}

bool ProcessMailbox::tryReceive(ZelMail& mail)
{
    const bool received = OSH_tryReceiveMail(m_handle, mail.data());
    mail.rewind();
    return received;
}
