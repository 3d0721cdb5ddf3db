/*
 * Gives the bench a position source whose every limit, stop and brake zone answers false, so that
 * position never holds up a feed; item changes and subscriptions are ignored, as the answers are
 * constants.
 */
#include "RigPositionLimits.h"

#include "DrillControl/PositionKalderMachine.h"

namespace drillbench {

struct RigPositionLimits::Impl : rb::drillControl::IPosition {
    bool isAtAutoStopLimit() override { return false; }
    bool isInLowerBrakeZone() override { return false; }
    bool isInUpperBrakeZone() override { return false; }
    void onDbChange(const DbParamOrder&) override {}
    void subscribeItems(const ProcessIdent&) override {}
    bool isAtUpperStop() override { return false; }
    bool isAtLowerStop() override { return false; }
    bool isAtUpperSwLimit() override { return false; }
    bool isAtLowerSwLimit() override { return false; }
    bool isTiltBelowDrillingAngle() override { return false; }
};

RigPositionLimits::RigPositionLimits() : m_impl(std::make_unique<Impl>()) {}

RigPositionLimits::~RigPositionLimits() = default;

// The object stays owned by this class, so the pointer is good only as long as the owner lives.
rb::drillControl::IPosition* RigPositionLimits::get() const
{
    return m_impl.get();
}

} // namespace drillbench
