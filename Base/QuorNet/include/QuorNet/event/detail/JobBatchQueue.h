// zel::events::detail::JobBatchQueue: the items waiting for the jobs of one
// single-job spooler, handed to them in batches, so that a burst of items
// costs one hand-over to a pool thread and back per batch instead of one
// per item.
//
//     if (queue->add(item)) spooler->submit(job over queue);  // any thread
//     job: for (item : queue->take()) ...; report the batch to the context
//     context, once the batch is handled: if (queue->finish()) submit again
//
// add: queues the item; true when the queue was idle and the caller must
//   submit a job for it, false while a job is on its way.
// take: on the job's thread, the oldest items, at most kJobBatchItems of
//   them, in the order they were added.
// finish: after the owner handled a batch; true when items came meanwhile
//   and the caller must submit the next job, else the queue is idle again.
//
// As long as one job at a time works on a queue, items leave in the order
// they came. Thread-safe.
#ifndef QUORNET_EVENT_DETAIL_JOBBATCHQUEUE_H
#define QUORNET_EVENT_DETAIL_JOBBATCHQUEUE_H

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <mutex>
#include <vector>

namespace zel::events::detail {

// Keeps the first item of a batch from waiting long for the last one.
constexpr std::size_t kJobBatchItems = 64;

template <class T>
class JobBatchQueue {
public:
    bool add(T item)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_items.push_back(std::move(item));
        if (m_scheduled) {
            return false;
        }
        m_scheduled = true;
        return true;
    }

    std::vector<T> take()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto end = m_items.begin() + static_cast<std::ptrdiff_t>(std::min(m_items.size(), kJobBatchItems));
        std::vector<T> batch(std::make_move_iterator(m_items.begin()), std::make_move_iterator(end));
        m_items.erase(m_items.begin(), end);
        return batch;
    }

    bool finish()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_scheduled = !m_items.empty();
        return m_scheduled;
    }

private:
    std::mutex m_lock;
    std::deque<T> m_items;
    bool m_scheduled = false;
};

} // namespace zel::events::detail

#endif
