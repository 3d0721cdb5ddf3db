// zel::mail::IMailBox: a source of whole mails that never blocks.
#ifndef ZELGENERAL_THREAD_IMAILBOX_H
#define ZELGENERAL_THREAD_IMAILBOX_H

class ZelMail;

namespace zel::mail {

class IMailBox {
public:
    // Copies the next mail over the given one and answers true; false (and
    // the mail untouched) when there is none.
    virtual bool tryReceive(ZelMail& mail) = 0;
    virtual ~IMailBox() = default;
};

} // namespace zel::mail

#endif
