// A fixture with one started-later active context on a fresh process id,
// and handlers built from functions.
#ifndef ZELGENERAL_TESTS_ACTIVECXT_CONTEXTFIXTURE_H
#define ZELGENERAL_TESTS_ACTIVECXT_CONTEXTFIXTURE_H

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "activecxt/ContextTestSupport.h"

namespace actxtest {

class FunctionHandler : public zel::events::IEventHandler {
public:
    explicit FunctionHandler(std::function<bool(const zel::events::Event&)> function) : m_function(function) {}
    bool handle(const zel::events::Event& event) override { return m_function(event); }

private:
    std::function<bool(const zel::events::Event&)> m_function;
};

inline std::unique_ptr<zel::activecxt::ActiveContext> makeContext(const std::string& name,
                                                                  zel::datapoint::IGroup& group,
                                                                  zel::thread::IZelTimerFactory* timers = nullptr)
{
    return std::make_unique<zel::activecxt::ActiveContext>(
        name.c_str(), ProcessIdent(freshProcessId()),
        ProcessSetup{TaskPriority{20}, zel::activecxt::ActiveContext::kDefaultStackSize,
                     zel::activecxt::ActiveContext::kDefaultMailboxSize},
        &group, false, timers);
}

// Returns once every event queued before, the mails already waiting and
// the events that their handlers dispatch in turn (a timer mail's event)
// have been handled on the context's thread: each barrier lets the context
// go one step further.
inline void settle(zel::activecxt::ActiveContext& context)
{
    for (int i = 0; i < 3; ++i) {
        context.getEventService()->dispatchAndWait(number(-1));
    }
}

} // namespace actxtest

#endif
