#include "JobSpoolerEvents.h"

namespace zel {
namespace job {
namespace detail {

JobTimeoutEvent::~JobTimeoutEvent() = default;
JobSpoolerStepEvent::~JobSpoolerStepEvent() = default;

} // namespace detail
} // namespace job
} // namespace zel
