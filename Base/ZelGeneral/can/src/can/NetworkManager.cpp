#include "ZelGeneral/can/NetworkManager.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

void sendNmtCommand(std::uint16_t net, std::int32_t module, std::uint8_t command)
{
    if (net > 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, net);
        return;
    }
    CanMail mail(CanMailHeader(net, canopen::kNmtFunction, true, CanMailHeader::kNoModule));
    mail.length = 2;
    mail.data[0] = command;
    mail.data[1] = static_cast<std::uint8_t>(module == kNmtAllModules ? 0 : getModuleNodeNumber(module, net));
    canSend(mail, true);
}

void startNode(std::uint16_t net, std::int32_t module)
{
    sendNmtCommand(net, module, canopen::kNmtStart);
}

void stopNode(std::uint16_t net, std::int32_t module)
{
    sendNmtCommand(net, module, canopen::kNmtStop);
}
