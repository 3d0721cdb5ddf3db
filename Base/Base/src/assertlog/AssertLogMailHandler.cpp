#include "Base/assertlog/AssertLogMailHandler.h"

#include "Base/assertlog/AssertLogProcess.h"
#include "Base/loadsave/RamLogOrder.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "ZelBasic/AssertionFailure.h"

namespace zel::assertlog {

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
    checkRamLogCommand(order, __FILE__, __LINE__);
}

} // namespace zel::assertlog
