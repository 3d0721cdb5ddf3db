// OpPanelJogInputAssembly: the operator panel's jog input that the drill
// context uses in the drilling mode. build() makes, in this order, the
// panel lever (lever 2), a jog input that moves towards the rock when the
// lever is pushed forward (over the fast-traverse current and the
// drill-direction item given), the datapoints of
// DBI_AUTOMATION_SEQUENCE_ACTIVE and DBI_INP_V_AUTOMATION_ALLOWED, and the
// operator-panel jog input manager, which the two block jogging; the
// manager's other options are off. The assembly keeps the lever and the
// jog input, so it must outlive the manager.
#ifndef OPERATOR_OPPANELJOGINPUTASSEMBLY_H
#define OPERATOR_OPPANELJOGINPUTASSEMBLY_H

#include <cstdint>
#include <memory>

#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/RBLever.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class OpPanelJogInputAssembly {
public:
    static constexpr std::int32_t kJogLever = 2;

    OpPanelJogInputAssembly(zel::events::IEventService* eventService,
                            const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent,
                            zel::datapoint::IDatapointServer* datapointServer, std::int32_t upwardsItemId)
        : m_pEventService(eventService),
          m_pFastTraverseCurrent(fastTraverseCurrent),
          m_pDatapointServer(datapointServer),
          m_upwardsItemId(upwardsItemId)
    {
    }

    std::unique_ptr<rb::drillfsm::JogInputManagerOnlyOpPanel> build();

private:
    zel::events::IEventService* m_pEventService;
    const rb::drillControl::IFastTraverseCurrent* m_pFastTraverseCurrent;
    zel::datapoint::IDatapointServer* m_pDatapointServer;
    std::int32_t m_upwardsItemId;
    std::unique_ptr<RBLever> m_pLever;
    std::unique_ptr<rb::drillfsm::JogInputOpPanelLeverForwardTowardsRock> m_pJogInput;
};

#endif
