#include "MailBox.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "Hw/os_shell_sync.h"
#include "ShellChecks.h"
#include "WaitResult.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::os {

namespace {
std::atomic<bool> g_limitWarning{false};

void reportMailBoxError(std::int32_t line)
{
    DebugInfo::reportAssert(checks::kMailbox, line);
}

// Holds the box lock for one scope.
class Locked {
public:
    explicit Locked(pthread_mutex_t& lock) : m_lock(lock) { pthread_mutex_lock(&m_lock); }
    ~Locked() { pthread_mutex_unlock(&m_lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pthread_mutex_t& m_lock;
};
} // namespace

MailBox::MailBox(std::int32_t mailSize, std::int32_t slotCount, std::int32_t tableIndex,
                 const char* name)
    : m_mailSize(mailSize),
      m_slotCount(slotCount),
      m_warningLimit(slotCount * 9 / 10)
{
    if (name != nullptr) {
        m_name = name;
    } else {
        m_name.format("NMB%d", static_cast<int>(tableIndex));
    }
    m_slots = new (std::nothrow) unsigned char*[static_cast<std::size_t>(slotCount)]();
    if (m_slots == nullptr) {
        reportMailBoxError(checks::kSlotArray);
        return;
    }
    for (std::int32_t i = 0; i < slotCount; ++i) {
        m_slots[i] = new (std::nothrow) unsigned char[static_cast<std::size_t>(mailSize)]();
        if (m_slots[i] == nullptr) {
            reportMailBoxError(checks::kSlotArray);
            return;
        }
    }
    m_lockReady = pthread_mutex_init(&m_lock, nullptr) == 0;
    if (!m_lockReady) {
        reportMailBoxError(checks::kBoxSemaphore);
        return;
    }
    m_ready = true;
}

MailBox::~MailBox()
{
    if (m_lockReady) {
        pthread_mutex_destroy(&m_lock);
    }
    if (m_slots != nullptr) {
        for (std::int32_t i = 0; i < m_slotCount; ++i) {
            delete[] m_slots[i];
        }
        delete[] m_slots;
    }
}

void MailBox::setLimitWarning(bool on)
{
    g_limitWarning.store(on);
}

void MailBox::reportLimit(std::int32_t line, std::int32_t nameLine, std::int32_t ownerLine,
                          const char* text)
{
    DebugInfo::reportAssertFormatted(checks::kMailbox, line, "%s", text);
    DebugInfo::reportAssertFormatted(checks::kMailbox, nameLine, "%s", m_name.c_str());
    DebugInfo::reportAssertFormatted(checks::kMailbox, ownerLine, "%s", m_owner.c_str());
}

bool MailBox::awaitLocked(bool forMail, std::uint32_t milliseconds)
{
    FutexCondition& condition = forMail ? m_mailWaiting : m_slotFree;
    const auto reached = [this, forMail] { return forMail ? m_count > 0 : m_count < m_slotCount; };
    if (reached()) {
        return true;
    }
    if (milliseconds == 0) {
        return false;
    }
    const bool forever = milliseconds == OSH_INFINITE;
    const timespec deadline = forever ? timespec{} : monotonicDeadline(milliseconds);
    while (!reached()) {
        if (!condition.wait(m_lock, forever ? nullptr : &deadline)) {
            return reached();
        }
    }
    return true;
}

bool MailBox::send(const void* message, bool urgent, std::uint32_t milliseconds)
{
    if (message == nullptr) {
        reportMailBoxError(checks::kNullMessage);
        return false;
    }
    // The limit report prints, and printing may post into this very box: it
    // is made once the box is unlocked.
    bool exceeded = false;
    {
        Locked locked(m_lock);
        if (!awaitLocked(false, milliseconds)) {
            return false;
        }
        const std::int32_t i = m_writeIndex;
        m_writeIndex = (m_writeIndex + 1) % m_slotCount;
        if (g_limitWarning.load(std::memory_order_relaxed)) {
            if (!m_overLimit && m_count > m_warningLimit) {
                m_overLimit = true;
                exceeded = true;
            }
            if (m_count > m_maxCount) {
                m_maxCount = m_count;
            }
        }
        ++m_count;
        unsigned char* p = m_slots[i];
        if (urgent && i != m_readIndex) {
            for (std::int32_t j = i; j != m_readIndex;) {
                const std::int32_t previous = j == 0 ? m_slotCount - 1 : j - 1;
                m_slots[j] = m_slots[previous];
                j = previous;
            }
            m_slots[m_readIndex] = p;
        }
        std::memcpy(p, message, static_cast<std::size_t>(m_mailSize));
    }
    m_mailWaiting.notifyOne();
    if (exceeded) {
        reportLimit(checks::kLimitExceeded, checks::kLimitExceededName, checks::kLimitExceededOwner,
                    "Mailbox limit exceeded");
    }
    return true;
}

bool MailBox::receive(void* buffer, std::uint32_t milliseconds)
{
    if (buffer == nullptr) {
        reportMailBoxError(checks::kNullMessage);
        return false;
    }
    bool below = false;
    {
        Locked locked(m_lock);
        if (!awaitLocked(true, milliseconds)) {
            return false;
        }
        const std::int32_t i = m_readIndex;
        --m_count;
        m_readIndex = (m_readIndex + 1) % m_slotCount;
        if (g_limitWarning.load(std::memory_order_relaxed) && m_overLimit &&
            m_count <= m_warningLimit) {
            m_overLimit = false;
            below = true;
        }
        std::memcpy(buffer, m_slots[i], static_cast<std::size_t>(m_mailSize));
    }
    m_slotFree.notifyOne();
    if (below) {
        reportLimit(checks::kBelowLimit, checks::kBelowLimitName, checks::kBelowLimitOwner,
                    "Mailbox is below limit");
    }
    return true;
}

std::int32_t MailBox::getCount()
{
    Locked locked(m_lock);
    return m_count;
}

std::int32_t MailBox::getMaxCount()
{
    Locked locked(m_lock);
    return m_maxCount;
}

int MailBox::formatInfo(char* buffer, std::size_t size)
{
    Locked locked(m_lock);
    const int length = std::snprintf(buffer, size, "%30s : %-20s Max : %4d of %4d\n",
                                     m_owner.c_str(), m_name.c_str(), static_cast<int>(m_maxCount),
                                     static_cast<int>(m_slotCount));
    if (length < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<std::size_t>(length) < size ? length : static_cast<int>(size) - 1;
}

} // namespace zel::os
