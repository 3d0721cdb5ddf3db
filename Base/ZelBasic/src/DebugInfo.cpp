// DebugInfo, the process-wide failed-check reporter.
#include "ZelBasic/DebugInfo.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelQueue.h"

namespace {

// Capacity of the pending queue: the last 190 reports are kept.
constexpr long kPendingCapacity = 190;

std::uint32_t defaultTimeTag(const char* /*file*/, std::int32_t /*line*/)
{
    return 0;
}

std::atomic<DebugInfo*> g_instance{nullptr};

// Guards the pending queue while no DebugInfo mutex is installed (the I/O
// simulator installs none). It is taken before the installed mutex as well, so
// that a thread that locked before the mutex was installed and one that locks
// after both keep to the same lock.
std::recursive_mutex& fallbackMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// Set while this thread is inside a sender's send: a report made from there
// is printed only, so that it neither recurses into the sender nor refills
// the queue being handed over.
thread_local bool t_inSend = false;

class SendScope {
public:
    SendScope() : m_previous(t_inSend) { t_inSend = true; }
    ~SendScope() { t_inSend = m_previous; }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    bool m_previous;
};

void sendGuarded(AssertSenderBase* sender, const char* file, std::int32_t line)
{
    SendScope scope;
    sender->send(file, line);
}

// Takes the time tag of the bare file name and line, then prints it with
// the shown text when a print function is set.
void tagTime(const std::atomic<TimeTagFunction>& tag, const PrintHook& print, const char* bare,
             const char* shown, std::int32_t line)
{
    const TimeTagFunction function = tag.load();
    const std::uint32_t time = function(bare, line);
    const PrintHookFunction printNow = print;
    if (printNow != nullptr) {
        printNow("TIMETAG: %lu %s, line: %ld\n", static_cast<unsigned long>(time), shown, static_cast<long>(line));
    }
}

} // namespace

AssertSenderBase::~AssertSenderBase() = default;

struct DebugInfo::Impl {
    // Sends to the installed sender, outside every other lock, and answers
    // true; false when none is installed. Counted while it runs, so that
    // setAssertSender can wait for it.
    bool sendToInstalled(const char* file, std::int32_t line)
    {
        AssertSenderBase* installed = nullptr;
        {
            const std::lock_guard<std::mutex> lock(senderMutex);
            installed = sender;
            if (installed == nullptr) {
                return false;
            }
            ++sendsInFlight;
        }
        const SendCount count(*this);
        sendGuarded(installed, file, line);
        return true;
    }

    // Ends the count of one send, also when it throws.
    class SendCount {
    public:
        explicit SendCount(Impl& impl) : m_impl(impl) {}
        ~SendCount()
        {
            const std::lock_guard<std::mutex> lock(m_impl.senderMutex);
            if (--m_impl.sendsInFlight == 0) {
                m_impl.sendsDone.notify_all();
            }
        }
        SendCount(const SendCount&) = delete;
        SendCount& operator=(const SendCount&) = delete;

    private:
        Impl& m_impl;
    };

    // The installed sender and the sends running, under their own mutex,
    // which is held for no call out.
    std::mutex senderMutex;
    std::condition_variable sendsDone;
    AssertSenderBase* sender = nullptr;
    long sendsInFlight = 0;
    ZelQueue<AssItem>* pending = nullptr;
    // The print function is read through printHook at each use, so a later
    // change of the hook takes effect.
    PrintHook& print = printHook;
    std::atomic<TimeTagFunction> timeTag{&defaultTimeTag};
    std::atomic<ZelMutexBase*> mutex{nullptr};
};

DebugInfo::DebugInfo() : m_impl(new Impl()) {}

DebugInfo::~DebugInfo()
{
    delete m_impl->pending;
    delete m_impl;
}

DebugInfo* DebugInfo::instance()
{
    return createOnce(g_instance, [] { return new DebugInfo(); });
}

const char* DebugInfo::bareFileName(const char* file)
{
    if (file == nullptr) {
        return "";
    }
    const char* bare = file;
    for (const char* p = file; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') {
            bare = p + 1;
        }
    }
    return bare;
}

void DebugInfo::lockGlobal(ZelMutexBase*& locked)
{
    fallbackMutex().lock();
    locked = m_impl->mutex.load();
    if (locked != nullptr) {
        try {
            locked->lock();
        } catch (...) {
            fallbackMutex().unlock();
            throw;
        }
    }
}

void DebugInfo::unlockGlobal(ZelMutexBase* locked)
{
    if (locked != nullptr) {
        locked->unlock();
    }
    fallbackMutex().unlock();
}

// Holds the global lock for a scope; releases what lockGlobal took.
class DebugInfo::GlobalLock {
public:
    explicit GlobalLock(DebugInfo* info) : m_info(info), m_locked(nullptr) { m_info->lockGlobal(m_locked); }
    ~GlobalLock() { m_info->unlockGlobal(m_locked); }
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;

private:
    DebugInfo* m_info;
    ZelMutexBase* m_locked;
};

