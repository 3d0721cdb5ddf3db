// The events that the machine functions exchange: their family trees and
// how they clone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "MainDrillFSM/DrillFsmEvents.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "QuorSystem/RBSystemEvents.h"

namespace {

using zel::util::TypeInfo;

struct Distance {
    const char* what;
    boost::intrusive_ptr<zel::events::Event> event;
    TypeInfo type;
    int distance;
};

template <class T>
TypeInfo type()
{
    return TypeInfo(typeid(T));
}

} // namespace

TEST(SharedEventsTest, InheritanceDistances)
{
    using namespace rb;
    const std::vector<Distance> cases = {
        {"execute to its family", autoDrilling::EvExecute::prototype(), type<autoDrilling::AutoDrillingFsmEvents>(), 1},
        {"execute to Event", autoDrilling::EvExecute::prototype(), type<zel::events::Event>(), 2},
        {"execute to the other family", autoDrilling::EvExecute::prototype(), type<ExternalAutoEvents>(), -1},
        {"timer event to TimeEvent", autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype(),
         type<zel::time::TimeEvent>(), 1},
        {"catch rope to its family", EvDrillStingCatchRopeDrillStop::prototype(), type<ExternalAutoEvents>(), 1},
        {"hole event to system events", new EvHoleIsStartedOrStopped(true), type<RBSystemEvents>(), 1},
        {"make-up to Event", new EvMakeupProgress(1), type<zel::events::Event>(), 2},
        {"break-in to itself", new EvBreakInProgress(1), type<EvBreakInProgress>(), 0},
        {"break-in to make-up", new EvBreakInProgress(1), type<EvMakeupProgress>(), -1},
        {"system up to Event", EvSystemUpAndRunning::prototype(), type<zel::events::Event>(), 1},
        {"rotation started to resources", motorcontrol::EvRotationSystemStarted::prototype(),
         type<motorcontrol::ExternalMotorResourcesEvent>(), 1},
        {"turn-off to motor control", motorcontrol::EvTurnOffLubeMotor::prototype(),
         type<motorcontrol::ExternalMotorControlEvent>(), 1},
        {"turn-off to resources", motorcontrol::EvTurnOffLubeMotor::prototype(),
         type<motorcontrol::ExternalMotorResourcesEvent>(), -1},
        {"stop bailing to its family", new EvStopBailing(true), type<BailingEvents>(), 1},
        {"drill input to its family", new drillfsm::EvDrillInputChanged(3, 1), type<drillfsm::DrillInputEvents>(), 1},
        {"drill input to drilling events", new drillfsm::EvDrillInputChanged(3, 1),
         type<drillfsm::ExternalDrillEvents>(), -1},
        {"jog input to Event", new drillfsm::EvJogInputChanged(2, 1), type<zel::events::Event>(), 2},
        {"stop position to drilling events", drillfsm::EvDrillStopPosReached::prototype(),
         type<drillfsm::ExternalDrillEvents>(), 1},
        {"jam condition to drilling events", new drillfsm::EvJamConditionChanged(true, 2),
         type<drillfsm::ExternalDrillEvents>(), 1},
    };
    for (const Distance& c : cases) {
        EXPECT_EQ(c.distance, c.event->inheritanceDistance(c.type)) << c.what;
    }
}

TEST(SharedEventsTest, SharedInstancesCloneToThemselvesOthersToCopies)
{
    using namespace rb;
    const std::vector<boost::intrusive_ptr<zel::events::Event>> shared = {
        autoDrilling::EvDone::prototype(),
        autoDrilling::EvAutoDrillingStarted::prototype(),
        autoDrilling::EvAutoDrillingStopped::prototype(),
        EvAutoDrillingDone::prototype(),
        EvSystemUpAndRunning::prototype(),
        motorcontrol::EvAuxilarySystemStopped::prototype(),
        motorcontrol::EvTurnOffThrustMotor::prototype(),
        drillfsm::EvLockedDrillFeedOff::prototype(),
        autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype(),
    };
    for (const auto& event : shared) {
        EXPECT_TRUE(event->isSharedInstance()) << event->getTypeName();
        EXPECT_EQ(event.get(), event->clone().get()) << event->getTypeName();
        EXPECT_EQ(2, event->getPriority());
    }
    EXPECT_EQ(autoDrilling::EvDone::prototype().get(), autoDrilling::EvDone::prototype().get());

    ExternalAutoEvents base;
    const auto baseCopy = base.clone();
    EXPECT_NE(&base, baseCopy.get());
    EXPECT_TRUE(baseCopy->isExactType());
    EXPECT_EQ(0, baseCopy->inheritanceDistance(type<ExternalAutoEvents>()));

    const auto hole = EvHoleIsStartedOrStopped(false).clone();
    EXPECT_FALSE(dynamic_cast<const EvHoleIsStartedOrStopped&>(*hole).isStarted());
    const auto makeup = EvMakeupProgress(EvMakeupProgress::kNotCompleted).clone();
    EXPECT_EQ(4, dynamic_cast<const EvMakeupProgress&>(*makeup).getProgress());
    const auto breakIn = EvBreakInProgress(1).clone();
    EXPECT_TRUE(dynamic_cast<const EvBreakInProgress&>(*breakIn).isInProgress());
    const auto bailing = EvStopBailing(true).clone();
    EXPECT_TRUE(dynamic_cast<const EvStopBailing&>(*bailing).isLeaveBailingValveOn());
    const auto jam = drillfsm::EvJamConditionChanged(true, 2).clone();
    EXPECT_EQ(2, dynamic_cast<const drillfsm::EvJamConditionChanged&>(*jam).getJamKind());
    const auto input = drillfsm::EvDrillInputChanged(4, 2).clone();
    EXPECT_EQ(4, dynamic_cast<const drillfsm::EvDrillInputChanged&>(*input).getCommand());
    EXPECT_EQ(2, dynamic_cast<const drillfsm::EvDrillInputChanged&>(*input).getSource());
    const auto jog = drillfsm::EvJogInputChanged(-1, 1).clone();
    EXPECT_EQ(-1, dynamic_cast<const drillfsm::EvJogInputChanged&>(*jog).getJogInput());
    EXPECT_FALSE(jog->isSharedInstance());
}
