// Test helper: records the lines printed through printHook while it lives.
#ifndef ZELGENERAL_TESTS_PRINTCAPTURE_H
#define ZELGENERAL_TESTS_PRINTCAPTURE_H

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "ZelBasic/PrintHooks.h"

// Swaps the global printHook for a static function that appends the formatted text of each call to
// a list, which the query methods read under a mutex. The hook is a plain function pointer and
// carries no object, so list and mutex are statics shared by all instances: a new capture empties
// the list, and nested ones must end in reverse order to restore the hook.
class PrintCapture {
public:
    PrintCapture() : m_previous(printHook)
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines().clear();
        printHook = &PrintCapture::capture;
    }
    ~PrintCapture() { printHook = m_previous; }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    bool contains(const std::string& part) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const std::string& line : lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A line printed exactly so.
    bool hasLine(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const std::string& line : lines()) {
            // An entry is the whole text of one call, so a newline printed with it counts:
            // "done\n" does not equal "done".
            if (line == text) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> all() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return lines();
    }

private:
    __attribute__((format(printf, 1, 2))) static int capture(const char* format, ...)
    {
        char buffer[512];
        va_list args;
        va_start(args, format);
        // Keeps at most 511 characters plus the terminator, yet returns the untruncated length: a
        // 600-character text is stored cut, with result 600.
        const int result = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        std::lock_guard<std::mutex> lock(mutex());
        lines().push_back(buffer);
        return result;
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> l;
        return l;
    }

    PrintHookFunction m_previous;
};

#endif
