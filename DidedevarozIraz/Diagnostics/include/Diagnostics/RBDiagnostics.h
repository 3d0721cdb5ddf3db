// rb::diagnostics::RBDiagnostics: the diagnostics facade, the one
// IDiagnostics of the rig. Each check runs its conditions in a fixed order
// and stops at the first that fails, reporting exactly one reason event
// (sender process -3) and asking nothing further; when all hold it answers
// its final query. A lube veto (lube motor configured, lube diagnostics
// present and not ready to run) refuses the running checks at once, the
// lube diagnostics having reported the reason. A failed bailing condition
// in the drill-continue check also publishes
// rb::EvBailingPressureSupervisionError. update runs the held diagnostics,
// but only once 7000 ms have passed since construction.
//
// Gear rule (for reaming and for joints): a gear of 0 or less is a failed
// check and allowed; without gear restriction every gear is allowed;
// without higher gears only gear 1; with gearbox code 32, 64 or 512 gears
// 1 and 2; any other code is a failed check and allowed. The gearbox code
// is the configuration's drive variant.
//
// Every pointer is borrowed; the thrust, lube, pipe loader and bailing
// objects and the bailing-bypass datapoint may be null.
#ifndef DIAGNOSTICS_RBDIAGNOSTICS_H
#define DIAGNOSTICS_RBDIAGNOSTICS_H

#include <cstdint>

#include "Diagnostics/IDiagnostics.h"
#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "Diagnostics/Machine/IBailingAutomationHandler.h"
#include "Diagnostics/Machine/IDriveMotorDiagnostics.h"
#include "Diagnostics/Machine/IExternalConditions.h"
#include "Diagnostics/Machine/IGearControl.h"
#include "Diagnostics/Machine/IPipeLoaderDiagnostics.h"
#include "Diagnostics/Machine/IRotationDirection.h"
#include "Diagnostics/Machine/IThrustMotorDiagnostics.h"
#include "Diagnostics/Machine/IWrench.h"
#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/LeverStatus.h"
#include "QuorSystem/IEventReport.h"
#include "RBInterface/IConfiguration.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics {

