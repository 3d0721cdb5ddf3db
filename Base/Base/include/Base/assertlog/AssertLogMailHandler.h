// zel::assertlog::AssertLogMailHandler: the service form of the assert
// log's host, a mail handler on the "Assert Log" context: an assert mail
// event (-2) is stored and announced, a load/save order (-12) is served and
// answered as the process form does (AssertLogProcess.h), in the name of
// the context.
#ifndef BASE_ASSERTLOG_ASSERTLOGMAILHANDLER_H
#define BASE_ASSERTLOG_ASSERTLOGMAILHANDLER_H

#include <boost/mpl/vector.hpp>

#include "Base/assertlog/IAssertLog.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/mail/StringMail.h"

namespace zel::assertlog {

typedef zel::mail::ZelMailEvent<LoadSaveMail, LoadSaveMail::kMessageId> AssertLogLoadSaveEvent;
typedef zel::mail::ZelMailEvent<StringMail, StringMail::kMessageId> AssertLogStringEvent;

class AssertLogMailHandler
    : public zel::events::EventHandler<boost::mpl::vector<AssertLogLoadSaveEvent, AssertLogStringEvent>> {
public:
    // The store is not owned (null: AssertNotNullFailure); answers go out in
    // the name of the context's ident.
    AssertLogMailHandler(IAssertLog* log, const ProcessIdent& context);

    void handle(const AssertLogLoadSaveEvent& event) override;
    void handle(const AssertLogStringEvent& event) override;

private:
    IAssertLog* m_pAssertLog;
    ProcessIdent m_context;
};

} // namespace zel::assertlog

#endif
