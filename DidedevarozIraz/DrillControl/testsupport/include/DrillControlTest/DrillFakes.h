// Stand-ins for the drilling objects around the drill functions, each
// answering from plain fields the test sets: the crosshead and height
// positions, the drill direction, the drill lever's command, the drill
// input's forces and pressures, the bit-force parameters, the thrust
// cylinders, the thrust lever's steps, the penetration rate, the
// fast-traverse currents, the command broker, the drill data supplier, an
// idle drill feed control and the rotation direction.
#ifndef DRILLCONTROLTEST_DRILLFAKES_H
#define DRILLCONTROLTEST_DRILLFAKES_H

#include <vector>

#include "DrillControl/BitForceControlParam.h"
#include "DrillControl/DrillFeedControlFsm.h"
#include "DrillControl/IThrust.h"
#include "DrillControl/IRotationDirection.h"
#include "MainDrillFSM/ICompensationTable.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/IDrillDataSupplier.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "MainDrillFSM/IThrustCylinderCalculations.h"
#include "MainDrillFSM/IThrustCylinderSensors.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/HeightPos.h"
#include "ToolsTest/TraceRecorder.h"

namespace drilltest {

class FakeCrosshead : public ICrossheadPos {
public:
    explicit FakeCrosshead(double at = 0.0) : position(at) {}
    double getPosition() const override { return position; }
    bool isOk() const override { return ok; }
    bool hasSensor() const override { return sensor; }
    double position;
    bool ok = true;
    bool sensor = true;
};

class FakeHeight : public IHeightPos {
public:
    explicit FakeHeight(double at = 0.0) : height(at) {}
    bool isOk() const override { return ok; }
    double getHeight() const override { return height; }
    double height;
    bool ok = true;
};

// Downwards unless upwards or level is set; up-reaming when increasing is
// cleared. feed: 0 still, 1 advancing, 2 backing.
class FakeDirection : public rb::drillControl::IDrillDirection {
public:
    void setFeedDirection(int direction) override { feed = direction; }
    bool isFeedMoving() const override { return feed != 0; }
    bool isFeedAdvancing() const override { return feed == 1; }
    bool isFeedBacking() const override { return feed == 2; }
    bool isDrillingDownwards() const override { return !upwards && !level; }
    bool isDrillingUpwards() const override { return upwards; }
    bool isNotDownwards() const override { return upwards || level; }
    bool isNotUpwards() const override { return !upwards; }
    bool isDrillingUpwardsStrict() const override { return upwards; }
    bool isHoleLengthIncreasing() const override { return increasing; }
    bool isDrillStringGrowing() const override { return increasing; }
    int feed = 0;
    bool upwards = false;
    bool level = false;
    bool increasing = true;
};

// The drill lever: the command held until it is taken, 11 (none) when let
// go, or, with posted set, a command posted by a sequence; the lever reads
// valid and the cyclic updates are counted.
class HeldDrillInput : public rb::drillfsm::IDrillInput {
public:
    int getCommand() override { return command; }
    int takeCommand() override
    {
        const int taken = command;
        command = 11;
        return taken;
    }
    bool isIdle() override { return command == 11; }
    bool update() override
    {
        ++updates;
        return true;
    }
    bool isLeverValid() override { return true; }
    bool hasCommand() override { return command != 11; }
    bool isPosted() override { return posted && command != 11; }
    int command = 11;
    bool posted = false;
    int updates = 0;
};

// The forces and the two pressures (raw and filtered alike); setForce sets
// the total, the net and the filtered net force at once.
class FakeDrillInput : public IRBDrillInput {
public:
    double getUnfilteredTotalForce() const override { return totalForce; }
    double getUnfilteredNetForce() const override { return netForce; }
    double getAbsFilteredNetForce() const override { return filteredNetForce; }
    void enableSensorCheck(bool) override {}
    bool hasSensorError() const override { return false; }
    double getReservedValue1() const override { return 0.0; }
    double getReservedValue2() const override { return 0.0; }
    double getRawPressure1() const override { return pressure1; }
    double getRawPressure2() const override { return pressure2; }
    double getFilteredPressure1() const override { return pressure1; }
    double getFilteredPressure2() const override { return pressure2; }
    double getNetForceOffset() const override { return offset; }
    void setForce(double force) { totalForce = netForce = filteredNetForce = force; }
    double totalForce = 0.0;
    double netForce = 0.0;
    double filteredNetForce = 0.0;
    double pressure1 = 0.0;
    double pressure2 = 0.0;
    double offset = 0.0;
};

class FakeBitForceParam : public rb::drillControl::drillFeedControl::IBitForceControlParam {
public:
    bool isFeedControlOn() const override { return true; }
    double getUserMaxWob() const override { return userMaxWob; }
    bool isOptionFitted() const override { return true; }
    double getOrderedWob() const override { return orderedWob; }
    double getStartRotationControlWob() const override { return startRotationControlWob; }
    double getOnRotationControlWob() const override { return onRotationControlWob; }
    void setRotationControlSuppressed(bool on) override { suppressed = on; }
    double getBelowBand() const override { return below; }
    double getAboveBand() const override { return above; }
    double getOnTargetBand() const override { return onTarget; }
    double userMaxWob = 300.0;
    double orderedWob = 200.0;
    double startRotationControlWob = 0.0;
    double onRotationControlWob = 0.0;
    double below = 10.0;
    double above = 5.0;
    double onTarget = 2.0;
    bool suppressed = false;
};

// Feed valves that are never driven: for a part that only keeps them.
class IdleThrust : public rb::drillControl::IThrust {
public:
    bool isThrustOn() override { return false; }
    long traverse(long) override { return 0; }
    void stopTraverse() override {}
    long getTraverseCurrent() override { return 0; }
    void setFlow(long) override {}
    void setPressure(long) override {}
    void stop() override {}
    void feed(long, long, bool) override {}
};

// capArea and rodArea force units per bar on each side; the total force is
// cap less rod less the offset, the net force cap less rod.
class FakeCylinders : public rb::drillControl::IThrustCylinderCalculations {
public:
    explicit FakeCylinders(double cap = 1.0, double rod = 1.0) : capArea(cap), rodArea(rod) {}
    double calcExtraForce(double, double) override { return 0.0; }
    double calcBitForce(double cap, double rod, double, double offset) override { return cap - rod - offset; }
    double calcNetForce(double cap, double rod, double) override { return cap - rod; }
    double calcNetForceAlt(double cap, double rod, double) override { return cap - rod; }
    double calcCapForce(double pressure) override { return capArea * pressure; }
    double calcRodForce(double pressure) override { return rodArea * pressure; }
    double calcCapPressure(double force) override { return force / capArea; }
    double calcRodPressure(double force) override { return force / rodArea; }
    double capArea;
    double rodArea;
};

class FakeCylinderSensors : public rb::drillControl::IThrustCylinderSensors {
public:
    double getCapPressure() override { return cap; }
    double getRodPressure() override { return rod; }
    double getCapPressureFiltered() override { return cap; }
    double getRodPressureFiltered() override { return rod; }
    void updateFilters() override {}
    void resetFilters() override {}
    bool areSensorsOk() override { return true; }
    double cap = 0.0;
    double rod = 0.0;
};

class ZeroCompensation : public rb::drillControl::compensationTable::ICompensationTable {
public:
    double getCompensation() override { return 0.0; }
};

// The thrust lever's steps: 5 fast and 1 slow, for pressure and flow alike.
class FakeChangeSpeed : public IThrustLeverChangeSpeed {
public:
    double getFastPressureStep(bool) const override { return 5.0; }
    double getPressureStep(bool) const override { return 1.0; }
    double getFastFlowStep() const override { return 5.0; }
    double getFlowStep() const override { return 1.0; }
};

// The short- and long-term rate alike.
class FakePenetrationRate : public rb::drillControl::IPenetrationRateCalculation {
public:
    explicit FakePenetrationRate(double value = 0.0) : rate(value) {}
    void calculate() override {}
    bool isPositionValid() override { return true; }
    double getPenetrationRate() override { return rate; }
    double getPenetrationRateLongTerm() override { return rate; }
    double getMmPerRev() override { return 0.0; }
    double getMmPerRevLongTerm() override { return 0.0; }
    double rate;
};

// The traverse currents, 100 to 500 both ways unless given; forward
// (downwards) and backward (upwards) may be set apart.
class FixedFastTraverse : public rb::drillControl::IFastTraverseCurrent {
public:
    explicit FixedFastTraverse(long minimum = 100, long maximum = 500) { set(minimum, maximum); }
    long getMinCurrent(bool forward) const override { return forward ? minForward : minBackward; }
    long getMaxCurrent(bool forward) const override { return forward ? maxForward : maxBackward; }
    long getMinCurrentUpwards() const override { return minBackward; }
    long getMaxCurrentUpwards() const override { return maxBackward; }
    long getMinCurrentDownwards() const override { return minForward; }
    long getMaxCurrentDownwards() const override { return maxForward; }
    void set(long minimum, long maximum)
    {
        minForward = minBackward = minimum;
        maxForward = maxBackward = maximum;
    }
    long minForward = 0, maxForward = 0, minBackward = 0, maxBackward = 0;
};

// Answers the command it is given, never has one waiting, and keeps what is
// posted.
class FakeBroker : public IDrillCommandBroker {
public:
    explicit FakeBroker(int answer = 11) : command(answer) {}
    int peekCommand() override { return command; }
    int takeCommand() override { return command; }
    void postCommand(int posting) override { posted.push_back(posting); }
    bool hasCommand() override { return false; }
    int command;
    std::vector<int> posted;
};

struct RpmChange {
    double rpm;
    double rampTime;
    bool operator==(const RpmChange& o) const { return rpm == o.rpm && rampTime == o.rampTime; }
};

// The feed pressure and flow last set, and every setting and RPM change
// in order.
class FakeDrillDataSupplier : public IDrillDataSupplier {
public:
    double getBitForce() override { return netForce; }
    double getDrillStartRampTime() override { return startRampTime; }
    double getDrillStopRampTime() override { return stopRampTime; }
    void setFeedPressure(double percent) override { pressures.push_back(pressure = percent); }
    void setFeedFlow(double percent) override { flows.push_back(flow = percent); }
    double getFeedPressure() override { return pressure; }
    double getFeedFlow() override { return flow; }
    void changeRPM(double newRpm, double rampTime) override { rpmChanges.push_back({newRpm, rampTime}); }
    double netForce = 0.0;
    double startRampTime = 0.0;
    double stopRampTime = 0.0;
    double pressure = 0.0;
    double flow = 0.0;
    std::vector<double> pressures;
    std::vector<double> flows;
    std::vector<RpmChange> rpmChanges;
};

// A drill feed control that does nothing but answer its fields: active until
// stopped, with the given actuations. A test that records calls overrides
// those it records.
class IdleFeedControl : public rb::drillControl::drillFeedControl::IDrillFeedControlFsm {
public:
    void initialize(rb::drillControl::drillFeedControl::DrillFeedControlFsmData*) override {}
    void execute() override {}
    void startBitForceControl(double, double) override {}
    void restartBitForceControl(double, double) override {}
    void activateLastActuationRestart() override {}
    bool hasLastActuation() override { return lastActuation; }
    void startCollaringControl(double, double) override {}
    void enterCollaring(double) override {}
    void restartCollaringControl() override {}
    bool hasCollaringRestartValues() override { return false; }
    void startSecondCollaringControl(double, double) override {}
    void restartSecondCollaringControl() override {}
    bool hasSecondCollaringRestartValues() override { return false; }
    void storeCollaringActuations() override {}
    void stop() override { active = false; }
    void setOrderedBitForce(double) override {}
    void setOrderedPenetrationRate(double) override {}
    void setFlowFollowOffset(double) override {}
    void setControlType(int) override {}
    void setUseFlowDecreaseAtStart(bool) override {}
    bool isActive() override { return active; }
    double getPressureActuation() override { return pressure; }
    double getFlowActuation() override { return flow; }
    void clearStoredActuations() override {}
    void setDeveloperLogOn(bool) override {}
    bool active = false;
    bool lastActuation = false;
    double pressure = 0.0;
    double flow = 0.0;
};

// Turning the given way, switch consistent, not inverted.
class FakeRotationDirection : public rb::drillControl::IRotationDirection {
public:
    void setRotationDirection(int) override {}
    int getRotationDirection() const override { return direction; }
    long getAcceptedSwitch() const override { return 0; }
    void onRotationSwitchChanged(long) override {}
    bool isSwitchConsistent() override { return true; }
    bool isRotationInverted() override { return false; }
    int direction = 0;
};

} // namespace drilltest

#endif
