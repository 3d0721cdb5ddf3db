// Fake position limits for the machine tests and the drill-cycle bench
// (by default inside the limits, off the stop position, the tilt allowing
// drilling). They live in a source of their own: the position limits'
// header and the rotation motor's headers both declare a torque parameter
// interface and cannot share a source.
#ifndef DRILLCONTROLTEST_MACHINEPOSITION_H
#define DRILLCONTROLTEST_MACHINEPOSITION_H

#include <memory>

namespace rb::drillControl {
class IPosition;
} // namespace rb::drillControl

namespace drilltest {

struct MachineLimits {
    bool upperLimit = false;
    bool lowerLimit = false;
    bool tiltBelow = false;
    bool stopPosition = false;
};

// Position limits answering from limits, which must outlive them.
class MachinePositionHolder {
public:
    explicit MachinePositionHolder(const MachineLimits& limits);
    ~MachinePositionHolder();
    rb::drillControl::IPosition* get() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace drilltest

#endif
