// IZelTimerFactory: makes scheduler timers, owned by the returned pointer.
#ifndef ZELGENERAL_TIMER_IZELTIMERFACTORY_H
#define ZELGENERAL_TIMER_IZELTIMERFACTORY_H

#include <cstdint>
#include <memory>

class ProcessIdent;

namespace zel::thread {

class IZelTimer;

class IZelTimerFactory {
public:
    // A timer for the receiver with the given flag and id; period 0.
    virtual std::shared_ptr<IZelTimer> create(const ProcessIdent& receiver, bool continuous,
                                              std::int32_t timerId) = 0;
    // A timer with the defaults of ZelSharedTimer.
    virtual std::shared_ptr<IZelTimer> create() = 0;
    virtual ~IZelTimerFactory() = default;
};

} // namespace zel::thread

#endif
