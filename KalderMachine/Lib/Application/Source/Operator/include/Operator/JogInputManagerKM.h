// The jog input of the main drill state machine as the operating mode
// gives it: JogInputManagerKM hands out the operator panel's jog panel in
// the drilling mode and the idle jog panel otherwise (see
// DrillInputManagerKM for the mode events).
#ifndef OPERATOR_JOGINPUTMANAGERKM_H
#define OPERATOR_JOGINPUTMANAGERKM_H

#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "Operator/DrillInputManagerKM.h"

namespace rb::drillfsm {

class JogInputManagerKM : public IJogInputManager {
public:
    // The panels are not owned.
    JogInputManagerKM(zel::events::IEventService* eventService, IJogInputPanel* drillingJogPanel,
                      IJogInputPanel* idleJogPanel)
        : m_mode(eventService), m_pDrillingJogPanel(drillingJogPanel), m_pIdleJogPanel(idleJogPanel)
    {
    }

    IJogInputPanel& getJogInputPanel() override
    {
        return m_mode.isDrillingMode() ? *m_pDrillingJogPanel : *m_pIdleJogPanel;
    }
    // The drilling-mode flag: 1 (the operator panel) in the drilling mode,
    // else 0.
    int getInputSource() override { return m_mode.isDrillingMode() ? 1 : 0; }

private:
    KMDrillingModeFollower m_mode;
    IJogInputPanel* m_pDrillingJogPanel;
    IJogInputPanel* m_pIdleJogPanel;
};

} // namespace rb::drillfsm

#endif
