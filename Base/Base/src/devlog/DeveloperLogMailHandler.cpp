#include "Base/devlog/DeveloperLogMailHandler.h"

namespace zel::devlog {

DeveloperLogMailHandler::DeveloperLogMailHandler(IDeveloperLog* log, const ProcessIdent& context)
    : LogMailHandler(log, context, "m_pDeveloperLog")
{
}

void DeveloperLogMailHandler::handle(const DevLogEntryEvent& event)
{
    ZelMail mail = event.getMail();
    mail.rewind();
    m_log->storeEntry(m_log->takeEntryBuffer(mail));
}

} // namespace zel::devlog
