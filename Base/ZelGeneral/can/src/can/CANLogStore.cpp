#include "ZelGeneral/can/CANLogStore.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ZelDDCanMailWithTime.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::can {

namespace {

InstalledProcessIdent& canLogProgramTarget()
{
    static InstalledProcessIdent target;
    return target;
}

} // namespace

void CANLogStore::install(const ProcessIdent& canLogProcess)
{
    if (!canLogProgramTarget().install(canLogProcess)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

CANLogStore::CANLogStore() : CANLogStore(canLogProgramTarget(), *MailServer::instance()) {}

CANLogStore::CANLogStore(const InstalledProcessIdent& target, IMailServer& mailServer)
    : m_target(target), m_mailServer(mailServer)
{
}

bool CANLogStore::send(const ZelDDCanMailWithTime& message)
{
    ProcessIdent receiver;
    if (!m_target.get(receiver)) {
        return false;
    }
    return m_mailServer.trySend(receiver, message.toMail(m_mail));
}

} // namespace zel::can
