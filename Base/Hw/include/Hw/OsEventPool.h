// The OS event pool: a bounded set of reusable manual-reset events for short
// waits (a reply, a deferred result). Users check an event out, wait on it or
// signal it, and check it back in, where it is reset for the next user. Free
// events are handed out in the order they were checked in; the pool grows up
// to its maximum and keeps every event it made until it is destroyed.
//
// Failures throw: exhaustion (zel::assert::AssertLessFailure<unsigned>,
// "size()"), a double check-in (IllegalStateException "The item is already
// checked in."), a foreign event (NoSuchElementException "The item does not
// belong to this pool."), a null event (AssertNotNullFailure, "pEvent"), an
// initial size above the maximum (AssertLessEqualFailure<unsigned>,
// "initialSize"). Nothing is changed in any of these cases.
#ifndef HW_OSEVENTPOOL_H
#define HW_OSEVENTPOOL_H

#include <cstdint>
#include <memory>

namespace zel::thread {

// A pooled event (manual reset, with a true pulse).
class IOsEvent {
public:
    virtual ~IOsEvent();
    virtual void set() = 0;
    virtual void reset() = 0;
    virtual void pulse() = 0;
    virtual void wait() = 0;
    // True when signalled within the time-out.
    virtual bool wait(std::uint32_t milliseconds) = 0;
    // True when set, without waiting.
    virtual bool isSet() = 0;
};

class IOsEventPool {
public:
    virtual ~IOsEventPool();
    // An event that is not signalled.
    virtual IOsEvent* checkOut() = 0;
    virtual void checkIn(IOsEvent* event) = 0;
    virtual unsigned getMaxSize() const = 0;
    // Events checked out plus free events.
    virtual unsigned getSize() const = 0;
    virtual unsigned getCheckedOutCount() const = 0;
};

namespace detail {
class OsEventPoolImpl;
}

// Check-out and check-in may come from any thread (the pool's lock is
// "ObjectPool"); the events are used without it.
class OsEventPool : public IOsEventPool {
public:
    OsEventPool(unsigned maxSize, unsigned initialSize);
    ~OsEventPool() override;
    OsEventPool(const OsEventPool&) = delete;
    OsEventPool& operator=(const OsEventPool&) = delete;

    IOsEvent* checkOut() override;
    void checkIn(IOsEvent* event) override;
    unsigned getMaxSize() const override;
    unsigned getSize() const override;
    unsigned getCheckedOutCount() const override;

private:
    std::unique_ptr<detail::OsEventPoolImpl> m_impl;
};

// The process-wide pool: at most 1000 events, 2 made at start. Reach it
// through Singleton<SingletonOsEventPool> (created on first use).
class SingletonOsEventPool : public OsEventPool {
public:
    SingletonOsEventPool();
    ~SingletonOsEventPool() override;
};

} // namespace zel::thread

#endif
