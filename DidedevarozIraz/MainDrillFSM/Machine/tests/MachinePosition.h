// Fake position limits of the machine tests. They live in a source of their
// own: the position limits' header and the rotation motor's headers both
// declare a torque parameter interface and cannot share a source.
#ifndef MAINDRILLMACHINE_TESTS_MACHINEPOSITION_H
#define MAINDRILLMACHINE_TESTS_MACHINEPOSITION_H

#include <memory>

namespace rb {
namespace drillControl {
class IPosition;
} // namespace drillControl
} // namespace rb

namespace machinetest {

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

} // namespace machinetest

#endif
