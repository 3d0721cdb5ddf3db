#include "Base/assertlog/AssertLogMailHandler.h"

#include "Base/assertlog/AssertLogProcess.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace zel {
namespace assertlog {

AssertLogMailHandler::AssertLogMailHandler(IAssertLog* log, const ProcessIdent& context)
    : m_pAssertLog(log), m_context(context)
{
    zel::assert::assertNotNull(log, "m_pAssertLog", __FILE__, __LINE__);
}

void AssertLogMailHandler::handle(const AssertLogStringEvent& event)
{
    ZelMail mail = event.getMail();
    m_pAssertLog->storeItem(m_pAssertLog->makeItem(mail), true);
}

void AssertLogMailHandler::handle(const AssertLogLoadSaveEvent& event)
{
    const LoadSaveMail& order = event.getMessage();
    zel::logfileservice::answerLoadSave(m_context, event.getMail().getSender(),
                                        AssertLogProcess::serveLoadSave(*m_pAssertLog, order));
    const std::int32_t command = order.getCommand();
    if (command != 1 && command != 3 && command != 4) {
        ZEL_REPORT_ASSERT();
    }
}

} // namespace assertlog
} // namespace zel
