// kalder::wrenches::WrenchControl: the worktable wrenches and the drivehead
// wrench. Every cycle update turns the requests of the WrenchCommandFlags
// (the operator keys and the IWrench operations) into commands for the
// worktable wrench in use (the upper one while DBI_KM_DRILL_DIRECTION_UPWARDS
// is set, else the lower one) and the drivehead wrench, and holds
// auxiliary-valve user 0 in exactly the cycles in which an actuator was
// driven.
//
// Opening is permitted while the operator's interlock
// (DBI_WRENCH_OPEN_INTERLOCKED) is clear and, for the upper wrench, the muck
// chute is 60 mm up or that condition is disabled
// (DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP, reported as
// EV_UPPER_WRENCH_MUCH_CHUTE_60MM_DISABLE_INTERLOCK). An upper open request
// refused for the muck chute is reported once
// (EV_UPPER_WRENCH_INTERLOCKED_MUCH_CHUTE_60MM) until the interlock is set
// again. A close request closes only while opening is not permitted.
//
// An opening started with permission goes on while the request lasts when
// the operator's interlock comes back, so the interlock key need not be
// held; it stops at once when the muck chute condition of the upper wrench
// is lost.
//
// Everything runs on the drill context's thread.
#ifndef WRENCHES_WRENCHCONTROL_H
#define WRENCHES_WRENCHCONTROL_H

#include <cstdint>
#include <memory>

#include "Gearbox/IAuxValve.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "QuorSystem/IEventReport.h"
#include "Wrenches/DriveheadWrench.h"
#include "Wrenches/IWrench.h"
#include "Wrenches/LockableWrenchPart.h"
#include "Wrenches/WrenchCommandFlags.h"
#include "Wrenches/WrenchLock.h"
#include "Wrenches/WrenchPart.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::wrenches {

// EV_UPPER_WRENCH_MUCH_CHUTE_60MM_DISABLE_INTERLOCK
inline constexpr std::int32_t kEvUpperWrenchMuckChuteDisableInterlock = 20013;
// EV_UPPER_WRENCH_INTERLOCKED_MUCH_CHUTE_60MM
inline constexpr std::int32_t kEvUpperWrenchInterlockedMuckChute = 20014;

class WrenchControl : public IWrench, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kAuxValveUser = 0;

    // Nothing is owned but the parts it builds. withSeal builds the
    // drivehead wrench with its seal; this machine has none.
    WrenchControl(zel::events::IEventService* eventService, IMovingMechanicsCommonDataSupplier* commonData,
                  rb::IEventReport* eventReport, zel::datapoint::IDatapointServer* datapointServer,
                  ::IAuxValve* auxValve, const ICrossheadPos* crossheadPos, WrenchCommandFlags* flags,
                  bool withSeal);
    ~WrenchControl() override;
    WrenchControl(const WrenchControl&) = delete;
    WrenchControl& operator=(const WrenchControl&) = delete;

    // Once per cycle.
    void update();
    // Both upper parts closed, whichever wrench is in use.
    bool isUpperWrenchClosed();

    bool isClosed() override;
    bool isDriveheadWrenchEngaged() override { return m_pDriveheadWrench->isEngaged(); }
    void allowOpen(bool allow) override { m_openInterlocked = !allow; }
    void engageDriveheadWrench() override;
    void stopDriveheadWrench() override;
    void releaseDriveheadWrench() override;
    bool isDriveheadWrenchRetracted() override { return m_pDriveheadWrench->isRetracted(); }
    bool isOpenedAndDriveheadWrenchRetracted() override { return isOpened() && isDriveheadWrenchRetracted(); }
    void open() override;
    void close() override;
    void stop() override;
    bool isOpened() override;
    bool unsupportedQuery() override;
    void unsupportedCommandA(int value) override;
    void unsupportedCommandB(int value) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool isOpenAllowed();
    bool isMuckChuteConditionMet() const;
    // One half (front or rear) of the worktable wrench in use.
    bool updateHalf(bool openRequest, bool closeRequest, IWrenchPart& part, bool& latch);
    IWrenchPart& front();
    IWrenchPart& rear();

    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::IDatapointServer* m_pDatapointServer;
    WrenchCommandFlags* m_pFlags;
    std::unique_ptr<WrenchLock> m_pLock;
    std::unique_ptr<WrenchPart> m_pLowerFront;
    std::unique_ptr<WrenchPart> m_pLowerRear;
    std::unique_ptr<LockableWrenchPart> m_pUpperFront;
    std::unique_ptr<LockableWrenchPart> m_pUpperRear;
    std::unique_ptr<IDriveheadWrench> m_pDriveheadWrench;
    ::IAuxValve* m_pAuxValve;
    const ICrossheadPos* m_pCrossheadPos;
    zel::datapoint::BoolDatapoint* m_pOpenInterlockedPoint;
    zel::datapoint::BoolDatapoint* m_pInterlockDisabledPoint;
    bool m_openInterlocked = true;
    bool m_drillDirectionUpwards = false;
    bool m_chute60mmUp = false;
    bool m_interlockDisabled = false;
    bool m_interlockReportArmed = true;
    bool m_openFrontCopy = false;
    bool m_openRearCopy = false;
    bool m_frontLatch = false;
    bool m_rearLatch = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::wrenches

#endif
