#include "Base/assertlog/AssertLogMailHandler.h"

namespace zel::assertlog {

AssertLogMailHandler::AssertLogMailHandler(IAssertLog* log, const ProcessIdent& context)
    : LogMailHandler(log, context, "m_pAssertLog")
{
}

void AssertLogMailHandler::handle(const AssertLogStringEvent& event)
{
    ZelMail mail = event.getMail();
    m_log->storeItem(m_log->makeItem(mail), true);
}

} // namespace zel::assertlog
