// The process-wide print hooks. Text output of the framework goes
// through printHook and printXYHook; both default to the standard output and
// are redirected to the console's print list when the console starts
// (the console installs printText and printTextXY).
#ifndef ZELBASIC_PRINTHOOKS_H
#define ZELBASIC_PRINTHOOKS_H

#include <atomic>

// printf-style text output.
typedef int (*PrintHookFunction)(const char* format, ...);
// printf-style output at a screen position (column x, row y).
typedef int (*PrintXYHookFunction)(long x, long y, const char* format, ...);

// The printf-style hook itself: called like the function it holds, and
// replaced by assigning a function. Any thread may replace it while others
// print through it; each print calls the function installed when it began.
class PrintHook {
public:
    constexpr explicit PrintHook(PrintHookFunction function) : m_function(function) {}
    PrintHook(const PrintHook&) = delete;
    PrintHook& operator=(const PrintHook&) = delete;

    PrintHook& operator=(PrintHookFunction function)
    {
        m_function.store(function);
        return *this;
    }
    operator PrintHookFunction() const { return m_function.load(); }

    template <class... Args>
    int operator()(const char* format, Args... args) const
    {
        return m_function.load()(format, args...);
    }

private:
    std::atomic<PrintHookFunction> m_function;
};

// Default: the standard output's printf.
extern PrintHook printHook;
// Default: printXYToStdout.
extern PrintXYHookFunction printXYHook;

// Formats at most 299 characters and writes them to the standard output with
// "%s", ignoring the position. Returns the formatter's result.
int printXYToStdout(long x, long y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

#endif
