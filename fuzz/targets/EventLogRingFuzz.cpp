// The event log's NV-RAM ring: the slots as NV-RAM left them, then adds,
// range requests and new starts. The first byte gives the capacity (1 to
// 16), then 5 bytes per slot (used flag in bit 0, entry id little-endian),
// then operations of a byte each, with their arguments:
//
//     0  one add               1  <n>: n % 64 adds
//     2  <type> <count:4> <from-id:4>: a range request (the type a signed
//        byte), walked as the event log process walks it
//     3  a new start over the same NV-RAM
//
// After every step the ring holds together: its head follows its tail by
// its count, every range walks over entries only, and a new start finds
// the ring that memory holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Base/eventreport/EventLogInNVRam.h"
#include "FuzzSupport.h"
#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/NvVariables.h"

namespace {

using zel::eventreport::EventEntry;
using zel::eventreport::EventLogInNVRam;
using zel::eventreport::EventLogStorage;

struct RingInput {
    const std::uint8_t* at;
    const std::uint8_t* end;

    bool has(std::size_t count) const { return static_cast<std::size_t>(end - at) >= count; }
    std::uint8_t byte() { return has(1) ? *at++ : 0; }
    std::int32_t word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        return static_cast<std::int32_t>(value);
    }
};

// The NV-RAM in memory with the event log's variable, made again for each
// start as a program start makes it.
class RingRig {
public:
    explicit RingRig(std::int32_t capacity) : m_capacity(capacity)
    {
        m_list.append({EventLogInNVRam::kNvVariableId, EventLogStorage::kSize, capacity});
    }

    NvVariables& registry()
    {
        store.reset();
        m_registry.reset();
        m_nvRam = std::make_unique<NvRam>(&m_device);
        m_registry = std::make_unique<NvVariables>(m_nvRam.get(), m_list);
        return *m_registry;
    }
    void start() { store = std::make_unique<EventLogInNVRam>(registry(), m_capacity); }

    std::unique_ptr<EventLogInNVRam> store;

private:
    std::int32_t m_capacity;
    zel::memory::BufferMemoryDevice m_device{2, 65536};
    NvVarTable m_list;
    std::unique_ptr<NvRam> m_nvRam;
    std::unique_ptr<NvVariables> m_registry;
};

void holdsTogether(EventLogInNVRam& store)
{
    const std::int32_t capacity = store.getCapacity();
    const std::int32_t head = store.getHead();
    const std::int32_t tail = store.getTail();
    const std::int32_t count = store.getCount();
    if (head < 0 || head >= capacity || tail < 0 || tail >= capacity || count < 0 || count > capacity ||
        (tail + count) % capacity != head) {
        std::abort();
    }
    EventEntry entry;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!store.getEntry(entry, (tail + i) % capacity)) {
            std::abort();
        }
    }
}

void walkRange(EventLogInNVRam& store, std::int32_t type, std::int32_t count, std::int32_t fromId)
{
    std::int32_t start = 0;
    bool reverse = false;
    const bool known = type >= 0 && type <= 3;
    if (store.getRange(type, count, fromId, start, reverse) != known) {
        std::abort();
    }
    if (!known) {
        return;
    }
    if (count < 0 || count > store.getCount()) {
        std::abort();
    }
    // A backward walk of the types 0 to 2 starts where the forward one
    // does and may leave the entries (as the process's walk does); one of
    // type 3 runs from before its from-id to at most the oldest.
    if (reverse && type != 3) {
        return;
    }
    const std::int32_t capacity = store.getCapacity();
    EventEntry entry;
    std::int32_t index = start;
    for (std::int32_t i = 0; i < count; ++i) {
        if (index < 0 || index >= capacity || !store.getEntry(entry, index)) {
            std::abort();
        }
        index = reverse ? (index == 0 ? capacity - 1 : index - 1) : (index + 1 == capacity ? 0 : index + 1);
    }
}

void startsAlike(RingRig& rig)
{
    const std::int32_t head = rig.store->getHead();
    const std::int32_t tail = rig.store->getTail();
    const std::int32_t count = rig.store->getCount();
    const std::int32_t next = rig.store->getNextEntryId();
    rig.start();
    if (rig.store->getHead() != head || rig.store->getTail() != tail || rig.store->getCount() != count ||
        rig.store->getNextEntryId() != next) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    RingInput input{data, data + size};
    const std::int32_t capacity = 1 + input.byte() % 16;
    RingRig rig(capacity);
    {
        NVvar<EventLogStorage> slots(rig.registry(), EventLogInNVRam::kNvVariableId, capacity);
        for (std::int32_t i = 0; i < capacity; ++i) {
            EventLogStorage element{};
            element.setUsed((input.byte() & 1) != 0);
            EventEntry entry;
            entry.m_entryId = input.word();
            entry.m_eventId = i;
            element.store(entry);
            slots.write(element, i);
        }
    }
    rig.start();
    holdsTogether(*rig.store);
    startsAlike(rig);
    EventEntry entry;
    while (input.has(1)) {
        switch (input.byte() % 4) {
        case 0:
            rig.store->add(entry);
            break;
        case 1:
            for (int n = input.byte() % 64; n > 0; --n) {
                rig.store->add(entry);
            }
            break;
        case 2: {
            const std::int32_t type = static_cast<std::int8_t>(input.byte());
            const std::int32_t count = input.word();
            walkRange(*rig.store, type, count, input.word());
            break;
        }
        default:
            startsAlike(rig);
            break;
        }
        holdsTogether(*rig.store);
    }
    startsAlike(rig);
    return 0;
}
