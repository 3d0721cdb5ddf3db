// zel::activecxt::detail::ContextHandle: what both kinds of active context
// offer over their state (ActiveContext.h, ActiveSyncContext.h): the two
// constructors, the services, start and the state text. Built for those
// two kinds only.
#ifndef ZELGENERAL_ACTIVECXT_DETAIL_CONTEXTHANDLE_H
#define ZELGENERAL_ACTIVECXT_DETAIL_CONTEXTHANDLE_H

#include <cstdint>
#include <memory>
#include <string>

#include "ZelGeneral/activecxt/ContextServicesFwd.h"
#include "ZelGeneral/process/ProcessSetup.h"

class ProcessIdent;

namespace zel {
namespace thread {
class IZelTimerFactory;
}
namespace datapoint {
class IGroup;
}
namespace activecxt::detail {

template <class Interface, class Impl>
class ContextHandle : public Interface {
public:
    static constexpr StackSize kDefaultStackSize{0x4000};
    static constexpr MailboxSize kDefaultMailboxSize{100};

    // The thread's priority, with the default stack and mailbox.
    ContextHandle(const char* name, const ProcessIdent& ident, TaskPriority priority,
                  zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem);
    // The thread's priority, stack and mailbox, each named by its type.
    ContextHandle(const char* name, const ProcessIdent& ident, const ProcessSetup& setup,
                  zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                  zel::thread::IZelTimerFactory* timerFactory = nullptr);
    ~ContextHandle() override;
    ContextHandle(const ContextHandle&) = delete;
    ContextHandle& operator=(const ContextHandle&) = delete;

    zel::thread::IThread* getThread() const override;
    zel::events::IEventService* getEventService() const override;
    zel::time::ITimerService* getTimerService() const override;
    zel::datapoint::IDatapointServer* getDatapointServer() const override;
    zel::mail::IMailService* getMailService() const override;
    zel::messaging::IMessageService* getMessageService() const override;

    // Once, after construction: hands the context to its thread (starting
    // it unless it starts with the system), sets the state text "Started"
    // and queues a ThisActiveContextStartedEvent. A second call throws
    // IllegalStateException "I'm busy".
    void start();

    // The state text last written ("Started" once started).
    std::string getStateText() const;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace activecxt::detail
} // namespace zel

#endif