void DebugInfo::report(const char* file, std::int32_t line)
{
    if (file == nullptr) {
        file = "";
    }
    // A report never throws: a failing sender, allocation or print hook is
    // swallowed. A report made from inside a sender's send on this thread is
    // only printed.
    try {
        if (!t_inSend && !m_impl->sendToInstalled(file, line)) {
            AssItem item;
            std::strncpy(item.file, file, sizeof(item.file) - 1);
            item.file[sizeof(item.file) - 1] = '\0';
            item.line = line;

            // A sender is installed under the global lock: one installed
            // since the look above takes the report, or it is queued for
            // the next one.
            GlobalLock lock(this);
            if (!m_impl->sendToInstalled(file, line)) {
                if (m_impl->pending == nullptr) {
                    m_impl->pending = new ZelQueue<AssItem>(kPendingCapacity, true);
                }
                m_impl->pending->push(item);
            }
        }
    } catch (...) {
        // The report goes unsent; it is still printed below.
    }
    try {
        PrintHookFunction print = m_impl->print;
        if (print != nullptr) {
            print("ASSERT: %s, line: %ld\n", file, static_cast<long>(line));
        }
    } catch (...) {
        // A failing print hook has nowhere left to report to.
    }
}

void DebugInfo::reportAssert(const char* file, std::int32_t line)
{
    instance()->report(bareFileName(file), line);
}

void DebugInfo::reportAssertValue(const char* file, std::int32_t line, std::int32_t value)
{
    char text[100];
    std::snprintf(text, sizeof(text), "%s(%ld)", bareFileName(file), static_cast<long>(value));
    text[sizeof(text) - 1] = '\0';
    instance()->report(text, line);
}

void DebugInfo::reportAssertFormattedV(const char* file, std::int32_t line, const char* format, va_list args)
{
    char message[300];
    message[0] = '\0';
    if (format != nullptr) {
        std::vsnprintf(message, sizeof(message), format, args);
    }
    message[sizeof(message) - 1] = '\0';
    char text[600];
    std::snprintf(text, sizeof(text), "%s(%s)", bareFileName(file), message);
    text[sizeof(text) - 1] = '\0';
    instance()->report(text, line);
}

void DebugInfo::reportAssertFormatted(const char* file, std::int32_t line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportAssertFormattedV(file, line, format, args);
    va_end(args);
}

void DebugInfo::setAssertSender(AssertSenderBase* sender)
{
    DebugInfo* self = instance();
    Impl& impl = *self->m_impl;
    {
        GlobalLock lock(self);
        self->installSender(sender);
    }
    // The sends already running on other threads end first (the previous
    // sender may be deleted once this returns); a send of this thread that
    // installs is not waited for.
    std::unique_lock<std::mutex> lock(impl.senderMutex);
    const long own = t_inSend ? 1 : 0;
    impl.sendsDone.wait(lock, [&impl, own] { return impl.sendsInFlight <= own; });
}

void DebugInfo::installSender(AssertSenderBase* sender)
{
    if (m_impl->pending != nullptr && sender != nullptr) {
        // A send that throws loses its own report only; reports made from
        // inside a send are printed, never queued, so the queue runs dry.
        AssItem item;
        while (m_impl->pending->pop(item)) {
            try {
                sendGuarded(sender, item.file, item.line);
            } catch (...) {
                // Only this report is lost; the next ones are still sent.
            }
        }
        delete m_impl->pending;
        m_impl->pending = nullptr;
    }
    const std::lock_guard<std::mutex> lock(m_impl->senderMutex);
    m_impl->sender = sender;
}

AssertSenderBase* DebugInfo::getAssertSender()
{
    Impl& impl = *instance()->m_impl;
    const std::lock_guard<std::mutex> lock(impl.senderMutex);
    return impl.sender;
}

void DebugInfo::setMutex(ZelMutexBase* mutex)
{
    ZelMutexBase* previous = instance()->m_impl->mutex.exchange(mutex);
    if (previous != nullptr || mutex == nullptr) {
        reportAssert(__FILE__, __LINE__);
    }
}

ZelMutexBase* DebugInfo::getMutex()
{
    return instance()->m_impl->mutex.load();
}

void DebugInfo::setTimeTagFunction(TimeTagFunction function)
{
    instance()->m_impl->timeTag.store(function != nullptr ? function : &defaultTimeTag);
}

void DebugInfo::timeTag(const char* file, std::int32_t line)
{
    DebugInfo* self = instance();
    const char* bare = bareFileName(file);
    tagTime(self->m_impl->timeTag, self->m_impl->print, bare, bare, line);
}

void DebugInfo::timeTagFormatted(const char* file, std::int32_t line, const char* format, ...)
{
    DebugInfo* self = instance();
    const char* bare = bareFileName(file);
    char message[300];
    message[0] = '\0';
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(message, sizeof(message), format, args);
        va_end(args);
    }
    message[sizeof(message) - 1] = '\0';
    char text[600];
    std::snprintf(text, sizeof(text), "%s(%s)", bare, message);
    text[sizeof(text) - 1] = '\0';
    tagTime(self->m_impl->timeTag, self->m_impl->print, bare, text, line);
}

long DebugInfo::pendingCount()
{
    DebugInfo* self = instance();
    GlobalLock lock(self);
    return self->m_impl->pending != nullptr ? self->m_impl->pending->count() : 0;
}

void DebugInfo::resetForTesting()
{
    DebugInfo* self = instance();
    {
        const std::lock_guard<std::mutex> lock(self->m_impl->senderMutex);
        self->m_impl->sender = nullptr;
    }
    self->m_impl->mutex.store(nullptr);
    self->m_impl->timeTag.store(&defaultTimeTag);
    delete self->m_impl->pending;
    self->m_impl->pending = nullptr;
}
