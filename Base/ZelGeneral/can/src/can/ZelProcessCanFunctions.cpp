// The CAN work of ZelProcess's two conveniences, lent to it when the
// program starts.
#include <cstdint>
#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanToProcessMapper.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace {

void subscribeZelProcess(std::int32_t processId, const CanMailHeader& header)
{
    const std::shared_ptr<CanToProcessMapper> mapper = CanToProcessMapper::instance();
    if (mapper == nullptr) {
        DebugInfo::reportAssert("ZelProcess", __LINE__);
        return;
    }
    mapper->subscribe(processId, header);
}

void sendZelProcessCanMail(const CanMail& mail) { canSend(mail, false); }

[[maybe_unused]] const bool kZelProcessCanFunctionsInstalled =
    (ZelProcess::installCanFunctions({&subscribeZelProcess, &sendZelProcessCanMail}), true);

} // namespace
