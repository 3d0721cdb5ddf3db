/*
 * Builds the operator panel's jog input manager from a lever and a lever input. The assembly keeps
 * owning both, so it must outlive the manager, and another build() replaces the input an earlier
 * manager was given.
 */
#include "Operator/OpPanelJogInputAssembly.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"

std::unique_ptr<rb::drillfsm::JogInputManagerOnlyOpPanel> OpPanelJogInputAssembly::build()
{
    // The lever comes first because the jog input takes its address.
    m_pLever = std::make_unique<RBLever>(kJogLever);
    m_pJogInput = std::make_unique<rb::drillfsm::JogInputOpPanelLeverForwardTowardsRock>(
        m_pLever.get(), m_pFastTraverseCurrent, m_upwardsItemId);
    rb::drillControl::OwnUnitItems items(*m_pDatapointServer);
    zel::datapoint::BoolDatapoint* const sequenceActive = &items.boolPoint(DBI_AUTOMATION_SEQUENCE_ACTIVE);
    zel::datapoint::BoolDatapoint* const automationAllowed = &items.boolPoint(DBI_INP_V_AUTOMATION_ALLOWED);
    return std::make_unique<rb::drillfsm::JogInputManagerOnlyOpPanel>(
        m_pEventService, m_pJogInput.get(), false, false, false, automationAllowed, sequenceActive, nullptr);
}
