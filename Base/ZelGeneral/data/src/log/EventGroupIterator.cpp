#include "ZelGeneral/log/detail/EventGroupIterator.h"

#include <memory>

#include "ZelBasic/Exceptions.h"

namespace zel::log::detail {

bool EventGroupIterator::Later::operator()(const Pair& a, const Pair& b) const
{
    return isEarlier(b, a);
}

bool EventGroupIterator::isEarlier(const Pair& a, const Pair& b)
{
    return a->getTimeStamp().getTicks() < b->getTimeStamp().getTicks();
}

EventGroupIterator::~EventGroupIterator()
{
    for (ITimeValuePairIterator* iterator : m_iterators) {
        delete iterator;
    }
}

// Each sampler delivers its own pairs in ascending time order. A sampler is
// read until one of its pairs is not earlier than the earliest ready pair;
// that pair waits in the look-ahead queue. Afterwards the look-ahead pairs
// earlier than the earliest ready one move over, so that the top of the
// ready queue is not later than any pair not yet delivered.
bool EventGroupIterator::hasNext()
{
    for (ITimeValuePairIterator* iterator : m_iterators) {
        while (iterator->hasNext()) {
            Pair pair = iterator->next();
            if (!m_ready.empty() && !isEarlier(pair, m_ready.top())) {
                m_lookAhead.push(pair);
                break;
            }
            m_ready.push(pair);
        }
    }
    while (!m_lookAhead.empty()) {
        if (!m_ready.empty() && !isEarlier(m_lookAhead.top(), m_ready.top())) {
            break;
        }
        m_ready.push(m_lookAhead.top());
        m_lookAhead.pop();
    }
    return !m_ready.empty();
}

boost::shared_ptr<ITimeValuePair> EventGroupIterator::next()
{
    if (!hasNext()) {
        throw zel::exception::NoSuchElementException("EventGroupIterator", 107, "Iterator is empty");
    }
    Pair pair = m_ready.top();
    m_ready.pop();
    return pair;
}

void EventGroupIterator::append(ITimeValuePairIterator* iterator)
{
    std::unique_ptr<ITimeValuePairIterator> owned(iterator);
    m_iterators.push_back(owned.get());
    owned.release();
}

EventGroupSnapshotIterator::EventGroupSnapshotIterator(const std::vector<ISampler*>& samplers)
{
    for (ISampler* sampler : samplers) {
        append(sampler->createSnapshotIterator());
    }
}

EventGroupStreamIterator::EventGroupStreamIterator(const std::vector<ISampler*>& samplers)
{
    for (ISampler* sampler : samplers) {
        append(sampler->createStreamIterator());
    }
}

} // namespace zel::log::detail
