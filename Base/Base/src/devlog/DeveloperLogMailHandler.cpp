#include "Base/devlog/DeveloperLogMailHandler.h"

#include "Base/devlog/DeveloperLogProcess.h"
#include "Base/loadsave/RamLogOrder.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "ZelBasic/AssertionFailure.h"

namespace zel::devlog {

DeveloperLogMailHandler::DeveloperLogMailHandler(IDeveloperLog* log, const ProcessIdent& context)
    : m_pDeveloperLog(log), m_context(context)
{
    zel::assert::assertNotNull(log, "m_pDeveloperLog", __FILE__, __LINE__);
}

void DeveloperLogMailHandler::handle(const DevLogEntryEvent& event)
{
    ZelMail mail = event.getMail();
    mail.rewind();
    m_pDeveloperLog->storeEntry(m_pDeveloperLog->takeEntryBuffer(mail));
}

void DeveloperLogMailHandler::handle(const DevLogLoadSaveEvent& event)
{
    const LoadSaveMail& order = event.getMessage();
    zel::logfileservice::answerLoadSave(m_context, event.getMail().getSender(),
                                        DeveloperLogProcess::serveLoadSave(*m_pDeveloperLog, order));
    checkRamLogCommand(order, __FILE__, __LINE__);
}

} // namespace zel::devlog
