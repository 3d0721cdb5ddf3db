#include "ZelGeneral/process/ZelProcess.h"

#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanToProcessMapper.h"
#include "ZelGeneral/can/ICan.h"

void ZelProcess::registerCanReceiver(const CanMailHeader& header)
{
    const std::shared_ptr<CanToProcessMapper> mapper = CanToProcessMapper::instance();
    if (mapper == nullptr) {
        DebugInfo::reportAssert("ZelProcess", __LINE__);
        return;
    }
    mapper->subscribe(getProcessIdent().getProcessId(), header);
}

void ZelProcess::sendCanMail(const CanMail& mail)
{
    canSend(mail, false);
}
