// zel::devlog::DeveloperLogMailHandler: the service form of the developer
// log's host, a mail handler on the "DeveloperLog" context: an entry mail
// event (-29) is stored, a load/save order (-12) is served and answered as
// the process form does (DeveloperLogProcess.h), in the name of the
// context.
#ifndef BASE_DEVLOG_DEVELOPERLOGMAILHANDLER_H
#define BASE_DEVLOG_DEVELOPERLOGMAILHANDLER_H

#include <boost/mpl/vector.hpp>

#include "Base/devlog/IDeveloperLog.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

namespace zel::devlog {

typedef zel::mail::ZelMailEvent<LoadSaveMail, LoadSaveMail::kMessageId> DevLogLoadSaveEvent;
typedef zel::mail::ZelMailEvent<zel::mail::ZelMemoryPoolHandleMail, zel::mail::ZelMemoryPoolHandleMail::kMessageId>
    DevLogEntryEvent;

class DeveloperLogMailHandler
    : public zel::events::EventHandler<boost::mpl::vector<DevLogLoadSaveEvent, DevLogEntryEvent>> {
public:
    // The log is not owned (null: AssertNotNullFailure); answers go out in
    // the name of the context's ident.
    DeveloperLogMailHandler(IDeveloperLog* log, const ProcessIdent& context);

    void handle(const DevLogLoadSaveEvent& event) override;
    void handle(const DevLogEntryEvent& event) override;

private:
    IDeveloperLog* m_pDeveloperLog;
    ProcessIdent m_context;
};

} // namespace zel::devlog

#endif
