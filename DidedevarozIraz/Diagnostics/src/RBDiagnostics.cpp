/*
 * Decides whether the rig may start or go on with rotation, drilling and joint work. Each public
 * check is a chain of small conditions that stops at the first failure, so the order decides which
 * cause is reported. Many conditions end in fail(), which reports an event and yields false.
 * Overrides, bypasses and equipment that is not fitted let a condition pass. update() drives the
 * periodic evaluation of the motors once the start-up time is over.
 */
#include "Diagnostics/RBDiagnostics.h"

#include "Diagnostics/DiagnosticsSender.h"
#include "FollowedCopy.h"
#include "QuorSystem/AutoEvents.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::diagnostics {

namespace {

// The levers-not-neutral event of the base event catalog.
constexpr std::int32_t kEvLeversNotNeutral = -99998;

} // namespace

RBDiagnostics::RBDiagnostics(const Inputs& inputs)
    : m_pConf(inputs.conf),
      m_pExternalConditions(inputs.externalConditions),
      m_pEventReport(inputs.eventReport),
      m_pEventService(inputs.eventService),
      m_pThrustMotorDiagnostics(inputs.thrust),
      m_pLubeMotorDiagnostics(inputs.lube),
      m_pDriveMotorDiagnostics(inputs.drive),
      m_pPipeLoaderDiagnostics(inputs.pipeLoader),
      m_pBailingAutomationHandler(inputs.bailing),
      m_pLeverStatus(inputs.leverStatus),
      m_pRotationDirection(inputs.rotationDirection),
      m_pWrench(inputs.wrench),
      m_pWrenchOverrides(inputs.wrenchOverrides),
      m_pGear(inputs.gear),
      m_dpDrillMode(inputs.drillMode),
      m_dpBailingBypass(inputs.bailingBypass),
      m_flag(false),
      m_drillMode(0),
      m_bailingBypass(0),
      m_startUpStopWatch(inputs.ticks),
      m_followed(this)
{
    // Thrust, lube, pipe loader and bailing handler are not checked here because they may be null;
    // the methods using them test for that.
    zel::assert::assertNotNull(m_pConf, "RBDiagnostics::m_pConf", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pExternalConditions, "RBDiagnostics::m_pExternalConditions", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "RBDiagnostics::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "RBDiagnostics::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDriveMotorDiagnostics, "RBDiagnostics::m_pDriveMotorDiagnostics", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pLeverStatus, "RBDiagnostics::m_pLeverStatus", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pRotationDirection, "RBDiagnostics::m_pRotationDirection", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWrench, "RBDiagnostics::m_pWrench", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWrenchOverrides, "RBDiagnostics::m_pWrenchOverrides", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pGear, "RBDiagnostics::m_pGear", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpDrillMode, "RBDiagnostics::m_dpDrillMode", __FILE__, __LINE__);
    // From here on m_drillMode and m_bailingBypass mirror their datapoints through
    // onDatapointChanged().
    copyFromNow(m_followed, m_dpDrillMode, m_drillMode);
    copyFromNow(m_followed, m_dpBailingBypass, m_bailingBypass);
    m_startUpStopWatch.startWithTimeout(kStartUpMs, true);
}

void RBDiagnostics::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

// Returns false in every case, so that a condition can be written as "ok or fail(event)" and
// reports only when it is not met.
bool RBDiagnostics::fail(std::int32_t eventId)
{
    m_pEventReport->report(eventId, diagnosticsSender());
    return false;
}

// Arrangement 1 has this wrench, 2 the drivehead wrench and 3 both. With other values neither
// counts as fitted, and the wrench conditions pass.
bool RBDiagnostics::hasWorktableWrench() const
{
    const long arrangement = m_pConf->getWrenchArrangement();
    return arrangement == 1 || arrangement == 3;
}

bool RBDiagnostics::hasDriveheadWrench() const
{
    const long arrangement = m_pConf->getWrenchArrangement();
    return arrangement == 2 || arrangement == 3;
}

// Blocks only if a lube motor is configured, its diagnostics are present and it is not ready. It
// sends no event of its own.
bool RBDiagnostics::lubeVeto()
{
    return m_pConf->hasLubeMotor() && m_pLubeMotorDiagnostics != nullptr && !m_pLubeMotorDiagnostics->isReadyToRun();
}

bool RBDiagnostics::leversNeutral()
{
    return m_pLeverStatus->isCentered() || fail(kEvLeversNotNeutral);
}

bool RBDiagnostics::directionConsistent()
{
    // Without supervision the direction is not even queried.
    return !m_pConf->isRotationDirectionSupervised() || m_pRotationDirection->isDirectionConsistent() ||
           fail(EV_ROTA_DIR_DIFFERS);
}

