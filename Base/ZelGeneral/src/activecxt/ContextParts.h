// Pieces that both kinds of active context build or run the same way: the
// context's own memory pool, the mail event factory of its mail service and
// the guard around one step of its loop or sync hook.
#ifndef ZELGENERAL_SRC_ACTIVECXT_CONTEXTPARTS_H
#define ZELGENERAL_SRC_ACTIVECXT_CONTEXTPARTS_H

#include <exception>
#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IMemoryPool.h"
#include "ZelBasic/ZelString.h"

namespace zel {
namespace mail {
class IMailEventFactory;
}
namespace activecxt {
namespace detail {

// A pool of 4096-byte blocks of the context's own.
std::shared_ptr<zel::memory::IMemoryPool> makeContextPool();

// The process-wide mail event factory, knowing the timer mails.
zel::mail::IMailEventFactory* contextMailEventFactory();

// Runs the step; an exception is reported as a failed check (the event
// service has printed and delivered handler exceptions already) and the
// answer is false.
template <class Step>
bool survive(const ZelString& name, Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ZEL_REPORT_ASSERT_FORMATTED("Active context %s: %s", name.c_str(), e.what());
    } catch (...) {
        ZEL_REPORT_ASSERT_FORMATTED("Active context %s: unknown exception", name.c_str());
    }
    return false;
}

} // namespace detail
} // namespace activecxt
} // namespace zel

#endif
