// NonBlockingWriteManager: one writer thread publishes a value of fixed size
// to any number of reader threads without a lock. The value lives in n equal
// buffers owned by the caller and used in turn; the manager's sequence
// counter tells the writer which buffer to fill and a reader which buffer
// holds the newest complete value and whether it was overwritten while being
// copied.
//
//     Writer:  long i = manager.beginWrite(); fill(buffers[i]); manager.endWrite();
//     Reader:  std::int32_t s;
//              do { s = manager.snapshot(); copy(buffers[manager.newestBuffer(s)]); }
//              while (!manager.isStillValid(s));
#ifndef ZELBASIC_NONBLOCKINGWRITEMANAGER_H
#define ZELBASIC_NONBLOCKINGWRITEMANAGER_H

#include <atomic>
#include <cstdint>

class NonBlockingWriteManager {
public:
    // n buffers, 2..32. A count outside that range is a failed check; the
    // manager works with it all the same, except that a count below 1 is
    // taken as 1 (there is always at least one buffer to name) and a count
    // above 2^28 - 1 as 2^28 - 1 (the counter holds two rounds at least).
    explicit NonBlockingWriteManager(std::int32_t bufferCount);
    // The same, continuing a sequence from the given counter (even, below
    // the wrap limit; anything else is a failed check and starts at 0).
    NonBlockingWriteManager(std::int32_t bufferCount, std::int32_t counter);

    // Index of the buffer to fill. Beginning while a write is in progress is
    // a failed check (there is one writer at a time).
    std::int32_t beginWrite();
    // Publishes the buffer filled since beginWrite.
    void endWrite();

    // The counter for a reader: even while no write is in progress.
    std::int32_t snapshot() const;
    // The buffer of the last write completed before the snapshot.
    std::int32_t newestBuffer(std::int32_t snapshot) const;
    // Whether the buffer named for the snapshot cannot have been written
    // since (at most n - 1 writes have begun).
    bool isStillValid(std::int32_t snapshot) const;

    std::int32_t getBufferCount() const { return m_bufferCount; }
    // The counter runs from 0 to below this limit, the largest multiple of
    // 2n not above 2^30 - 1.
    std::int32_t getWrapLimit() const { return m_wrapLimit; }

private:
    // Mutable: a reader's check ends with a read-modify-write of it.
    mutable std::atomic<std::int32_t> m_counter;
    std::int32_t m_start;
    std::int32_t m_bufferCount;
    std::int32_t m_wrapLimit;
};

#endif
