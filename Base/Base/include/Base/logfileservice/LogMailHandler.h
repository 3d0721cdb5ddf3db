// zel::logfileservice::LogMailHandler: the base of the mail handlers of the
// logs' service forms (AssertLogMailHandler.h, DeveloperLogMailHandler.h).
// A load/save order (-12) is served as the log's process form serves it
// (Process::serveLoadSave) and answered in the name of the context; an order
// whose command is none of 1, 3 and 4 is then a failed check reported here.
// The deriving handler takes the log's own entry event.
#ifndef BASE_LOGFILESERVICE_LOGMAILHANDLER_H
#define BASE_LOGFILESERVICE_LOGMAILHANDLER_H

#include <boost/mpl/vector.hpp>

#include "Base/loadsave/RamLogOrder.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"

namespace zel::logfileservice {

typedef zel::mail::ZelMailEvent<LoadSaveMail, LoadSaveMail::kMessageId> LoadSaveEvent;

template <class Log, class Process, class EntryEvent>
class LogMailHandler : public zel::events::EventHandler<boost::mpl::vector<LoadSaveEvent, EntryEvent>> {
public:
    void handle(const LoadSaveEvent& event) override
    {
        const LoadSaveMail& order = event.getMessage();
        answerLoadSave(m_context, event.getMail().getSender(), Process::serveLoadSave(*m_log, order));
        checkRamLogCommand(order, __FILE__, __LINE__);
    }

protected:
    // The log is not owned (null: AssertNotNullFailure under the member's
    // name); answers go out in the name of the context's ident.
    LogMailHandler(Log* log, const ProcessIdent& context, const char* member) : m_log(log), m_context(context)
    {
        zel::assert::assertNotNull(log, member, __FILE__, __LINE__);
    }

    Log* m_log;

private:
    ProcessIdent m_context;
};

} // namespace zel::logfileservice

#endif