bool RBDiagnostics::gearOrNeutral()
{
    return m_pGear->isGearEngaged() || m_pGear->isNeutralSelected() || fail(EV_NO_GEAR_ERROR);
}

bool RBDiagnostics::gearEngaged()
{
    return m_pGear->isGearEngaged() || fail(EV_NO_GEAR_ERROR);
}

bool RBDiagnostics::worktableWrenchRetracted()
{
    // The override is asked before the wrench, so an active one passes whatever the wrench sensors
    // say.
    return !hasWorktableWrench() || m_pWrenchOverrides->isOverrideActive() ||
           m_pWrench->isWorktableWrenchRetracted() || fail(EV_WORKTABLE_WRENCH_NOT_RETRACTED);
}

bool RBDiagnostics::driveheadWrenchRetracted()
{
    return !hasDriveheadWrench() || m_pWrenchOverrides->isOverrideActive() ||
           m_pWrench->isDriveheadWrenchRetracted() || fail(EV_DRIVEHEAD_WRENCH_NOT_RETRACTED);
}

bool RBDiagnostics::worktableWrenchEngaged()
{
    // Joint work has an override of its own. Engaged must be true and retracted false, so sensors
    // that signal both positions at once do not pass.
    return !hasWorktableWrench() || m_pWrenchOverrides->isJointOverrideActive() ||
           (m_pWrench->isWorktableWrenchEngaged() && !m_pWrench->isWorktableWrenchRetracted()) ||
           fail(EV_WORKTABLE_WRENCH_NOT_ENGAGED);
}

bool RBDiagnostics::driveheadWrenchAtAnEnd()
{
    // Either end position will do; a wrench in between fails and is reported as not retracted.
    return !hasDriveheadWrench() || m_pWrenchOverrides->isJointOverrideActive() ||
           m_pWrench->isDriveheadWrenchEngaged() || m_pWrench->isDriveheadWrenchRetracted() ||
           fail(EV_DRIVEHEAD_WRENCH_NOT_RETRACTED);
}

// Applies the gear restriction of the configuration. Without higher gears only gear 1 passes; with
// them, variants 32, 64 and 512 allow gears 1 and 2, so gear 3 is refused. A gear of 0 or less and
// an unlisted variant are reported as failed assertions but do not block.
bool RBDiagnostics::isGearAllowed()
{
    const std::int32_t gear = m_pGear->getEngagedGear();
    if (gear <= 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, gear);
        return true;
    }
    if (!m_pConf->hasGearRestriction()) {
        return true;
    }
    if (!m_pConf->allowsHigherGears()) {
        return gear == 1;
    }
    const long code = m_pConf->getDriveVariant();
    if (code == 32 || code == 64 || code == 512) {
        return gear < 3;
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__, code);
    return true;
}

bool RBDiagnostics::reamingGearAllowed()
{
    // The restriction is looked at only in drill mode 1.
    return m_drillMode != 1 || isGearAllowed() || fail(EV_NO_REAMING_WITH_HIGH_GEAR);
}

bool RBDiagnostics::jointGearAllowed()
{
    return isGearAllowed() || fail(EV_NO_MAKE_BREAK_WITH_HIGH_GEAR);
}

bool RBDiagnostics::bailingOk()
{
    // A bypass other than 0 or a missing handler passes without a pressure check.
    return m_bailingBypass != 0 || m_pBailingAutomationHandler == nullptr ||
           m_pBailingAutomationHandler->isBailingOk() || fail(EV_BAILING_PRESSURE_LOW);
}

bool RBDiagnostics::checkLeversAndDriveStart()
{
    // The drive and the external conditions are asked only once the levers are centered.
    return leversNeutral() && m_pDriveMotorDiagnostics->checkStart(true) &&
           m_pExternalConditions->isDriveStartAllowed(true);
}

bool RBDiagnostics::isThrustMotorRunning()
{
    // A rig without thrust diagnostics counts as running, so callers are not blocked by a motor
    // that is not there.
    return m_pThrustMotorDiagnostics == nullptr || m_pThrustMotorDiagnostics->isMotorRunning();
}

bool RBDiagnostics::thrustHasWarning()
{
    return m_pThrustMotorDiagnostics != nullptr && m_pThrustMotorDiagnostics->hasWarning();
}

bool RBDiagnostics::thrustHasError()
{
    return m_pThrustMotorDiagnostics != nullptr && m_pThrustMotorDiagnostics->hasError();
}

bool RBDiagnostics::checkLeversAndThrustStart()
{
    // Without thrust diagnostics the levers are not checked either.
    if (m_pThrustMotorDiagnostics == nullptr) {
        return true;
    }
    return leversNeutral() && m_pThrustMotorDiagnostics->checkStart(true);
}

bool RBDiagnostics::lubeHasWarning()
{
    if (m_pConf->hasLubeMotor() && m_pLubeMotorDiagnostics != nullptr) {
        return m_pLubeMotorDiagnostics->hasWarning();
    }
    return true;
}

