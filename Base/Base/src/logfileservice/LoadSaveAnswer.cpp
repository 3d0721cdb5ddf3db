#include "Base/logfileservice/LoadSaveAnswer.h"

#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace zel::logfileservice {

void answerLoadSave(const ProcessIdent& from, const ProcessIdent& to, std::int32_t result)
{
    LoadSaveReplyMail reply;
    reply.setResult(result);
    ZelMail mail(from.getProcessId(), from.getInstance());
    reply.toMail(mail);
    MailServer::instance()->send(to, mail);
}

void answerLoadSave(ZelProcessBase& from, const ProcessIdent& to, std::int32_t result)
{
    LoadSaveReplyMail reply;
    reply.setResult(result);
    from.send(to, reply);
}

} // namespace zel::logfileservice
