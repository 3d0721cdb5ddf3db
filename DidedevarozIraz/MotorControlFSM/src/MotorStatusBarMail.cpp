/*
 * Shows the state of the lube, thrust and drive motors as symbols in the status bar. A new status
 * passes a range check and a comparison with the last one sent, is translated to a symbol code and
 * is then mailed to the display processes. The last status per motor is the only state that
 * changes after construction, and it keeps repeated calls from producing mail.
 */
#include "MotorControlFSM/MotorStatusBarMail.h"

#include "Base/Mail/StatusBarMail.h"
#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

constexpr std::int32_t kStatusBarNoProcess = -2;
constexpr std::int32_t kStatusBarDisplayProcess = -4;
constexpr std::int32_t kStatusBarCciProcess = -53;

} // namespace

// The motor number indexes these arrays, so the order lube, thrust, drive must match kLube,
// kThrust and kDrive. The last status starts at 0, so a first send of status 0 posts nothing.
MotorStatusBarMail::MotorStatusBarMail(std::int32_t lubeItemId, std::int32_t thrustItemId, std::int32_t driveItemId,
                                       std::int32_t lubePosition, std::int32_t thrustPosition,
                                       std::int32_t drivePosition, bool driveAlsoThrust, bool lubeEnabled,
                                       const SystemConfiguration* systemConfiguration)
    : m_itemId{lubeItemId, thrustItemId, driveItemId}, m_position{lubePosition, thrustPosition, drivePosition},
      m_lastStatus{0, 0, 0}, m_driveAlsoThrust(driveAlsoThrust), m_lubeEnabled(lubeEnabled),
      m_pSystemConfiguration(systemConfiguration)
{
}

std::int32_t MotorStatusBarMail::symbolCode(std::int32_t status)
{
    switch (status) {
    case kMotorOff:
        return 9;
    case kMotorRunning:
        return 8;
    case kMotorWarning:
        return 10;
    case kMotorError:
        return 6;
    default:
        // An unknown status is reported and then shown with the same symbol as kMotorError.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, status);
        return 6;
    }
}

void MotorStatusBarMail::send(std::int32_t motor, std::int32_t status)
{
    // The range check protects the array accesses below. A lube status is also rejected when no
    // lube motor is enabled.
    if (motor < kLube || motor > kDrive || (motor == kLube && !m_lubeEnabled)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, motor);
        return;
    }
    if (status == m_lastStatus[motor]) {
        return;
    }
    m_lastStatus[motor] = status;
    StatusBarMail mail;
    mail.setValue(m_itemId[motor]);
    mail.setSymbol(m_position[motor]);
    mail.setSymbolState(symbolCode(status));
    post(mail);
    // When the drive also does the thrust, a drive change updates both symbols. The copy keeps the
    // symbol state and replaces only item and position. The thrust status is remembered too, so a
    // later direct send of the same thrust status is dropped.
    if (motor == kDrive && m_driveAlsoThrust) {
        m_lastStatus[kThrust] = status;
        StatusBarMail thrust(mail);
        thrust.setValue(m_itemId[kThrust]);
        thrust.setSymbol(m_position[kThrust]);
        post(thrust);
    }
}

void MotorStatusBarMail::post(const StatusBarMail& message) const
{
    ZelMail mail;
    mail.reset(kStatusBarNoProcess, -1, currentModuleIndex());
    message.toMail(mail);
    MailServer::instance()->send(ProcessIdent(kStatusBarDisplayProcess), mail);
    // Without a configuration only the first display gets the mail. Display 1 must be both
    // configured and active, while the CCI process only has to be configured.
    if (m_pSystemConfiguration != nullptr) {
        if (m_pSystemConfiguration->isDisplayConfigured(1) && m_pSystemConfiguration->isDisplayActive(1)) {
            message.toMail(mail);
            MailServer::instance()->send(ProcessIdent(kStatusBarDisplayProcess, 0, 1), mail);
        }
        if (m_pSystemConfiguration->isCciConfigured()) {
            message.toMail(mail);
            MailServer::instance()->send(ProcessIdent(kStatusBarCciProcess), mail);
        }
    }
}
