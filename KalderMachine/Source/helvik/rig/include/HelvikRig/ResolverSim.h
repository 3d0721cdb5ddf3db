// ResolverSim: the derrick inclination and the top-stinger flow meter of
// the boom net. The derrick tilt valve (analog output 1158) turns the
// inclination X (resolver input 1400) by |tilt × 0.05| per step, wrapping
// within 0 to 35999 (each step prints "angle=%.3f cf=%.3f\n"); the first
// step after a standstill starts from the input's own value. Every 200 ms
// the flow meter (1403) counts up with "TopStingerFlow" × 4 × 965.25 / 300,
// as an unsigned 16-bit count; the model observes the meter, so each count
// is also an inclination step.
//
//     new ResolverSim(1, *kalder::KMConf::instance());
//
// Start values: inclination X 33631, the tilt output 1100 (whose
// notification already makes the first step), inclination Y 19100,
// "TopStingerFlow" 0.
//
// Threads: the tilt output's notifications on the boom net's module
// process, the timer on the Timer process. The angle is kept under a lock
// of the model's own, taken after the notifying item's mutex; under it the
// model writes only inclination X, which it does not observe. The flow
// meter, which it observes, is written after the lock is released.
#ifndef HELVIKRIG_RESOLVERSIM_H
#define HELVIKRIG_RESOLVERSIM_H

#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/TimerListener.h"
#include "Hw/ZelMutex.h"

namespace kalder {
class IKMConfiguration;
}

class ResolverSim : public Observer, public TimerListener {
public:
    static constexpr std::int32_t kFlowPeriodMs = 200;

    ResolverSim(std::uint16_t net, const kalder::IKMConfiguration& conf);

    void update(Observable& observable) override;
    void onTimer(std::int32_t timerId) override;

private:
    void integrateTilt();

    ZelMutex m_lock;
    SimulatedAoutItem* m_tilt = nullptr;
    SimulatedAinItem* m_inclinationX = nullptr;
    SimulatedAinItem* m_inclinationY = nullptr;
    SimulatedAinItem* m_flowMeter = nullptr;
    ControlDouble* m_topStingerFlow = nullptr;
    bool m_firstMovement = true;
    double m_angle = 0;
    double m_flowAccumulator = 0;
    std::int32_t m_timerId = 0;
};

#endif
