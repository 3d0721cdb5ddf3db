#include "ZelGeneral/mail/IPostOffice.h"

namespace zel::mail {

IMailSenderOffice::~IMailSenderOffice() = default;

IMailReceiverOffice::~IMailReceiverOffice() = default;

} // namespace zel::mail
