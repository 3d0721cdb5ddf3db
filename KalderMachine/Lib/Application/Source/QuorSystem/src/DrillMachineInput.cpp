// The drill machine assembly's drill and jog input and its operating mode, in
// the assembly order of the machine.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "Base/items/BaseDbTable.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "KMQuorSystem/machine/DrillInputParts.h"
#include "KMQuorSystem/machine/OperatingParts.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

// The drill lever of the operator panel.
constexpr std::int32_t kDrillLeverUnit = 1;

} // namespace

// Builds two parallel chains, jog and drill. In each, a manager is given the operator's input and
// an idle input, so both inputs must exist before their manager. The external conditions are not
// needed here, but buildStingers later uses the drill command broker made here.
void DrillMachineAssembly::buildDrillInput()
{
    m_input.fastTraverseCurrent.reset(new rb::drillControl::FastTraverseCurrent(false, *m_pDatapoints));
    m_input.jogInputAssembly.reset(new OpPanelJogInputAssembly(m_pEvents, m_input.fastTraverseCurrent.get(),
                                                               m_pDatapoints, DBI_KM_DRILL_DIRECTION_UPWARDS));
    // The result is stored in a member because the jog manager below takes the address of its
    // panel, which has to stay valid as long as the manager uses it.
    m_input.opPanelJogInput = m_input.jogInputAssembly->build();
    m_input.jogInputIdle.reset(new rb::drillfsm::JogInputIdle());
    m_input.jogInputManager.reset(new rb::drillfsm::JogInputManagerKM(
        m_pEvents, &m_input.opPanelJogInput->getJogInputPanel(), m_input.jogInputIdle.get()));
    m_input.jogInputEventSender.reset(
        new rb::drillfsm::JogInputEventSender(m_pEvents, m_input.jogInputManager.get(), false));
    m_input.autoDrillCommandBroker.reset(new AutoDrillCommandBroker());
    // The direction is built from three data points: reaming, drilling upwards and downreaming.
    // The broker takes it by reference, so it must be set first.
    m_input.drillDirection.reset(new rb::drillControl::DrillDirection(*longPoint(DBI_DRI_REAMING_ON),
                                                                      *boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS),
                                                                      *boolPoint(DBI_DOWNREAMING_ACTIVE)));
    m_input.drillCommandBroker.reset(new DrillCommandBroker(*m_input.drillDirection));
    m_input.drillInputBuilder.reset(new rb::drillfsm::DrillInputBuilder(
        m_pEvents, kDrillLeverUnit, m_pConf, m_pDatapoints, m_input.drillCommandBroker.get(), 1, 0));
    // Shares the broker with the operator's drill input, so commands from either one go to the
    // same place.
    m_input.drillInputIdle.reset(new rb::drillfsm::DrillInputIdle(m_input.drillCommandBroker.get()));
    m_input.drillInputManager.reset(new rb::drillfsm::DrillInputManagerKM(
        m_pEvents, &m_input.drillInputBuilder->getDrillInputManager(), m_input.drillInputIdle.get()));
    // The other functions' emergency ramp-down request is the quick stop.
    m_input.emergencyRampDownStop.reset(new EmergencyRampDownStop(m_pEvents, m_input.drillCommandBroker.get()));
}

// Sets up the alloc key state machine in two steps, because machine and data need each other. The
// lever status must already exist, as its pointer is taken here.
void DrillMachineAssembly::buildOperatingMode()
{
    // Receives pointers to the running and drilling states, not their present values.
    m_operating.allocKeyDataObj.reset(new km::allockey::KMAllocKeyDataObj(
        m_operating.leverStatus.get(), boolPoint(DBI_THRUST_MOTOR_RUNNING), boolPoint(DBI_HYDDRIVE_RUNNING),
        boolPoint(DBI_DIESEL_ENGINE_ON), boolPoint(DBI_DRILLING_ACTIVE), boolPoint(DBI_GUI_THRUST_ON),
        longPoint(BaseDbTable::DBI_ALLOC_BY_OP_NO)));
    m_operating.allocKeyFsm.reset(new km::allockey::KMAllocKeyFsm());
    m_operating.allocKeyData.reset(new km::allockey::KMAllocKeyData(m_operating.allocKeyFsm.get(), m_pEvents, m_pTimers,
                                                                    m_operating.allocKeyDataObj.get(), m_pConf,
                                                                    longPoint(DBI_KM_MACHINE_MODE)));
    // Closes the circle: the data already holds the state machine's pointer, and only now can the
    // machine be built with the data.
    m_operating.allocKeyFsm->build(*m_operating.allocKeyData);
}
