// The one door from other threads into the network worker thread: a
// bounded, locked queue of lightweight events (commands, EvCommand).
//
//   dispatch (any thread): appends the event and signals the wake (spWake,
//     when given) so that a waiting worker runs it at once; while 300 (the
//     capacity) are queued the caller waits on an OS shell event that the
//     worker sets when it takes events off a queue with waiting senders,
//     so nothing is dropped. On the worker thread itself, which alone
//     empties the queue, a full queue is exceeded instead of waited on, and
//     the wake is signalled as the worker's own (signalOnWorker).
//   isEventThread: whether the caller is the worker thread.
//   processEvents (worker thread): takes the events off the queue in order
//     until it is empty (also those dispatched meanwhile) and executes the
//     commands (event number 10000); other events are discarded. An
//     exception from a command leaves processEvents; the rest stay queued.
//   close (the service, once its worker has stopped): senders waiting for
//     room return, and no later dispatch waits; what is queued then is
//     never run. Without it a sender held at the bound would wait for ever
//     for a worker that has gone.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_SERVICEEVENTPROCESSOR_H
#define QUORNET_QUORNET_SERVICE_DETAIL_SERVICEEVENTPROCESSOR_H

#include <cstdint>
#include <memory>

#include "Hw/OsShell.h"
#include "QuorNet/enet/ENetHostWake.h"
#include "QuorNet/quornet/service/detail/EvCommand.h"
#include "QuorNet/quornet/service/detail/NetListenerContainer.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel::quornet::service::detail {

class IServiceEventProcessor {
public:
    virtual void dispatch(const LEventPtr& event) = 0;
    virtual bool isEventThread() const = 0;
    virtual void processEvents() = 0;
    virtual void close() = 0;
    virtual ~IServiceEventProcessor() = default;
};

class ServiceEventProcessorImpl;

class ServiceEventProcessor : public IServiceEventProcessor {
public:
    struct Config {
        std::shared_ptr<INetListenerContainer> spNetListeners;
        zel::hw::IOsShell* pOsShell = nullptr;
        zel::thread::IThread* pEventThread = nullptr;
        std::uint32_t capacity = 300;
        std::shared_ptr<zel::enet::IENetHostWake> spWake;
    };

    // A null pointer throws AssertNotNullFailure ("config.spNetListeners",
    // "config.pOsShell", "config.pEventThread"); spWake may be null.
    explicit ServiceEventProcessor(const Config& config);
    ~ServiceEventProcessor() override;
    ServiceEventProcessor(const ServiceEventProcessor&) = delete;
    ServiceEventProcessor& operator=(const ServiceEventProcessor&) = delete;

    void dispatch(const LEventPtr& event) override;
    bool isEventThread() const override;
    void processEvents() override;
    void close() override;

private:
    std::unique_ptr<ServiceEventProcessorImpl> m_impl;
};

} // namespace zel::quornet::service::detail

#endif
