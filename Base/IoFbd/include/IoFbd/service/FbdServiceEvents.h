// The events the FBD service hands to its context, and the one it schedules:
//   EnableUploadEvent, DisableUploadEvent  a dispatcher (not owned, may be
//                                          null) for a module's messages
//   VersionRequestEvent                    a module's version; the context's
//                                          thread writes it into the event's
//                                          version slots, the caller reads it
//   EvDownloadMsg                          a message to download; failed is
//                                          -1 after a failed download
//   detail::EvUploadRequest                the upload poll
#ifndef IOFBD_SERVICE_FBDSERVICEEVENTS_H
#define IOFBD_SERVICE_FBDSERVICEEVENTS_H

#include <atomic>
#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "IoFbd/messages/FbdIoAddress.h"
#include "IoFbd/messages/FbdVersion.h"
#include "IoFbd/messages/MessageEvents.h"
#include "ZelBasic/NonBlockingWriteManager.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace iofbd {

class UploadEventBase {
public:
    UploadEventBase(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher)
        : m_address(address), m_dispatcher(dispatcher)
    {
    }
    const FbdIoAddress& getAddress() const { return m_address; }
    zel::events::IEventDispatcher* getDispatcher() const { return m_dispatcher; }

private:
    FbdIoAddress m_address;
    zel::events::IEventDispatcher* m_dispatcher;
};

class EnableUploadEvent : public zel::events::Event, public UploadEventBase {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EnableUploadEvent, zel::events::Event)
public:
    EnableUploadEvent(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher)
        : Event(2, 0), UploadEventBase(address, dispatcher)
    {
    }
    EnableUploadEvent(const EnableUploadEvent& other) = default;
    ~EnableUploadEvent() override;
};

class DisableUploadEvent : public zel::events::Event, public UploadEventBase {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(DisableUploadEvent, zel::events::Event)
public:
    DisableUploadEvent(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher)
        : Event(2, 0), UploadEventBase(address, dispatcher)
    {
    }
    DisableUploadEvent(const DisableUploadEvent& other) = default;
    ~DisableUploadEvent() override;
};

// Four version slots written without a lock by one thread and read by
// another; copies share the slots.
class VersionSlots {
public:
    VersionSlots();
    void write(const FbdVersion& version);
    // The newest complete version; 0, 0, 0 before any write.
    FbdVersion read() const;

private:
    ZelVector<boost::shared_ptr<FbdVersion>> m_slots;
    boost::shared_ptr<NonBlockingWriteManager> m_manager;
};

class VersionRequestEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(VersionRequestEvent, zel::events::Event)
public:
    explicit VersionRequestEvent(const FbdIoAddress& address) : Event(2, 0), m_address(address), m_versionSlots() {}
    VersionRequestEvent(const VersionRequestEvent& other) = default;
    ~VersionRequestEvent() override;

    const FbdIoAddress& getAddress() const { return m_address; }
    // Written by the handler through the const event it is given.
    VersionSlots& getVersionSlots() const { return m_versionSlots; }

private:
    FbdIoAddress m_address;
    mutable VersionSlots m_versionSlots;
};

class EvDownloadMsg : public MessageEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvDownloadMsg, MessageEvent)
public:
    EvDownloadMsg(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& spMsg)
        : MessageEvent(address, spMsg), m_failed(0)
    {
    }
    EvDownloadMsg(const EvDownloadMsg& other) : MessageEvent(other), m_failed(other.m_failed.load()) {}
    ~EvDownloadMsg() override;

    std::int32_t getFailed() const { return m_failed.load(); }
    // Set by the download handler through the const event it is given.
    void setFailed() const { m_failed.exchange(-1); }

private:
    mutable std::atomic<std::int32_t> m_failed;
};

namespace detail {

class EvUploadRequest : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvUploadRequest, zel::time::TimeEvent)
public:
    EvUploadRequest() : TimeEvent(2, 0) {}
    EvUploadRequest(const EvUploadRequest& other) = default;
    ~EvUploadRequest() override;
};

} // namespace detail
} // namespace iofbd
} // namespace zel

#endif
