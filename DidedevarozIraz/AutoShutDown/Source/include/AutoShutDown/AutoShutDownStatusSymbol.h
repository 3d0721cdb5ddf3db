// rb::autoShutDown::AutoShutDownStatusSymbol: sends the automatic
// shutdown's symbol to the status bar as a StatusBarMail (-136):
//
//     status  meaning               symbol state  symbol
//     0       switched off          9             0 (none)
//     1       switched on, ready    9             the symbol id
//     2       sequence running      8             the symbol id
//     3       sequence failed       10            the symbol id
//
// The mail goes to the first target; to the display process of module 1
// as well while the second display is configured and active; and to the
// second target when asked. Another status is reported as a failed check
// and still sent, with state 8 and no symbol. Each call sends a complete
// mail; the symbol keeps no status.
#ifndef AUTOSHUTDOWN_AUTOSHUTDOWNSTATUSSYMBOL_H
#define AUTOSHUTDOWN_AUTOSHUTDOWNSTATUSSYMBOL_H

#include <cstdint>

#include "AutoShutDown/IAutoShutDownStatusSymbol.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class SystemConfiguration;

namespace rb::autoShutDown {

class AutoShutDownStatusSymbol final : public IAutoShutDownStatusSymbol {
public:
    // A null mail service throws AssertNotNullFailure
    // ("AutoShutDownStatusSymbol::m_pMailService"). Without a system
    // configuration the program's (the one installed at its start) tells
    // whether the second display is configured and active, at each mail.
    AutoShutDownStatusSymbol(std::int32_t position, const ProcessIdent& firstTarget, const ProcessIdent& secondTarget,
                             std::int32_t symbolId, zel::mail::IMailService* mailService, bool sendToSecondTarget,
                             const SystemConfiguration* systemConfiguration = nullptr);

    void showStatus(std::int32_t status) override;

private:
    std::int32_t m_position;
    ProcessIdent m_firstTarget;
    ProcessIdent m_secondTarget;
    std::int32_t m_symbolId;
    zel::mail::IMailService* m_pMailService;
    bool m_sendToSecondTarget;
    const SystemConfiguration* m_pSystemConfiguration;
};

} // namespace rb::autoShutDown

#endif
