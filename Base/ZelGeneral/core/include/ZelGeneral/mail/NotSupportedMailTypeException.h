// zel::mail::NotSupportedMailTypeException: a mail whose message id has no
// event creator. Keeps a copy of the mail; what() ends with "Mail with
// message ID <id> not supported.".
#ifndef ZELGENERAL_MAIL_NOTSUPPORTEDMAILTYPEEXCEPTION_H
#define ZELGENERAL_MAIL_NOTSUPPORTEDMAILTYPEEXCEPTION_H

#include <exception>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::mail {

class NotSupportedMailTypeException : public virtual zel::exception::BaseException, public virtual std::exception {
public:
    NotSupportedMailTypeException(const char* file, std::int32_t line, const ZelMail& mail);
    NotSupportedMailTypeException(const NotSupportedMailTypeException& other) = default;
    ~NotSupportedMailTypeException() override;

    void describe(std::string& out) const override;
    const ZelMail& getMail() const { return m_mail; }

private:
    ZelMail m_mail;
};

// The factory's error policy: throws NotSupportedMailTypeException.
struct ExceptionalFactoryErrorPolicy {
    [[noreturn]] static void onUnknownMail(const ZelMail& mail);
};

} // namespace zel::mail

#endif
