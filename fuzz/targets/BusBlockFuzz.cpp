// The bus's frame block as another process may have left it: the input
// overwrites the fields every process of the bus can write (the shared
// 184-byte block, the dense queue indices, the control words and frames of
// the receive queues; the net mutex is left alone), then the block is used
// as a connect, a send, a clean-up and a receiver use it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "NetBlock.h"
#include "ObjectNames.h"

namespace {

// The bytes of the layout an input may write, in the order it writes them.
struct Piece {
    std::size_t offset;
    std::size_t size;
};

constexpr int kQueuesWritten = 4;
constexpr std::size_t kFramesWritten = 8;

class FuzzBlock {
public:
    FuzzBlock() : m_names("kalder-fuzz-" + std::to_string(::getpid()))
    {
        m_block = trevo::NetBlock::create(m_names, 0);
        if (!m_block) {
            std::abort();
        }
        m_pristine.reset(new trevo::NetBlockLayout(m_block->layout()));
        m_pieces[m_pieceCount++] = {0, offsetof(trevo::NetBlockLayout, magic)};
        m_pieces[m_pieceCount++] = {offsetof(trevo::NetBlockLayout, queueOf), sizeof(trevo::NetBlockLayout::queueOf)};
        for (int q = 0; q < kQueuesWritten; ++q) {
            const std::size_t queue = offsetof(trevo::NetBlockLayout, queues) + q * sizeof(trevo::ReceiveQueue);
            m_pieces[m_pieceCount++] = {queue + offsetof(trevo::ReceiveQueue, used),
                                        offsetof(trevo::ReceiveQueue, stalledTail) + 4};
            m_pieces[m_pieceCount++] = {queue + offsetof(trevo::ReceiveQueue, tail), 4};
            m_pieces[m_pieceCount++] = {queue + offsetof(trevo::ReceiveQueue, frames),
                                        kFramesWritten * sizeof(TrevoFrame)};
        }
    }
    ~FuzzBlock() { trevo::NetBlock::unlink(m_names, 0); }

    trevo::NetBlock& reset(const std::uint8_t* data, std::size_t size)
    {
        trevo::NetBlockLayout& layout = m_block->layout();
        // Everything but the mutex back to the new block's state.
        const std::size_t mutexAt = offsetof(trevo::NetBlockLayout, mutex);
        const std::size_t afterMutex = mutexAt + sizeof(pthread_mutex_t);
        auto* bytes = reinterpret_cast<unsigned char*>(&layout);
        const auto* pristine = reinterpret_cast<const unsigned char*>(m_pristine.get());
        std::memcpy(bytes, pristine, mutexAt);
        std::memcpy(bytes + afterMutex, pristine + afterMutex, sizeof(trevo::NetBlockLayout) - afterMutex);
        for (std::size_t i = 0; i < m_pieceCount && size > 0; ++i) {
            const std::size_t n = std::min(size, m_pieces[i].size);
            std::memcpy(bytes + m_pieces[i].offset, data, n);
            data += n;
            size -= n;
        }
        return *m_block;
    }

private:
    trevo::ObjectNames m_names;
    std::shared_ptr<trevo::NetBlock> m_block;
    std::unique_ptr<trevo::NetBlockLayout> m_pristine;
    Piece m_pieces[2 + 3 * kQueuesWritten];
    std::size_t m_pieceCount = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzBlock fuzzBlock;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    trevo::NetBlock& block = fuzzBlock.reset(data + 1, size - 1);
    const int queue = choice % TREVO_MAX_CONNECTIONS;
    TrevoFrame frame{};
    frame.id = 0x181;
    frame.length = 2;
    {
        trevo::NetLock lock(block);
        if (!lock.held()) {
            return 0;
        }
        block.clients();
        if (choice & 0x20) {
            block.repair();
        }
        if (choice & 0x40) {
            block.addConnection(77, 1234, trevo::ownProcess());
        }
        std::uint32_t sleepers = 0;
        // A queue the sender gave up waiting for, or none.
        const int stalled = (choice & 0x10) != 0 ? (queue + 1) % TREVO_MAX_CONNECTIONS : -1;
        block.send(frame, queue, -1, stalled, sleepers);
        block.wakeQueues(sleepers);
        block.removeEndedConnections();
        if (choice & 0x80) {
            block.removeConnection(queue);
        }
    }
    TrevoFrame out[16];
    for (int q = 0; q < 4; ++q) {
        block.hasFrames(q);
        std::uint32_t taken = 0;
        block.take(q, out, 16, taken);
        block.countTaken(q, taken);
        block.dropped(q);
    }
    return 0;
}
