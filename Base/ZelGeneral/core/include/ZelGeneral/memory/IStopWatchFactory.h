// zel::quornet::service::detail::IStopWatchFactory: hands out running stop
// watches. create (time-out in ms) gives a stop watch that is stopped,
// reset, given the time-out and started; it goes back where it came from
// when the last copy of the shared pointer is released.
#ifndef ZELGENERAL_MEMORY_ISTOPWATCHFACTORY_H
#define ZELGENERAL_MEMORY_ISTOPWATCHFACTORY_H

#include <cstdint>
#include <memory>

#include "ZelBasic/StopWatch.h"

namespace zel::quornet::service::detail {

class IStopWatchFactory {
public:
    virtual std::shared_ptr<zel::time::StopWatch> create(std::uint32_t timeoutMs) = 0;
    virtual ~IStopWatchFactory() = default;
};

} // namespace zel::quornet::service::detail

#endif