class RBDiagnostics : public IDiagnostics, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kStartUpMs = 7000;

    // What the facade asks, in the order of construction; the thrust, lube,
    // pipe loader and bailing objects and the bailing bypass may stay null.
    struct Inputs {
        IConfiguration* conf = nullptr;
        IExternalConditions* externalConditions = nullptr;
        IEventReport* eventReport = nullptr;
        zel::events::IEventService* eventService = nullptr;
        IThrustMotorDiagnostics* thrust = nullptr;
        ILubeMotorDiagnostics* lube = nullptr;
        IDriveMotorDiagnostics* drive = nullptr;
        IPipeLoaderDiagnostics* pipeLoader = nullptr;
        IBailingAutomationHandler* bailing = nullptr;
        ruDedu::ILeverStatus* leverStatus = nullptr;
        IRotationDirection* rotationDirection = nullptr;
        IWrench* wrench = nullptr;
        IWrenchOverrides* wrenchOverrides = nullptr;
        IGearControl* gear = nullptr;
        zel::datapoint::LongDatapoint* drillMode = nullptr;
        zel::datapoint::LongDatapoint* bailingBypass = nullptr;
        // The start-up watch's ticks; null for the system's.
        ZelStopWatch::TickSource ticks = nullptr;
    };

    explicit RBDiagnostics(const Inputs& inputs);
    RBDiagnostics(const RBDiagnostics&) = delete;
    RBDiagnostics& operator=(const RBDiagnostics&) = delete;

    bool checkLeversAndDriveStart() override;
    bool driveHasNoError() override { return m_pDriveMotorDiagnostics->hasNoError(); }
    bool driveHasError() override { return m_pDriveMotorDiagnostics->hasError(); }
    bool driveIsMotorErrorClear() override { return m_pDriveMotorDiagnostics->isMotorErrorClear(); }
    bool driveIsReady() override { return m_pDriveMotorDiagnostics->isReady(); }
    bool driveIsAvailable() override { return m_pDriveMotorDiagnostics->isAvailable(); }
    std::int32_t checkCollisionAndThrust() override { return m_pExternalConditions->checkCollisionAndThrust(); }
    bool isThrustReady() override { return m_pExternalConditions->isThrustReady(); }
    bool isThrustMotorRunning() override;
    bool isSecondaryConditionMet() override { return m_pExternalConditions->isSecondaryConditionMet(); }
    bool isTertiaryConditionMet() override { return m_pExternalConditions->isTertiaryConditionMet(); }
    bool thrustHasWarning() override;
    bool thrustHasError() override;
    bool checkLeversAndThrustStart() override;
    bool lubeHasWarning() override;
    bool lubeHasError() override;
    bool lubeCheckTemperature() override;
    bool update() override;
    bool checkWrenchesAndThrust() override;
    bool checkRotation1() override { return checkRotation(); }
    bool checkRotationOnce1() override { return checkRotationOnce(); }
    bool checkRotation2() override { return checkRotation(); }
    bool checkRotationOnce2() override { return checkRotationOnce(); }
    bool checkDrillStart() override;
    bool driveCheckRunningWithCondition() override { return m_pDriveMotorDiagnostics->checkRunningWithCondition(); }
    bool checkWrenchesAndGear() override;
    bool checkDrillContinue() override;
    bool checkMakeBreak1() override { return checkMakeBreak(); }
    bool checkGearAndRunningOnce1() override { return checkGearAndRunningOnce(); }
    bool checkMakeBreak2() override { return checkMakeBreak(); }
    bool checkGearAndRunningOnce2() override { return checkGearAndRunningOnce(); }
    bool checkMakeBreak3() override { return checkMakeBreak(); }
    bool checkGearAndRunningOnce3() override { return checkGearAndRunningOnce(); }
    void setFlag(bool flag) override { m_flag = flag; }
    bool getFlag() override { return m_flag; }
    bool driveIsFirstInputClear() override { return m_pDriveMotorDiagnostics->isFirstInputClear(); }
    bool driveIsSecondInputClear() override { return m_pDriveMotorDiagnostics->isSecondInputClear(); }
    bool isDriveMotorStartOk(bool delayRunning) override { return m_pDriveMotorDiagnostics->checkStart(delayRunning); }
    bool hasDriveMotorWarning() override { return m_pDriveMotorDiagnostics->hasWarning(); }
    bool getHydDriveContactor() override { return m_pDriveMotorDiagnostics->getContactor(); }
    bool isHydDriveWorking() override { return m_pDriveMotorDiagnostics->superviseHydDrive(); }
    bool driveIsRunning() override { return m_pDriveMotorDiagnostics->checkRunning(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool checkRotation();
    bool checkRotationOnce();
    bool checkMakeBreak();
    bool checkGearAndRunningOnce();

    // The conditions: each reports its event when it fails.
    bool lubeVeto();
    bool leversNeutral();
    bool directionConsistent();
    bool gearOrNeutral();
    bool gearEngaged();
    bool worktableWrenchRetracted();
    bool driveheadWrenchRetracted();
    bool worktableWrenchEngaged();
    bool driveheadWrenchAtAnEnd();
    bool reamingGearAllowed();
    bool jointGearAllowed();
    bool bailingOk();
    bool isGearAllowed();
    bool fail(std::int32_t eventId);
    bool hasWorktableWrench() const;
    bool hasDriveheadWrench() const;

    IConfiguration* m_pConf;
    IExternalConditions* m_pExternalConditions;
    IEventReport* m_pEventReport;
    zel::events::IEventService* m_pEventService;
    IThrustMotorDiagnostics* m_pThrustMotorDiagnostics;
    ILubeMotorDiagnostics* m_pLubeMotorDiagnostics;
    IDriveMotorDiagnostics* m_pDriveMotorDiagnostics;
    IPipeLoaderDiagnostics* m_pPipeLoaderDiagnostics;
    IBailingAutomationHandler* m_pBailingAutomationHandler;
    ruDedu::ILeverStatus* m_pLeverStatus;
    IRotationDirection* m_pRotationDirection;
    IWrench* m_pWrench;
    IWrenchOverrides* m_pWrenchOverrides;
    IGearControl* m_pGear;
    zel::datapoint::LongDatapoint* m_dpDrillMode;
    zel::datapoint::LongDatapoint* m_dpBailingBypass;
    bool m_flag;
    std::int32_t m_drillMode;
    std::int32_t m_bailingBypass;
    ZelStopWatch m_startUpStopWatch;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::diagnostics

#endif
