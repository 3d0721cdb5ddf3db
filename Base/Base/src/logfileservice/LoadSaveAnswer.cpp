#include "Base/logfileservice/LoadSaveAnswer.h"

#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel {
namespace logfileservice {

void answerLoadSave(const ProcessIdent& from, const ProcessIdent& to, std::int32_t result)
{
    LoadSaveReplyMail reply;
    reply.setResult(result);
    ZelMail mail(from.getProcessId(), from.getInstance());
    reply.toMail(mail);
    MailServer::instance()->send(to, mail);
}

} // namespace logfileservice
} // namespace zel
