#include "ZelGeneral/can/EmergencySender.h"

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

constexpr std::uint16_t kNet = 0;

} // namespace

CanMail EmergencySender::makeFrame(std::uint16_t errorCode, std::uint8_t errorRegister,
                                   std::uint32_t additionalData)
{
    CanMail mail(CanMailHeader(kNet, canopen::kEmergencyFunction, false, currentModuleNumber()));
    mail.length = 8;
    mail.data[0] = static_cast<std::uint8_t>(errorCode);
    mail.data[1] = static_cast<std::uint8_t>(errorCode >> 8);
    mail.data[2] = errorRegister;
    mail.data[3] = 1;
    for (int i = 0; i < 4; ++i) {
        mail.data[4 + i] = static_cast<std::uint8_t>(additionalData >> (8 * i));
    }
    return mail;
}

void EmergencySender::send(std::uint16_t errorCode, std::uint8_t errorRegister, std::uint32_t additionalData,
                           ICanAccess* access)
{
    const CanMail mail = makeFrame(errorCode, errorRegister, additionalData);
    if (access != nullptr) {
        access->canSend(mail);
        return;
    }
    CanAccess bus;
    bus.canSend(mail);
}
