// zel::events::LatestKeyedEventRepublishFilter<EventType, Key>: a republish
// filter that keeps, per key, the event of EventType (or derived from it)
// with the highest publication number; an event of an equal number replaces
// the kept one, an older one is dropped. Replayed, the kept events come in
// publication order. The key of an event is given at construction (for the
// start-up's filters the 16-byte id of the peer or of the node the event
// carries: RepublishKey).
//
// Events of other types leave the filter unchanged. The filter has no lock:
// the republisher calls it from its own thread only.
#ifndef BASE_STARTUP_LATESTKEYEDEVENTREPUBLISHFILTER_H
#define BASE_STARTUP_LATESTKEYEDEVENTREPUBLISHFILTER_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ZelGeneral/event/IRepublishFilter.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace zel::events {

// The 16-byte id of a peer or a node; equal when all 16 bytes are.
using RepublishKey = std::array<std::uint8_t, 16>;

template <class EventType, class Key = RepublishKey>
class LatestKeyedEventRepublishFilter : public IRepublishFilter, public SingleEventHandler<EventType> {
public:
    using KeyOf = std::function<Key(const EventType&)>;

    explicit LatestKeyedEventRepublishFilter(KeyOf keyOf) : m_keyOf(std::move(keyOf)) {}

    using SingleEventHandler<EventType>::handle;

    void record(const TimeStampedEvent& event) override
    {
        if (!event.event) {
            return;
        }
        m_current = &event;
        SingleEventHandler<EventType>::handle(*event.event);
        m_current = nullptr;
    }

    void replay(ITimeStampedEventInserter& inserter) override
    {
        if (m_unsorted) {
            std::sort(m_kept.begin(), m_kept.end(),
                      [](const Entry& a, const Entry& b) { return a.event.stamp < b.event.stamp; });
            m_unsorted = false;
        }
        for (const Entry& entry : m_kept) {
            inserter.insert(entry.event);
        }
    }

    void handle(const EventType& event) override
    {
        const Key key = m_keyOf(event);
        for (Entry& entry : m_kept) {
            if (entry.key == key) {
                if (m_current->stamp >= entry.event.stamp) {
                    entry.event = *m_current;
                    m_unsorted = true;
                }
                return;
            }
        }
        m_kept.push_back(Entry{key, *m_current});
        m_unsorted = true;
    }

    std::size_t size() const { return m_kept.size(); }

private:
    struct Entry {
        Key key;
        TimeStampedEvent event;
    };

    KeyOf m_keyOf;
    std::vector<Entry> m_kept;
    bool m_unsorted = false;
    const TimeStampedEvent* m_current = nullptr;
};

} // namespace zel::events

#endif
