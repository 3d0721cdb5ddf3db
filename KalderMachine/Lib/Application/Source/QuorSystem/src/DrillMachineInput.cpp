// The drill machine assembly's drill and jog input and its operating mode, in
// the assembly order of the machine.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

// Base-system item: the operator place that holds the machine.
constexpr std::int32_t kAllocByOpNo = -29;

// The drill lever of the operator panel.
constexpr std::int32_t kDrillLeverUnit = 1;

} // namespace

void DrillMachineAssembly::buildDrillInput()
{
    m_fastTraverseCurrent.reset(new rb::drillControl::FastTraverseCurrent(false, *m_pDatapoints));
    m_jogInputAssembly.reset(new OpPanelJogInputAssembly(m_pEvents, m_fastTraverseCurrent.get(), m_pDatapoints,
                                                         DBI_KM_DRILL_DIRECTION_UPWARDS));
    m_opPanelJogInput = m_jogInputAssembly->build();
    m_jogInputIdle.reset(new rb::drillfsm::JogInputIdle());
    m_jogInputManager.reset(new rb::drillfsm::JogInputManagerKM(m_pEvents, &m_opPanelJogInput->getJogInputPanel(),
                                                                 m_jogInputIdle.get()));
    m_jogInputEventSender.reset(new rb::drillfsm::JogInputEventSender(m_pEvents, m_jogInputManager.get(), false));
    m_autoDrillCommandBroker.reset(new AutoDrillCommandBroker());
    m_drillDirection.reset(new rb::drillControl::DrillDirection(
        *longPoint(DBI_DRI_REAMING_ON), *boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS), *boolPoint(DBI_DOWNREAMING_ACTIVE)));
    m_drillCommandBroker.reset(new DrillCommandBroker(*m_drillDirection));
    m_drillInputBuilder.reset(new rb::drillfsm::DrillInputBuilder(m_pEvents, kDrillLeverUnit, m_pConf, m_pDatapoints,
                                                                  m_drillCommandBroker.get(), 1, 0));
    m_drillInputIdle.reset(new rb::drillfsm::DrillInputIdle(m_drillCommandBroker.get()));
    m_drillInputManager.reset(new rb::drillfsm::DrillInputManagerKM(
        m_pEvents, &m_drillInputBuilder->getDrillInputManager(), m_drillInputIdle.get()));
    // The other functions' emergency ramp-down request is the quick stop.
    m_emergencyRampDownStop.reset(new EmergencyRampDownStop(m_pEvents, m_drillCommandBroker.get()));
}

void DrillMachineAssembly::buildOperatingMode()
{
    m_allocKeyDataObj.reset(new km::allockey::KMAllocKeyDataObj(
        m_leverStatus.get(), boolPoint(DBI_THRUST_MOTOR_RUNNING), boolPoint(DBI_HYDDRIVE_RUNNING),
        boolPoint(DBI_DIESEL_ENGINE_ON), boolPoint(DBI_DRILLING_ACTIVE), boolPoint(DBI_GUI_THRUST_ON),
        longPoint(kAllocByOpNo)));
    m_allocKeyFsm.reset(new km::allockey::KMAllocKeyFsm());
    m_allocKeyData.reset(new km::allockey::KMAllocKeyData(m_allocKeyFsm.get(), m_pEvents, m_pTimers,
                                                          m_allocKeyDataObj.get(), m_pConf,
                                                          longPoint(DBI_KM_MACHINE_MODE)));
    m_allocKeyFsm->build(*m_allocKeyData);
}
