/*
 * Makes one attempt per mail and never retries: a mail that cannot go out, or has no process to
 * send it, is dropped and counted, and only the first drop is logged.
 */
#include "KMPositioning/DroppingMailSender.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/process/ZelProcessBase.h"

bool DroppingMailSender::send(const ProcessIdent& receiver, const Message& message)
{
    if (m_process != nullptr && m_process->trySend(receiver, message)) {
        return true;
    }
    if (m_dropped == 0) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "mail to process %d dropped",
                                         static_cast<int>(receiver.getProcessId()));
    }
    ++m_dropped;
    return false;
}
