/*
 * Turns the shared command flags into valve outputs for the worktable wrench and the drivehead
 * wrench, once per update(). The command methods only set flags, so nothing moves before the next
 * update(). There the drill direction picks the upper or lower wrench, each half passes the open
 * permission in updateHalf(), and the drivehead wrench gets its own request. The answers of all
 * three decide whether the auxiliary valve is requested or released.
 */
#include "Wrenches/WrenchControl.h"

#include "Base/eventreport/EventReporting.h"
#include "DrillControl/OwnUnitItems.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::wrenches {

namespace {

constexpr int kFrontLockUser = 0;
constexpr int kRearLockUser = 1;

// Both halves of the worktable wrench are always asked alike.
void requestWrenchJaws(WrenchCommandFlags& flags, bool open, bool close)
{
    flags.openFront = flags.openRear = open;
    flags.closeFront = flags.closeRear = close;
}

} // namespace

WrenchControl::WrenchControl(zel::events::IEventService* eventService, IMovingMechanicsCommonDataSupplier* commonData,
                             rb::IEventReport* eventReport, zel::datapoint::IDatapointServer* datapointServer,
                             ::IAuxValve* auxValve, const ICrossheadPos* crossheadPos, WrenchCommandFlags* flags,
                             bool withSeal)
    : m_pEventService(eventService),
      m_pEventReport(eventReport),
      m_pDatapointServer(datapointServer),
      m_pFlags(flags),
      m_pAuxValve(auxValve),
      m_pCrossheadPos(crossheadPos)
{
    zel::assert::assertNotNull(m_pEventReport, "WrenchControl::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDatapointServer, "WrenchControl::m_pDatapointServer", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "WrenchControl::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pFlags, "WrenchControl::m_pFlags", __FILE__, __LINE__);
    rb::drillControl::OwnUnitItems items(*m_pDatapointServer);

    m_pOpenInterlockedPoint = &items.boolPoint(DBI_WRENCH_OPEN_INTERLOCKED);
    zel::datapoint::BoolDatapoint* const drillDirectionPoint = &items.boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS);
    zel::datapoint::BoolDatapoint* const chute60mmUpPoint = &items.boolPoint(DBI_INP_V_MUCK_SHUTE_60_MM_UP);
    m_pInterlockDisabledPoint = &items.boolPoint(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP);
    m_watch.copy(*chute60mmUpPoint, m_chute60mmUp);
    // copy() just keeps a member in step with its datapoint, while follow() runs a function, here
    // to report the state as well. The first report is already made during construction, which is
    // why the event report is checked further up.
    m_watch.follow(*m_pInterlockDisabledPoint, [this] {
        m_interlockDisabled = m_pInterlockDisabledPoint->get();
        m_pEventReport->reportState(kEvUpperWrenchMuckChuteDisableInterlock, m_interlockDisabled,
                                    zel::eventreport::EventReporting::reportingIdent());
    });
    m_watch.follow(*m_pOpenInterlockedPoint, [this] {
        m_openInterlocked = m_pOpenInterlockedPoint->get();
        // The interlock coming on arms the muck chute report, and isOpenAllowed() disarms it after
        // use. The interlock going off changes nothing here.
        if (m_openInterlocked) {
            m_interlockReportArmed = true;
        }
    });
    m_watch.copy(*drillDirectionPoint, m_drillDirectionUpwards);

    // The lock has to exist before the two upper parts, because both are built with its raw
    // pointer.
    m_pLock = std::make_unique<WrenchLock>(&items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_LOCK),
                                           &items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK),
                                           &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED),
                                           &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED), commonData);
    m_pLowerFront =
        std::make_unique<WrenchPart>(&items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE),
                                     &items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN),
                                     &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_LOWER_FRONT_CLOSED),
                                     &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_LOWER_FRONT_OPENED), commonData);
    m_pLowerRear =
        std::make_unique<WrenchPart>(&items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_REAR_CLOSE),
                                     &items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_REAR_OPEN),
                                     &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_LOWER_REAR_CLOSED),
                                     &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_LOWER_REAR_OPENED), commonData);
    zel::datapoint::BoolDatapoint* const ignoreOpenSensor =
        &items.boolPoint(DBI_IGNORE_WRENCH_OPEN_SENSOR_WHEN_OPENING);
    zel::datapoint::BoolDatapoint* const requireLocked =
        &items.boolPoint(DBI_REQUIRE_UPPER_WRENCH_LOCKED_TO_CONSIDER_IT_CLOSED);
    // Fetched ahead because each upper half needs both: its own closed input and, with the roles
    // swapped, that of the other half, without which it would not know when to lock.
    zel::datapoint::BoolDatapoint* const frontClosed = &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_CLOSED);
    zel::datapoint::BoolDatapoint* const rearClosed = &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_CLOSED);
    m_pUpperFront = std::make_unique<LockableWrenchPart>(
        LockableWrenchPart::Points{&items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE),
                                   &items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN), frontClosed,
                                   &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_OPENED), rearClosed,
                                   ignoreOpenSensor, requireLocked},
        m_pLock.get(), kFrontLockUser, commonData);
    m_pUpperRear = std::make_unique<LockableWrenchPart>(
        LockableWrenchPart::Points{&items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_CLOSE),
                                   &items.boolPoint(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN), rearClosed,
                                   &items.boolPoint(DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_OPENED), frontClosed,
                                   ignoreOpenSensor, requireLocked},
        m_pLock.get(), kRearLockUser, commonData);

    DriveheadWrenchPoints points;
    points.current = &items.longPoint(DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT);
    points.normalCurrent = &items.longPoint(DBI_DRIVEHEAD_NORMAL_ENGAGE_RETRACT_CURRENT);
    points.position = &items.floatPoint(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION);
    points.fullyRetractedPos = &items.floatPoint(DBI_DRIVEHEAD_WRENCH_FULLY_RETRACTED_POS);
    points.engagedPos = &items.floatPoint(DBI_DRIVEHEAD_WRENCH_ENGAGED_POS);
    points.sensorsIgnored = &items.boolPoint(DBI_DRIVHEAD_WRENCH_MANUAL_CONTROL_SENSORS_IGNORED);
    points.guiStatus = &items.longPoint(DBI_DRIVEHEAD_WRENCH_GUI_STATUS);
    // Just the wrench with the seal gets these points, the event service and the crosshead
    // position.
    if (withSeal) {
        points.sealedCurrent = &items.longPoint(DBI_DRIVEHEAD_SEALED_POSITION_ENGAGE_RETRACT_CURRENT);
        points.retractedSealedPos = &items.floatPoint(DBI_DRIVEHEAD_WRENCH_RETRACTED_SEALED_POS);
        points.tolerancePos = &items.floatPoint(DBI_DRIVEHEAD_WRENCH_FAULT_TOLERANCE_RS_POS);
        points.drillDirectionUpwards = drillDirectionPoint;
        points.lockedDrillingOn = &items.boolPoint(DBI_DRI_LOCKED_DRILLING_ON);
        points.sectorMin = &items.longPoint(DBI_MIN_CROSSHEAD_POS_DRIVEHEAD_WRENCH_SEALED_SECTOR);
        points.sectorMax = &items.longPoint(DBI_MAX_CROSSHEAD_POS_DRIVEHEAD_WRENCH_SEALED_SECTOR);
        m_pDriveheadWrench =
            std::make_unique<DriveheadWrenchWithSeal>(points, m_pEventService, commonData, m_pCrossheadPos);
    } else {
        m_pDriveheadWrench = std::make_unique<DriveheadWrenchWithoutSeal>(points, commonData);
    }
}

