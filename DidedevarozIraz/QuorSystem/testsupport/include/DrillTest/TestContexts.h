// Active contexts for the drill functions' tests, as the drill context's
// event service: made on the test program's own log datapoint server
// (built once, its contexts never run), each on a fresh process id of the
// own module.
//
//     auto context = rb::test::TestContexts::make("DrillCxt");
//     context->getEventService()->addEventHandler(&handler);
//     context->start();
#ifndef DRILLTEST_TESTCONTEXTS_H
#define DRILLTEST_TESTCONTEXTS_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/activecxt/ActiveContext.h"

namespace rb::test {

class TestContexts {
public:
    // Not started; the caller starts it.
    static std::unique_ptr<zel::activecxt::ActiveContext> make(const char* name);
    // A process id of the own module not used before in the test program.
    static std::int32_t freshProcessId();
    // Lets the context handle everything queued so far (and what that
    // queues in turn) before it returns.
    static void settle(zel::activecxt::ActiveContext& context);
};

} // namespace rb::test

#endif
