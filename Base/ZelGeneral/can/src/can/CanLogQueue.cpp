#include "ZelGeneral/can/CanLogQueue.h"

#include <vector>

#include "Hw/IMemory.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelDateProvider.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelTimeProvider.h"

namespace zel::can {

ICanLogQueue::~ICanLogQueue() = default;

CanLogQueue::CanLogQueue(zel::memory::IMemory& memory, std::int32_t blockSize, std::int32_t blockCount,
                         zel::time::ILocalClock* clock)
    : m_memory(memory), m_clock(clock), m_blockSize(blockSize), m_blocks(blockCount, false), m_dateCell(-1),
      m_timeCell(-1)
{
    for (std::int32_t i = 0; i < blockCount; ++i) {
        const std::int32_t area = allocateArea(blockSize);
        if (!m_blocks.push(Block{area, !m_memory.isZero(area)})) {
            throw zel::assert::AssertionFailure("CanLogQueue", 43, "Queue is full");
        }
    }
    m_dateCell = allocateArea(4);
    m_timeCell = allocateArea(4);
}

CanLogQueue::~CanLogQueue() = default;

std::int32_t CanLogQueue::allocateArea(std::int32_t size)
{
    const std::int32_t area = m_memory.allocate(size, 1, nullptr);
    if (area < 0) {
        throw zel::assert::AssertionFailure("CanLogQueue", 43, "Queue is full");
    }
    return area;
}

void CanLogQueue::push(const unsigned char* bytes)
{
    Block block{};
    if (!m_blocks.pop(block)) {
        throw zel::assert::AssertionFailure("CanLogQueue", 50, "Queue is empty");
    }
    m_memory.write(block.area, bytes);
    block.used = true;
    if (!m_blocks.push(block)) {
        throw zel::assert::AssertionFailure("CanLogQueue", 52, "Queue is full");
    }
    const std::int32_t date = ZelDateProvider(m_clock).getDate();
    const std::int32_t time = ZelTimeProvider(m_clock).currentTime();
    m_memory.write(m_dateCell, &date);
    m_memory.write(m_timeCell, &time);
}

bool CanLogQueue::next(unsigned char* bytes, std::int32_t& position)
{
    std::int32_t index = 0;
    for (ZelList<Block>::Node* node = m_blocks.getList().getHead(); node != nullptr; node = node->next, ++index) {
        if (index < position || !node->value.used) {
            continue;
        }
        m_memory.read(node->value.area, bytes);
        position = index + 1;
        return true;
    }
    position = index;
    return false;
}

void CanLogQueue::clear()
{
    const std::vector<unsigned char> zeros(static_cast<std::size_t>(m_blockSize), 0);
    for (ZelList<Block>::Node* node = m_blocks.getList().getHead(); node != nullptr; node = node->next) {
        m_memory.write(node->value.area, zeros.data());
        node->value.used = false;
    }
}

bool CanLogQueue::isEmpty() const
{
    for (ZelList<Block>::Node* node = m_blocks.getList().getHead(); node != nullptr; node = node->next) {
        if (node->value.used) {
            return false;
        }
    }
    return true;
}

ZelString& CanLogQueue::getLastLoggingTime(ZelString& out) const
{
    std::int32_t date = 0;
    std::int32_t time = 0;
    m_memory.read(m_dateCell, &date);
    m_memory.read(m_timeCell, &time);
    ZelString timeText;
    ZelDateProvider::formatDate(date, out);
    out += " ";
    out += ZelTimeProvider::formatTime(time, timeText);
    return out;
}

} // namespace zel::can