WrenchControl::~WrenchControl() = default;

// Chosen anew at each call, so a change of the drill direction takes effect in the next update().
// The wrench that was in use before then gets no further command, not even a stop, and keeps its
// outputs.
IWrenchPart& WrenchControl::front()
{
    // The cast gives both branches one type; the two part classes differ, and the conditional
    // operator needs a common one.
    return m_drillDirectionUpwards ? static_cast<IWrenchPart&>(*m_pUpperFront) : *m_pLowerFront;
}

IWrenchPart& WrenchControl::rear()
{
    return m_drillDirectionUpwards ? static_cast<IWrenchPart&>(*m_pUpperRear) : *m_pLowerRear;
}

bool WrenchControl::isMuckChuteConditionMet() const
{
    // The muck chute matters to the upper wrench alone, so drilling downwards meets the condition
    // whatever the chute's position.
    return !m_drillDirectionUpwards || m_chute60mmUp || m_interlockDisabled;
}

// Not const, because a refusal can make a report. Example: drilling upwards with the chute not up,
// the interlock off, the report armed and opening requested, the call for the front half reports
// and disarms. The call for the rear half and those of later cycles then just answer false, until
// the open interlock has come on again.
bool WrenchControl::isOpenAllowed()
{
    if (isMuckChuteConditionMet()) {
        return !m_openInterlocked;
    }
    // Reported only when the muck chute alone stands in the way: while the open interlock is on,
    // the opening would be refused anyway and the report stays armed for later.
    if (m_interlockReportArmed && (m_openFrontCopy || m_openRearCopy) && !m_openInterlocked) {
        m_pEventReport->report(kEvUpperWrenchInterlockedMuckChute, zel::eventreport::EventReporting::reportingIdent());
        m_interlockReportArmed = false;
    }
    return false;
}

