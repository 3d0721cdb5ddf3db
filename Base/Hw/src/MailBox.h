// zel::os::MailBox: the bounded queue of fixed-size messages behind the OS
// shell's OSH_Mailbox handles.
//
// A ring of slot pointers, each to a buffer of mail-size bytes allocated at
// creation; sending and receiving never allocate. The box lock is held only
// for the index work and the copy: a sender waiting for a free slot, or a
// receiver waiting for a mail, waits on a condition (CLOCK_MONOTONIC) with the
// lock released. The mail count is the one authority on full and empty, so a
// send never finds the box full after its wait and a receive never finds it
// empty. An urgent send rotates slot pointers, not message bytes, to put its
// mail in front of the waiting ones.
#ifndef HW_MAILBOX_H
#define HW_MAILBOX_H

#include <pthread.h>

#include <cstdint>
#include <cstddef>

#include "FutexCondition.h"
#include "ZelBasic/ZelString.h"

namespace zel::os {

class MailBox {
public:
    // Named by the given name, else "NMB" and the table index. Check ready()
    // before use: a box whose buffers or conditions could not be set up is
    // reported and must be discarded.
    MailBox(std::int32_t mailSize, std::int32_t slotCount, std::int32_t tableIndex,
            const char* name);
    virtual ~MailBox();
    MailBox(const MailBox&) = delete;
    MailBox& operator=(const MailBox&) = delete;

    bool ready() const { return m_ready; }

    // False on time-out or failure (a null message or a failed wait is
    // reported). OSH_INFINITE waits without limit, 0 does not wait.
    bool send(const void* message, bool urgent, std::uint32_t milliseconds);
    bool receive(void* buffer, std::uint32_t milliseconds);

    std::int32_t getCount();
    std::int32_t getMaxCount();
    std::int32_t getSlotCount() const { return m_slotCount; }
    std::int32_t getMailSize() const { return m_mailSize; }
    const ZelString& getName() const { return m_name; }

    // "%30s : %-20s Max : %4d of %4d\n" of owner, name, high-water mark and
    // slot count, cut to the buffer; returns the text length.
    int formatInfo(char* buffer, std::size_t size);

    // Process-wide switch of the limit reports (and of the high-water mark).
    static void setLimitWarning(bool on);

private:
    // With the lock held: waits until a mail is waiting (forMail) or a slot
    // is free, at most the time-out; whether it came.
    bool awaitLocked(bool forMail, std::uint32_t milliseconds);
    void reportLimit(std::int32_t line, std::int32_t nameLine, std::int32_t ownerLine,
                     const char* text);

    pthread_mutex_t m_lock{};
    FutexCondition m_mailWaiting;
    FutexCondition m_slotFree;
    bool m_lockReady = false;
    std::int32_t m_writeIndex = 0;
    std::int32_t m_readIndex = 0;
    unsigned char** m_slots = nullptr;
    std::int32_t m_mailSize;
    std::int32_t m_slotCount;
    std::int32_t m_count = 0;
    std::int32_t m_maxCount = 0;
    std::int32_t m_warningLimit;
    bool m_overLimit = false;
    ZelString m_name;
    ZelString m_owner;
    bool m_ready = false;
};

} // namespace zel::os

#endif
