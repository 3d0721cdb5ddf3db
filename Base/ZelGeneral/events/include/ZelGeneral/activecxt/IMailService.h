// zel::mail::IMailService: the mail service of an active context: the
// context's post office for sending (every send goes out on behalf of the
// context's process) and the registry of the mail handlers that receive the
// context's mails, as mail events, on the context's thread.
#ifndef ZELGENERAL_ACTIVECXT_IMAILSERVICE_H
#define ZELGENERAL_ACTIVECXT_IMAILSERVICE_H

#include "ZelGeneral/activecxt/IMailHandler.h"
#include "ZelGeneral/mail/IPostOffice.h"

namespace zel::mail {

class IMailService : public IMailSenderOffice {
public:
    ~IMailService() override = default;
    // Returns at once from any thread; the handler takes part once the
    // context has handled the request. A null handler throws
    // AssertNotNullFailure ("h").
    virtual void addMailHandler(IMailHandler* h) = 0;
    // On the context's thread at once; from another thread it returns
    // before the removal, so the caller keeps the handler alive until the
    // context has handled it.
    virtual void removeMailHandler(IMailHandler* h) noexcept = 0;
};

} // namespace zel::mail

#endif
