// zel::mail::detail::MailBox: an unbounded first-in first-out queue of whole
// mails (the 232 bytes and the payload cursor), used on one thread only: a
// synchronous context pushes the mails that reach it and its sync processor
// takes them out during its cycle. It has no lock and never blocks.
//
//     MailBox box;
//     box.push(mail);
//     ZelMail next;
//     while (box.tryReceive(next)) { ... }
//
// Running out of memory fails with the allocator's exception.
#ifndef ZELGENERAL_THREAD_MAILBOX_H
#define ZELGENERAL_THREAD_MAILBOX_H

#include <deque>

#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/thread/IMailBox.h"

namespace zel::mail::detail {

class MailBox : public IMailBox {
public:
    MailBox() = default;
    MailBox(const MailBox&) = delete;
    MailBox& operator=(const MailBox&) = delete;

    // Appends a copy at the back.
    void push(const ZelMail& mail) { m_mails.push_back(mail); }
    bool tryReceive(ZelMail& mail) override;

private:
    std::deque<ZelMail> m_mails;
};

} // namespace zel::mail::detail

#endif
