#include "Operator/OpPanelJogInputAssembly.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

std::unique_ptr<rb::drillfsm::JogInputManagerOnlyOpPanel> OpPanelJogInputAssembly::build()
{
    m_pLever = std::make_unique<RBLever>(kJogLever);
    m_pJogInput = std::make_unique<rb::drillfsm::JogInputOpPanelLeverForwardTowardsRock>(
        m_pLever.get(), m_pFastTraverseCurrent, m_upwardsItemId);
    const auto ownElement = [](std::int32_t id) {
        return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id));
    };
    zel::datapoint::BoolDatapoint& sequenceActive =
        m_pDatapointServer->getBoolDatapoint(ownElement(DBI_AUTOMATION_SEQUENCE_ACTIVE));
    zel::datapoint::BoolDatapoint& automationAllowed =
        m_pDatapointServer->getBoolDatapoint(ownElement(DBI_INP_V_AUTOMATION_ALLOWED));
    return std::make_unique<rb::drillfsm::JogInputManagerOnlyOpPanel>(
        m_pEventService, m_pJogInput.get(), false, false, false, &automationAllowed, &sequenceActive, nullptr);
}
