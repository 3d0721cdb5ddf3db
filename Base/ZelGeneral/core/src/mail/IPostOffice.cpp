#include "ZelGeneral/mail/IPostOffice.h"

namespace zel {
namespace mail {

IMailSenderOffice::~IMailSenderOffice() = default;

IMailReceiverOffice::~IMailReceiverOffice() = default;

} // namespace mail
} // namespace zel