bool RBDiagnostics::lubeHasError()
{
    // A lube pump alone is enough here, whereas lubeHasWarning() asks for the lube motor.
    if ((m_pConf->hasLubeMotor() || m_pConf->hasLubePump()) && m_pLubeMotorDiagnostics != nullptr) {
        return m_pLubeMotorDiagnostics->hasError();
    }
    return true;
}

bool RBDiagnostics::lubeCheckTemperature()
{
    if ((m_pConf->hasLubeMotor() || m_pConf->hasLubePump()) && m_pLubeMotorDiagnostics != nullptr) {
        return m_pLubeMotorDiagnostics->checkTemperature();
    }
    return false;
}

bool RBDiagnostics::update()
{
    // Nothing is evaluated during the start-up time.
    if (!m_startUpStopWatch.isExpired()) {
        return false;
    }
    m_pDriveMotorDiagnostics->evaluate();
    if (m_pThrustMotorDiagnostics != nullptr) {
        m_pThrustMotorDiagnostics->evaluate();
    }
    bool result = m_pConf->hasLubeMotor();
    if (result && m_pLubeMotorDiagnostics != nullptr) {
        m_pLubeMotorDiagnostics->update();
        result = true;
    }
    if (m_pPipeLoaderDiagnostics != nullptr) {
        // If present, the pipe loader alone decides the return value. Otherwise it tells whether a
        // lube motor is configured, not what its update returned.
        return m_pPipeLoaderDiagnostics->update();
    }
    return result;
}

bool RBDiagnostics::checkWrenchesAndThrust()
{
    if (!m_pExternalConditions->checkThrustStart()) {
        return false;
    }
    // A worktable wrench that is not retracted ends the check, so the drivehead wrench is then
    // neither checked nor reported.
    if (!worktableWrenchRetracted() || !driveheadWrenchRetracted()) {
        return false;
    }
    if (m_pThrustMotorDiagnostics == nullptr) {
        return true;
    }
    // A fitted thrust motor must already be running; a failure here adds no event from this class.
    return m_pThrustMotorDiagnostics->isMotorRunning() && m_pThrustMotorDiagnostics->isReady();
}

bool RBDiagnostics::checkRotation()
{
    // Neutral is accepted as well as an engaged gear, unlike in the drilling and joint checks.
    return !lubeVeto() && directionConsistent() && m_pDriveMotorDiagnostics->checkRunning() && gearOrNeutral();
}

bool RBDiagnostics::checkRotationOnce()
{
    // Leaves out the direction comparison made by checkRotation().
    return !lubeVeto() && m_pDriveMotorDiagnostics->checkRunningOnce() && gearOrNeutral();
}

bool RBDiagnostics::checkDrillStart()
{
    // The gear must be engaged before its number is judged, since isGearAllowed() lets a gear of 0
    // or less pass with an assertion.
    return !lubeVeto() && directionConsistent() && worktableWrenchRetracted() && driveheadWrenchRetracted() &&
           gearEngaged() && reamingGearAllowed() && bailingOk() && m_pExternalConditions->isDrillingAllowed() &&
           m_pDriveMotorDiagnostics->checkRunningAndSensors();
}

bool RBDiagnostics::checkWrenchesAndGear()
{
    return !lubeVeto() && worktableWrenchRetracted() && driveheadWrenchRetracted() && gearEngaged() &&
           m_pDriveMotorDiagnostics->checkRunningAlternate();
}

bool RBDiagnostics::checkDrillContinue()
{
    // Direction and reaming gear are checked at the start of drilling and not repeated here.
    if (lubeVeto() || !worktableWrenchRetracted() || !driveheadWrenchRetracted() || !gearEngaged()) {
        return false;
    }
    if (!bailingOk()) {
        // Published in addition to the low pressure event that bailingOk() has already reported;
        // checkDrillStart() sends only the latter.
        m_pEventService->publish(EvBailingPressureSupervisionError::prototype());
        return false;
    }
    return m_pExternalConditions->isDrillingAllowed() && m_pDriveMotorDiagnostics->checkRunningAndSensorsOnce();
}

bool RBDiagnostics::checkMakeBreak()
{
    // Joint work needs the worktable wrench engaged, where drilling needs it retracted, so the two
    // checks cannot both pass with that wrench fitted and no override active.
    return !lubeVeto() && directionConsistent() && gearEngaged() && worktableWrenchEngaged() &&
           driveheadWrenchAtAnEnd() && jointGearAllowed() && m_pDriveMotorDiagnostics->checkRunning();
}

bool RBDiagnostics::checkGearAndRunningOnce()
{
    return !lubeVeto() && gearEngaged() && m_pDriveMotorDiagnostics->checkRunningOnce();
}

} // namespace rb::diagnostics