// Opening wins when both requests are set. The latch belongs to one half and is kept by the caller
// between cycles; the result says whether the half is being driven.
bool WrenchControl::updateHalf(bool openRequest, bool closeRequest, IWrenchPart& part, bool& latch)
{
    if (openRequest) {
        if (isOpenAllowed()) {
            // The latch records the permission and not the motion, so it is set even if open()
            // answers false, for example at the end position.
            latch = true;
            return part.open();
        }
        // A started opening goes on while its request stays, whatever
        // permission it has lost since (the interlock key, the muck chute).
        if (latch) {
            return part.open();
        }
    } else if (closeRequest && !isOpenAllowed()) {
        // Closing is reached only while opening is not permitted. With the open interlock off and
        // the chute condition met, a close request ends in the stop below.
        latch = false;
        return part.close();
    }
    part.stop();
    latch = false;
    return false;
}

void WrenchControl::update()
{
    // The copy is taken before the half is handled because isOpenAllowed() reads it to tell a real
    // open request from a mere query. During the front call the rear copy is still that of the
    // last cycle.
    m_openFrontCopy = m_pFlags->openFront;
    bool active = updateHalf(m_pFlags->openFront, m_pFlags->closeFront, front(), m_frontLatch);
    m_openRearCopy = m_pFlags->openRear;
    // The call stands left of the || so that it is made even when active is already true; the
    // other way round, a moving front half would keep the rear half from being handled. The
    // drivehead command below follows the same rule.
    active = updateHalf(m_pFlags->openRear, m_pFlags->closeRear, rear(), m_rearLatch) || active;
    // Engaging wins if both drivehead flags are set.
    const int request = m_pFlags->engageDriveheadWrench
                            ? IDriveheadWrench::kEngage
                            : (m_pFlags->retractDriveheadWrench ? IDriveheadWrench::kRetract
                                                                : IDriveheadWrench::kNoRequest);
    active = m_pDriveheadWrench->command(request) || active;
    // One valve user stands for the whole control, so the valve is released only when neither half
    // nor the drivehead wrench is being driven.
    if (active) {
        m_pAuxValve->request(kAuxValveUser);
    } else {
        m_pAuxValve->release(kAuxValveUser);
    }
}

// Looks at the upper wrench whatever the drill direction, unlike isClosed(), which follows the
// wrench in use. The muck chute interlock relies on this.
bool WrenchControl::isUpperWrenchClosed()
{
    return m_pUpperFront->isClosed() && m_pUpperRear->isClosed();
}

bool WrenchControl::isClosed()
{
    return front().isClosed() && rear().isClosed();
}

bool WrenchControl::isOpened()
{
    return front().isOpened() && rear().isOpened();
}

void WrenchControl::engageDriveheadWrench()
{
    m_pFlags->engageDriveheadWrench = true;
    m_pFlags->retractDriveheadWrench = false;
}

void WrenchControl::stopDriveheadWrench()
{
    m_pFlags->engageDriveheadWrench = false;
    m_pFlags->retractDriveheadWrench = false;
}

void WrenchControl::releaseDriveheadWrench()
{
    // Releasing just withdraws both requests; it does not ask for a retraction.
    stopDriveheadWrench();
}

void WrenchControl::open()
{
    requestWrenchJaws(*m_pFlags, true, false);
}

void WrenchControl::close()
{
    requestWrenchJaws(*m_pFlags, false, true);
}

void WrenchControl::stop()
{
    requestWrenchJaws(*m_pFlags, false, false);
}

bool WrenchControl::unsupportedQuery()
{
    // Calling an unsupported operation is a programming error: it is reported, and the query
    // answers false so that the caller can go on.
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return false;
}

void WrenchControl::unsupportedCommandA(int)
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
}

void WrenchControl::unsupportedCommandB(int)
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
}

void WrenchControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::wrenches
