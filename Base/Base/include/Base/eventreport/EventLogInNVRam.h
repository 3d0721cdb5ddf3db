// EventLogInNVRam: the event report as a ring in the NV variable -3 (one
// 80-byte EventLogStorage element per slot), so that it survives a restart:
// the ring's head, tail, count and next entry id are found again from the
// elements' used flags and entry ids when the store is made. The ring found
// is the run of used slots with consecutive ids that ends at the largest id
// (EntryIds.h: after 2147483647 comes 0); a used slot outside that run, as
// damaged NV-RAM can hold, has its used flag cleared in NV-RAM too. The slots are
// mirrored in memory; each add writes its one element. A variable that is
// not registered with this layout leaves the store in memory only (the
// accessor reports each refused read and write). Used from the event log
// process's thread only.
#ifndef BASE_EVENTREPORT_EVENTLOGINNVRAM_H
#define BASE_EVENTREPORT_EVENTLOGINNVRAM_H

#include <cstdint>
#include <vector>

#include "Base/eventreport/CountedEventLog.h"
#include "Base/eventreport/EventLogStorage.h"
#include "ZelGeneral/database/NvVariables.h"

namespace zel::eventreport {

class EventLogInNVRam : public CountedEventLog {
public:
    static constexpr std::int32_t kNvVariableId = -3;

    // Over the program's NV variables, or over the given registry (not
    // owned).
    explicit EventLogInNVRam(std::int32_t capacity);
    EventLogInNVRam(NvVariables& registry, std::int32_t capacity);

    void add(EventEntry entry) override;
    bool getEntry(EventEntry& entry, std::int32_t index) override;
    // Type 3 as every log answers it (rangeAroundId, OrderedRange.h), the
    // index taken round the ring.
    bool getRange(std::int32_t type, std::int32_t& count, std::int32_t fromId, std::int32_t& start,
                  bool& reverse) override;
    // Clears every slot's used flag in NV-RAM; ids start at 0 again.
    void clear() override;

    std::int32_t getHead() const { return m_head; }
    std::int32_t getTail() const { return m_tail; }

private:
    void recover();
    std::int32_t wrap(std::int32_t index) const { return index < m_capacity ? index : index - m_capacity; }
    std::int32_t before(std::int32_t index) const { return index > 0 ? index - 1 : m_capacity - 1; }
    bool usedAt(std::int32_t index) const { return m_ring[static_cast<std::size_t>(index)].isUsed(); }

    NVvar<EventLogStorage> m_nvStorage;
    std::vector<EventLogStorage> m_ring;
    std::int32_t m_head;
    std::int32_t m_tail;
};

} // namespace zel::eventreport

#endif
