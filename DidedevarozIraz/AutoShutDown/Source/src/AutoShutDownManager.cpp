/*
 * Assembles the automatic shutdown from its inputs and passes the cyclic call on to it. The
 * constructor reads from the configuration which motors and pumps are to be stopped, collects the
 * datapoints and services, and creates the status symbol, the state machine and the data object in
 * that order. Only then can the machine build its states, because they all work on the data
 * object. After that, execute hands each cycle to the data object.
 */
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

AutoShutDownManager::AutoShutDownManager(const Inputs& w)
{
    // These two are checked here because the constructor itself dereferences them. The mail
    // service is checked by the status symbol, and the other required services by the data object.
    zel::assert::assertNotNull(w.pConf, "AutoShutDownManager::pConf", kAutoShutDownManagerSource, 50);
    zel::assert::assertNotNull(w.datapointServer, "AutoShutDownManager::datapointServer", __FILE__, __LINE__);
    m_pStatusSymbol = std::make_unique<rb::autoShutDown::AutoShutDownStatusSymbol>(
        w.statusBarPosition, w.firstTarget, w.secondTarget, w.symbolId, w.mailService, w.sendToSecondTarget,
        w.systemConfiguration);
    m_pFsm = std::make_unique<rb::autoShutDown::AutoShutDownFsm>();
    // The three flags are worked out once, so a later change of the configuration does not reach
    // them. Either a lube motor or a lube pump is enough for stopLubeMotor, and stopThrustMotor is
    // true for layout 0 alone.
    const bool stopLubeMotor = w.pConf->hasLubeMotor() || w.pConf->hasLubePump();
    const bool stopBailing = w.pConf->hasBailingPump();
    const bool stopThrustMotor = w.pConf->getThrustMotorLayout() == 0;

    zel::datapoint::IDatapointServer& server = *w.datapointServer;
    // The items hold addresses of datapoints that belong to the server, so the server must outlive
    // the data object.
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
    items.autoShutDownActive = &server.getBoolDatapoint(shutDownItem(DBI_AUTOSHUTDOWN_ACTIVE));

    // The empty braces set every field to null or false first, so a field that is forgotten below
    // has a defined value.
    rb::autoShutDown::AutoShutDownServices services{};
    services.eventService = w.eventService;
    services.timerService = w.timerService;
    services.crossheadPos = w.crossheadPos;
    services.eventReport = w.eventReport;
    services.drillDirection = w.drillDirection;
    services.motorResources = w.motorResources;
    services.drillDataSupplier = w.drillDataSupplier;
    services.drillCommandBroker = w.drillCommandBroker;
    services.debugLogger = w.debugLogger;
    services.stopThrustMotor = stopThrustMotor;
    services.stopLubeMotor = stopLubeMotor;
    services.stopBailing = stopBailing;
    m_pAutoShutDownData = std::make_unique<rb::autoShutDown::AutoShutDownData>(
        m_pFsm.get(), m_pStatusSymbol.get(), items, services, EV_AUTO_SHUTDOWN_INACTIVATED);
    m_pFsm->build(m_pAutoShutDownData.get());
}

AutoShutDownManager::~AutoShutDownManager() = default;

// This may run on a different thread from the one that delivers events; the reception test drives
// both at the same time.
void AutoShutDownManager::execute()
{
    m_pAutoShutDownData->execute();
}
