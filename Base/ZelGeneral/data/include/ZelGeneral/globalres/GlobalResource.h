// GlobalResource: a lock that holds across all modules of the system, used
// like any framework mutex:
//
//     GlobalResource sdoLock(12);
//     sdoLock.lock();     // waits until no other process in the system holds 12
//     ...
//     sdoLock.unlock();
//
// It locks through the program's allocation process (GlobalResourceAllocate).
// Without one, lock throws IllegalStateException (the caller must not go on
// as if it held the resource) and unlock is a failed check that does
// nothing. Locking with a time-out is not supported: a failed check and
// false.
#ifndef ZELGENERAL_GLOBALRES_GLOBALRESOURCE_H
#define ZELGENERAL_GLOBALRES_GLOBALRESOURCE_H

#include <cstdint>

#include "ZelBasic/ZelMutexBase.h"

class GlobalResource : public ZelMutexBase {
public:
    explicit GlobalResource(std::int32_t resourceId) : m_resourceId(resourceId) {}

    void lock() override;
    bool lock(std::uint32_t timeoutMs) override;
    void unlock() override;

    std::int32_t getResourceId() const { return m_resourceId; }

private:
    std::int32_t m_resourceId;
};

#endif
