// DebugInfo, the process-wide failed-check reporter.
//
// A failed-check report never throws: it prints
//     "ASSERT: %s, line: %ld\n"
// with the bare file name through printHook, and sends (file, line) to the
// installed AssertSenderBase; reports made before a sender exists are queued
// (the last 190, file text cut to 199 characters) and handed over oldest
// first by setAssertSender. The caller goes on with a harmless result.
//
// Every failed check is reported through these functions and names its
// source in one of two ways: the file and line of the check (__FILE__, or
// the file's own name that the file declares once at its top, with
// __LINE__), or, where the report is a fixed text that leaves the program,
// a fixed source name with a fixed number in the line field, both
// constants. The fixed numbers are named k...Check: they are the check's
// fixed id, no line of this file. Another file's name never goes with
// __LINE__: that line would be of this file, and move with every edit of
// it; and __FILE__ never goes with a fixed number, which is no line of it.
//     if (index < 0) { DebugInfo::reportAssert(__FILE__, __LINE__); return false; }
//     DebugInfo::reportAssertValue(kSource, kRefusedCheck, index);
#ifndef ZELBASIC_DEBUGINFO_H
#define ZELBASIC_DEBUGINFO_H

#include <cstdarg>
#include <cstdint>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelMutexBase.h"

// Time-tag function: (bare file, line) -> unsigned 32-bit time. The default
// returns 0; start-up installs the OS tick count in milliseconds.
typedef std::uint32_t (*TimeTagFunction)(const char* file, std::int32_t line);

// One pending report: file text (at most 199 significant characters, always
// NUL-terminated) and line.
struct AssItem {
    char file[200];
    std::int32_t line;
};

class DebugInfo {
public:
    // The handler, created on first use under the singleton mutex (with a
    // second look after locking).
    static DebugInfo* instance();

    // Reports a failed check; the file path is cut to its last component
    // (after the last backslash; a slash also separates, for __FILE__ on
    // Linux).
    static void reportAssert(const char* file, std::int32_t line);
    // Reports "%s(%ld)" of the bare file name and the value (at most 99
    // characters) with the line.
    static void reportAssertValue(const char* file, std::int32_t line, std::int32_t value);
    // Formats the message (at most 299 characters) and reports "%s(%s)" of
    // the bare file name and the message with the line.
    static void reportAssertFormatted(const char* file, std::int32_t line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void reportAssertFormattedV(const char* file, std::int32_t line, const char* format,
                                       va_list args) __attribute__((format(printf, 3, 0)));

    // Installs the sender and hands over the pending reports oldest first;
    // the pending queue is deleted. A null sender uninstalls (reports queue
    // again). A report whose send throws is dropped; a report made from
    // inside a send (on the same thread) is printed only, never sent. Sends
    // run outside the lock, side by side; this returns once the sends that
    // other threads began before it have ended, so the previous sender may
    // be deleted then.
    static void setAssertSender(AssertSenderBase* sender);
    static AssertSenderBase* getAssertSender();

    // Installs the global mutex (start-up: the ZelMutex "DebugInfoMutex").
    // Installing a second time, or installing none, is a failed check; the
    // new value is stored all the same. Not owned.
    static void setMutex(ZelMutexBase* mutex);
    static ZelMutexBase* getMutex();

    // Replaces the time-tag function (null restores the default, which
    // returns 0).
    static void setTimeTagFunction(TimeTagFunction function);
    // Prints "TIMETAG: %lu %s, line: %ld\n" through printHook.
    static void timeTag(const char* file, std::int32_t line);
    // Formats the message (at most 299 characters) and prints the TIMETAG
    // line with "%s(%s)" of the bare file name and the message in place of
    // the file name.
    static void timeTagFormatted(const char* file, std::int32_t line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // The last path component of a file text (after the last '\' or '/');
    // an empty text for null.
    static const char* bareFileName(const char* file);

    // Number of reports waiting for a sender (0 when no queue exists).
    static long pendingCount();

    // For tests only: uninstalls sender, mutex and time-tag function and
    // deletes the pending queue. Not thread-safe.
    static void resetForTesting();

    DebugInfo(const DebugInfo&) = delete;
    DebugInfo& operator=(const DebugInfo&) = delete;

private:
    DebugInfo();
    ~DebugInfo();

    // The core report: file already cut (or built), line.
    void report(const char* file, std::int32_t line);
    // The start-up lock, then the installed mutex if any; locked receives
    // the mutex taken, for the matching unlock.
    void lockGlobal(ZelMutexBase*& locked);
    void unlockGlobal(ZelMutexBase* locked);
    class GlobalLock;
    // Hands the pending reports to the sender and installs it; under the
    // global lock.
    void installSender(AssertSenderBase* sender);

    struct Impl;
    Impl* m_impl;
};

#endif
