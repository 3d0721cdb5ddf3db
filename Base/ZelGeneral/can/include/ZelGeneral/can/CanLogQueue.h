// zel::can::CanLogQueue: a CAN log queue of blockCount blocks of blockSize
// bytes, each an area of the given memory (the ordinary RAM or the reserved
// NV-RAM), with two 4-byte cells for the date (yyyymmdd) and the time
// (hhmmss) of the last push.
//
// A block that holds a non-zero byte when the queue is made counts as used:
// blocks kept in NV-RAM from before a restart are read again. The order of
// the blocks is the allocation order; a push writes the front block and
// moves it to the back.
//
// Failed checks thrown (zel::assert::AssertionFailure, source
// "CanLogQueue"): "Queue is full" (line 43) when the memory has no room for
// the blocks or cells; "Queue is empty" (line 50) on a push into a queue of
// no blocks. Not locked: its logger serialises the access.
#ifndef ZELGENERAL_CAN_CANLOGQUEUE_H
#define ZELGENERAL_CAN_CANLOGQUEUE_H

#include <cstdint>

#include "ZelBasic/ZelQueue.h"
#include "ZelGeneral/can/ICanLogQueue.h"

namespace zel {
namespace memory {
class IMemory;
}
namespace time {
class ILocalClock;
}

namespace can {

class CanLogQueue : public ICanLogQueue {
public:
    // The memory (and the clock: null is the process-wide local clock) is
    // not owned and must outlive the queue.
    CanLogQueue(zel::memory::IMemory& memory, std::int32_t blockSize, std::int32_t blockCount,
                zel::time::ILocalClock* clock = nullptr);
    CanLogQueue(const CanLogQueue&) = delete;
    CanLogQueue& operator=(const CanLogQueue&) = delete;

    void push(const unsigned char* bytes) override;
    ~CanLogQueue() override;
    bool next(unsigned char* bytes, std::int32_t& position) override;
    void clear() override;
    bool isEmpty() const override;
    ZelString& getLastLoggingTime(ZelString& out) const override;
    std::int32_t getBlockSize() const override { return m_blockSize; }

private:
    struct Block {
        std::int32_t area;
        bool used;
    };

    std::int32_t allocateArea(std::int32_t size);

    zel::memory::IMemory& m_memory;
    zel::time::ILocalClock* m_clock;
    std::int32_t m_blockSize;
    ZelQueue<Block> m_blocks;
    std::int32_t m_dateCell;
    std::int32_t m_timeCell;
};

} // namespace can
} // namespace zel

#endif
