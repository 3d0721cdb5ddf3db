/*
 * Answers position limit queries from the caller's MachineLimits, with brake zones and mechanical
 * stops fixed at false. Impl keeps a reference, not a copy, so a test can change the limits after
 * construction and the next query sees it.
 */
#include "DrillControlTest/MachinePosition.h"

#include "DrillControl/PositionKalderMachine.h"

namespace drilltest {

struct MachinePositionHolder::Impl final : rb::drillControl::IPosition {
    explicit Impl(const MachineLimits& l) : limits(l) {}
    bool isAtAutoStopLimit() override { return limits.stopPosition; }
    bool isInLowerBrakeZone() override { return false; }
    bool isInUpperBrakeZone() override { return false; }
    void onDbChange(const DbParamOrder&) override {}
    void subscribeItems(const ProcessIdent&) override {}
    bool isAtUpperStop() override { return false; }
    bool isAtLowerStop() override { return false; }
    bool isAtUpperSwLimit() override { return limits.upperLimit; }
    bool isAtLowerSwLimit() override { return limits.lowerLimit; }
    bool isTiltBelowDrillingAngle() override { return limits.tiltBelow; }
    const MachineLimits& limits;
};

MachinePositionHolder::MachinePositionHolder(const MachineLimits& limits) : m_impl(std::make_unique<Impl>(limits)) {}

// Defined here because unique_ptr can delete Impl only where the type is complete.
MachinePositionHolder::~MachinePositionHolder() = default;

// The holder keeps ownership; the pointer dies with it.
rb::drillControl::IPosition* MachinePositionHolder::get() const
{
    return m_impl.get();
}

} // namespace drilltest
