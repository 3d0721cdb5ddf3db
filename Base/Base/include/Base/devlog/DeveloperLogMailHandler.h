// zel::devlog::DeveloperLogMailHandler: the service form of the developer
// log's host, a mail handler on the "DeveloperLog" context: an entry mail
// event (-29) is stored, a load/save order (-12) is served and answered as
// the process form does (DeveloperLogProcess.h), in the name of the
// context (LogMailHandler.h).
#ifndef BASE_DEVLOG_DEVELOPERLOGMAILHANDLER_H
#define BASE_DEVLOG_DEVELOPERLOGMAILHANDLER_H

#include "Base/devlog/DeveloperLogProcess.h"
#include "Base/logfileservice/LogMailHandler.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

namespace zel::devlog {

typedef zel::logfileservice::LoadSaveEvent DevLogLoadSaveEvent;
typedef zel::mail::ZelMailEvent<zel::mail::ZelMemoryPoolHandleMail, zel::mail::ZelMemoryPoolHandleMail::kMessageId>
    DevLogEntryEvent;

class DeveloperLogMailHandler
    : public zel::logfileservice::LogMailHandler<IDeveloperLog, DeveloperLogProcess, DevLogEntryEvent> {
public:
    DeveloperLogMailHandler(IDeveloperLog* log, const ProcessIdent& context);

    using LogMailHandler::handle;
    void handle(const DevLogEntryEvent& event) override;
};

} // namespace zel::devlog

#endif
