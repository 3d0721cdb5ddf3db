// The developer log front.
#include "ZelBasic/DeveloperLog.h"

#include <atomic>
#include <mutex>

#include "ZelBasic/ZelRingBuffer.h"
#include "ZelBasic/ZelString.h"

namespace {

// One buffered entry.
struct LogItem {
    ZelString text;
    std::int32_t value = 0;
    std::int32_t kind = 0;
};

// Passed as the capacity of the ring that holds entries while no store is set.
constexpr long kRingCapacity = 50;

// Atomic because write() and getDeveloperLogStore() read it without taking the mutex.
std::atomic<IDeveloperLogStoreBase*> g_store{nullptr};
// Touched only with ringMutex() held. Null until an entry is written with no store set, and null
// again once a store has taken the entries over.
ZelRingBuffer<LogItem>* g_ring = nullptr;

// The function-local static is built on first use, so logging from another file's static
// initialiser already finds a mutex. It is recursive, so a store called during the drain may call
// developerLogBufferedCount() on the same thread.
std::recursive_mutex& ringMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// A kind other than 0, 1 or 2 is dropped silently.
void dispatch(IDeveloperLogStoreBase* store, const ZelString& text, std::int32_t value, std::int32_t kind)
{
    switch (kind) {
    case 0:
        store->store(text, value);
        break;
    case 1:
        store->storeKind1(text, value);
        break;
    case 2:
        store->storeKind2(text, value);
        break;
    default:
        break;
    }
}

void write(const ZelString& text, std::int32_t value, std::int32_t kind)
{
    IDeveloperLogStoreBase* store = g_store.load();
    if (store != nullptr) {
        dispatch(store, text, value, kind);
        return;
    }
    std::unique_lock<std::recursive_mutex> lock(ringMutex());
    // A store may have been set between the first look and the lock. Without this second look the
    // entry would go into a ring that has already been drained.
    store = g_store.load();
    if (store != nullptr) {
        lock.unlock();
        dispatch(store, text, value, kind);
        return;
    }
    if (g_ring == nullptr) {
        g_ring = new ZelRingBuffer<LogItem>(kRingCapacity);
    }
    LogItem item;
    item.text = text;
    item.value = value;
    item.kind = kind;
    g_ring->push(item);
}

} // namespace

IDeveloperLogStoreBase::~IDeveloperLogStoreBase() = default;

void writeDeveloperLogKind0(const ZelString& text, std::int32_t value)
{
    write(text, value, 0);
}

void writeDeveloperLogKind1(const ZelString& text, std::int32_t value)
{
    write(text, value, 1);
}

void writeDeveloperLogKind2(const ZelString& text, std::int32_t value)
{
    write(text, value, 2);
}

void setDeveloperLogStore(IDeveloperLogStoreBase* store)
{
    std::lock_guard<std::recursive_mutex> lock(ringMutex());
    // Set under the lock and before the drain, so a writer waiting for the mutex finds the store
    // and adds nothing to the ring afterwards.
    g_store.store(store);
    if (store != nullptr && g_ring != nullptr) {
        LogItem item;
        while (g_ring->pop(item)) {
            dispatch(store, item.text, item.value, item.kind);
        }
        delete g_ring;
        g_ring = nullptr;
    }
}

IDeveloperLogStoreBase* getDeveloperLogStore()
{
    return g_store.load();
}

long developerLogBufferedCount()
{
    std::lock_guard<std::recursive_mutex> lock(ringMutex());
    return g_ring != nullptr ? g_ring->count() : 0;
}

// Entries still buffered are discarded, not dispatched.
void resetDeveloperLogForTesting()
{
    std::lock_guard<std::recursive_mutex> lock(ringMutex());
    g_store.store(nullptr);
    delete g_ring;
    g_ring = nullptr;
}
