/*
 * Turns a status number into a status bar mail and sends it to up to three receivers. showStatus
 * chooses the symbol state and value from the number and adds the position given at construction.
 * The first target gets the mail in every case, the second display only while it is configured and
 * active, and the second target only if that was requested at construction. No status is
 * remembered, so repeating one sends the mail again.
 */
#include "AutoShutDown/AutoShutDownStatusSymbol.h"

#include "Base/Mail/StatusBarMail.h"
#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::autoShutDown {

namespace {

constexpr const char* kStatusSymbolSource = "DidedevarozIraz/AutoShutDown/Source/AutoShutDownStatusSymbol";
constexpr std::int32_t kShutDownDisplayProcess = -4;
constexpr std::int32_t kSecondDisplay = 1;

} // namespace

AutoShutDownStatusSymbol::AutoShutDownStatusSymbol(std::int32_t position, const ProcessIdent& firstTarget,
                                                   const ProcessIdent& secondTarget, std::int32_t symbolId,
                                                   zel::mail::IMailService* mailService, bool sendToSecondTarget,
                                                   const SystemConfiguration* systemConfiguration)
    : m_position(position), m_firstTarget(firstTarget), m_secondTarget(secondTarget), m_symbolId(symbolId),
      m_pMailService(mailService), m_sendToSecondTarget(sendToSecondTarget),
      m_pSystemConfiguration(systemConfiguration)
{
    // The mail service is required because showStatus uses it unchecked. The system configuration
    // may be null.
    zel::assert::assertNotNull(m_pMailService, "AutoShutDownStatusSymbol::m_pMailService", kStatusSymbolSource, 43);
}

void AutoShutDownStatusSymbol::showStatus(std::int32_t status)
{
    StatusBarMail mail;
    // Statuses 0 and 1 share symbol state 9 and differ only in the value. With symbol id 77,
    // status 0 sends value 0 and status 1 sends 77.
    switch (status) {
    case 0:
        mail.setSymbolState(9);
        mail.setValue(0);
        break;
    case 1:
        mail.setSymbolState(9);
        mail.setValue(m_symbolId);
        break;
    case 2:
        mail.setSymbolState(8);
        mail.setValue(m_symbolId);
        break;
    case 3:
        mail.setSymbolState(10);
        mail.setValue(m_symbolId);
        break;
    default:
        // An unknown status is reported, but the mail still goes out with the state and value it
        // was constructed with.
        DebugInfo::reportAssertValue(kStatusSymbolSource, 78, status);
        break;
    }
    mail.setSymbol(m_position);
    m_pMailService->send(m_firstTarget, mail);
    // The fallback is looked up at each call, so a configuration installed or changed later counts
    // from the next mail. If there is none at all, the second display gets nothing.
    const SystemConfiguration* system =
        m_pSystemConfiguration != nullptr ? m_pSystemConfiguration : SystemConfiguration::installed();
    if (system != nullptr && system->isDisplayConfigured(kSecondDisplay) && system->isDisplayActive(kSecondDisplay)) {
        m_pMailService->send(ProcessIdent(kShutDownDisplayProcess, 0, 1), mail);
    }
    if (m_sendToSecondTarget) {
        m_pMailService->send(m_secondTarget, mail);
    }
}

} // namespace rb::autoShutDown
