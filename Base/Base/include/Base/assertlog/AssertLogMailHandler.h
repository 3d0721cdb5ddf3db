// zel::assertlog::AssertLogMailHandler: the service form of the assert
// log's host, a mail handler on the "Assert Log" context: an assert mail
// event (-2) is stored and announced, a load/save order (-12) is served and
// answered as the process form does (AssertLogProcess.h), in the name of
// the context (LogMailHandler.h).
#ifndef BASE_ASSERTLOG_ASSERTLOGMAILHANDLER_H
#define BASE_ASSERTLOG_ASSERTLOGMAILHANDLER_H

#include "Base/assertlog/AssertLogProcess.h"
#include "Base/logfileservice/LogMailHandler.h"
#include "ZelGeneral/mail/StringMail.h"

namespace zel::assertlog {

typedef zel::logfileservice::LoadSaveEvent AssertLogLoadSaveEvent;
typedef zel::mail::ZelMailEvent<StringMail, StringMail::kMessageId> AssertLogStringEvent;

class AssertLogMailHandler
    : public zel::logfileservice::LogMailHandler<IAssertLog, AssertLogProcess, AssertLogStringEvent> {
public:
    AssertLogMailHandler(IAssertLog* log, const ProcessIdent& context);

    using LogMailHandler::handle;
    void handle(const AssertLogStringEvent& event) override;
};

} // namespace zel::assertlog

#endif
