// The lists behind OsEventPool: free events (handed out first in, first out)
// and checked-out events, both owning, under the lock "ObjectPool".
#ifndef HW_OSEVENTPOOLIMPL_H
#define HW_OSEVENTPOOLIMPL_H

#include <list>
#include <memory>

#include "Hw/OsEventPool.h"
#include "ZelBasic/CriticalSection.h"

namespace zel::thread::detail {

class OsEventPoolImpl {
public:
    OsEventPoolImpl(unsigned maxSize, unsigned initialSize);

    IOsEvent* checkOut();
    void checkIn(IOsEvent* event);
    unsigned getMaxSize() const { return m_maxSize; }
    unsigned getSize() const;
    unsigned getCheckedOutCount() const;

private:
    typedef std::list<std::unique_ptr<IOsEvent>> EventList;

    unsigned m_maxSize;
    EventList m_free;
    EventList m_checkedOut;
    mutable CriticalSection m_lock;
};

} // namespace zel::thread::detail

#endif
