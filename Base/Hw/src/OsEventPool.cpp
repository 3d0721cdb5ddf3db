#include "Hw/OsEventPool.h"

#include <algorithm>

#include "OsEventAdapter.h"
#include "OsEventPoolImpl.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

namespace zel::thread {

IOsEventPool::~IOsEventPool() {}

namespace detail {

namespace {
// The position of the event in the list, or end().
template <class List>
typename List::iterator findEvent(List& list, const IOsEvent* event)
{
    return std::find_if(list.begin(), list.end(),
                        [event](const std::unique_ptr<IOsEvent>& e) { return e.get() == event; });
}
} // namespace

OsEventPoolImpl::OsEventPoolImpl(unsigned maxSize, unsigned initialSize)
    : m_maxSize(maxSize), m_lock("ObjectPool")
{
    if (initialSize > maxSize) {
        throw zel::assert::AssertLessEqualFailure<unsigned>(__FILE__, __LINE__, "initialSize",
                                                            initialSize, maxSize);
    }
    for (unsigned i = 0; i < initialSize; ++i) {
        m_free.push_back(std::make_unique<OsEventAdapter>());
    }
}

IOsEvent* OsEventPoolImpl::checkOut()
{
    PolicyLock lock(m_lock);
    if (!m_free.empty()) {
        m_checkedOut.splice(m_checkedOut.end(), m_free, m_free.begin());
        return m_checkedOut.back().get();
    }
    const unsigned out = static_cast<unsigned>(m_checkedOut.size());
    if (out >= m_maxSize) {
        throw zel::assert::AssertLessFailure<unsigned>(__FILE__, __LINE__, "size()", out,
                                                       m_maxSize);
    }
    m_checkedOut.push_back(std::make_unique<OsEventAdapter>());
    return m_checkedOut.back().get();
}

void OsEventPoolImpl::checkIn(IOsEvent* event)
{
    if (event == nullptr) {
        throw zel::assert::AssertNotNullFailure(__FILE__, __LINE__, "pEvent");
    }
    PolicyLock lock(m_lock);
    const EventList::iterator at = findEvent(m_checkedOut, event);
    if (at == m_checkedOut.end()) {
        if (findEvent(m_free, event) != m_free.end()) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__,
                                                        "The item is already checked in.");
        }
        throw zel::exception::NoSuchElementException(__FILE__, __LINE__,
                                                     "The item does not belong to this pool.");
    }
    m_free.splice(m_free.end(), m_checkedOut, at);
    event->reset();
}

unsigned OsEventPoolImpl::getSize() const
{
    PolicyLock lock(m_lock);
    return static_cast<unsigned>(m_free.size() + m_checkedOut.size());
}

unsigned OsEventPoolImpl::getCheckedOutCount() const
{
    PolicyLock lock(m_lock);
    return static_cast<unsigned>(m_checkedOut.size());
}

} // namespace detail

OsEventPool::OsEventPool(unsigned maxSize, unsigned initialSize)
    : m_impl(std::make_unique<detail::OsEventPoolImpl>(maxSize, initialSize))
{
}

OsEventPool::~OsEventPool() {}

IOsEvent* OsEventPool::checkOut()
{
    return m_impl->checkOut();
}

void OsEventPool::checkIn(IOsEvent* event)
{
    m_impl->checkIn(event);
}

unsigned OsEventPool::getMaxSize() const
{
    return m_impl->getMaxSize();
}

unsigned OsEventPool::getSize() const
{
    return m_impl->getSize();
}

unsigned OsEventPool::getCheckedOutCount() const
{
    return m_impl->getCheckedOutCount();
}

SingletonOsEventPool::SingletonOsEventPool() : OsEventPool(1000, 2) {}

SingletonOsEventPool::~SingletonOsEventPool() {}

} // namespace zel::thread
