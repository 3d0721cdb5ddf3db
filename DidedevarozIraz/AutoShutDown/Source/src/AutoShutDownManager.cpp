#include "AutoShutDown/AutoShutDownManager.h"

#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace {

constexpr const char* kAutoShutDownManagerSource = "DidedevarozIraz/AutoShutDown/Source/AutoShutDownManager";
zel::datapoint::DbDatapointConfig shutDownItem(std::int32_t itemId)
{
    return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(itemId));
}

} // namespace

AutoShutDownManager::AutoShutDownManager(
    rb::IConfiguration* pConf, IDrillDataSupplier* drillDataSupplier, IDrillCommandBroker* drillCommandBroker,
    ICrossheadPos* crossheadPos, rb::motorcontrol::IMotorResources* motorResources,
    rb::drillControl::IDrillDirection* drillDirection, rb::IEventReport* eventReport,
    zel::datapoint::IDatapointServer* datapointServer, zel::events::IEventService* eventService,
    zel::time::ITimerService* timerService, zel::mail::IMailService* mailService,
    ruDedu::tools::IDebugLogger* debugLogger, std::int32_t statusBarPosition, ProcessIdent firstTarget,
    ProcessIdent secondTarget, std::int32_t symbolId, bool sendToSecondTarget,
    const SystemConfiguration* systemConfiguration)
{
    zel::assert::assertNotNull(pConf, "AutoShutDownManager::pConf", kAutoShutDownManagerSource, 50);
    zel::assert::assertNotNull(datapointServer, "AutoShutDownManager::datapointServer", __FILE__, __LINE__);
    m_pStatusSymbol = std::make_unique<rb::autoShutDown::AutoShutDownStatusSymbol>(
        statusBarPosition, firstTarget, secondTarget, symbolId, mailService, sendToSecondTarget, systemConfiguration);
    m_pFsm = std::make_unique<rb::autoShutDown::AutoShutDownFsm>();
    const bool stopLubeMotor = pConf->hasLubeMotor() || pConf->hasLubePump();
    const bool stopBailing = pConf->hasBailingPump();
    const bool stopThrustMotor = pConf->getThrustMotorLayout() == 0;

    zel::datapoint::IDatapointServer& server = *datapointServer;
    rb::autoShutDown::AutoShutDownItems items;
    items.showInfoMessages = &server.getBoolDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES));
    items.leaveBailingValveOn = &server.getBoolDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_LEAVE_BAILING_VALVE_ON));
    items.feedAtBackOff = &server.getLongDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_FEED_AT_BACK_OFF));
    items.backOffDistance = &server.getFloatDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE));
    items.turnOffPumpsWaitTime = &server.getLongDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_TURN_OFF_PUMPS_WAIT_TIME));
    items.afterFlushTime = &server.getLongDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_AFTER_FLUSH_TIME));
    items.excavateRockTime = &server.getLongDatapoint(shutDownItem(DBI_AUTO_SHUTDOWN_EXCAVATE_ROCK_TIME));
    items.reamingOn = &server.getLongDatapoint(shutDownItem(DBI_DRI_REAMING_ON));
    items.drillingActive = &server.getBoolDatapoint(shutDownItem(DBI_DRILLING_ACTIVE));
    items.emergencyStopActivated = &server.getBoolDatapoint(shutDownItem(DBI_EMERGENCY_STOP_ACTIVATED));
    items.autoDrillingEnabled = &server.getBoolDatapoint(shutDownItem(DBI_AUTO_DRILLING_ENABLED));
    items.autoShutDownActive = &server.getBoolDatapoint(shutDownItem(DBI_AUTOSHUTDOWN_ACTIVE));

    const rb::autoShutDown::AutoShutDownServices services{eventService,      timerService,   crossheadPos,
                                                          eventReport,       drillDirection, motorResources,
                                                          drillDataSupplier, drillCommandBroker, debugLogger,
                                                          stopThrustMotor,   stopLubeMotor,  stopBailing};
    m_pAutoShutDownData = std::make_unique<rb::autoShutDown::AutoShutDownData>(
        m_pFsm.get(), m_pStatusSymbol.get(), items, services, EV_AUTO_SHUTDOWN_INACTIVATED);
    m_pFsm->build(m_pAutoShutDownData.get());
}

AutoShutDownManager::~AutoShutDownManager() = default;

void AutoShutDownManager::execute()
{
    m_pAutoShutDownData->execute();
}
