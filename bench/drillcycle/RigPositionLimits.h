// Position limits of the drill-cycle bench: the crosshead is inside its
// limits, off the stop position, and the tilt allows drilling. They live in
// a source of their own: the position limits' header and the rotation
// motor's headers both declare a torque parameter interface.
#ifndef BENCH_DRILLCYCLE_RIGPOSITIONLIMITS_H
#define BENCH_DRILLCYCLE_RIGPOSITIONLIMITS_H

#include <memory>

namespace rb {
namespace drillControl {
class IPosition;
} // namespace drillControl
} // namespace rb

namespace drillbench {

class RigPositionLimits {
public:
    RigPositionLimits();
    ~RigPositionLimits();
    rb::drillControl::IPosition* get() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace drillbench

#endif
