// zel::events::detail::QuorNetRemoteEventManagerBuilder: assembles the
// remote event manager from its properties, all required:
//
//   "EventService"            zel::events::IEventService*   of the registry's context
//   "TimerService"            zel::time::ITimerService*     of the same context
//   "InternetAddressFactory"  IInternetAddressFactory*
//   "PeerManager"             zel::quornet::peer::IPeerManager*
//   "EventPurgeInterval"      std::uint32_t                 ms
//
// Outgoing events are packed on the process's "EventPackerWorker" pool (10
// threads), incoming ones unpacked on "EventUnpackerWorker" (2 threads);
// both pools are made on first use and live to the end of the process.
// The event senders connect with three-way handshakes (packet ids 4, 5, 6,
// 1500 ms, one random sequence start per build) and share one pool of at
// most 20000 stop watches. A missing or mistyped property throws the
// property exceptions (ZelGeneral/util/PropertyExceptions.h).
#ifndef QUORNET_EVENT_DETAIL_QUORNETREMOTEEVENTMANAGERBUILDER_H
#define QUORNET_EVENT_DETAIL_QUORNETREMOTEEVENTMANAGERBUILDER_H

#include <memory>

#include "QuorNet/event/detail/QuorNetRemoteEventManager.h"
#include "ZelGeneral/thread/WorkerThreadPool.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::events::detail {

class EventPackerWorkerThreadPool : public zel::thread::WorkerThreadPool {
public:
    static EventPackerWorkerThreadPool* instance();

private:
    EventPackerWorkerThreadPool();
};

class EventUnpackerWorkerThreadPool : public zel::thread::WorkerThreadPool {
public:
    static EventUnpackerWorkerThreadPool* instance();

private:
    EventUnpackerWorkerThreadPool();
};

class QuorNetRemoteEventManagerBuilder : public zel::util::Properties {
public:
    std::unique_ptr<QuorNetRemoteEventManager> build();
};

} // namespace zel::events::detail

#endif
