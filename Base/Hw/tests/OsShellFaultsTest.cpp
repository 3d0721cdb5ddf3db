#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "Hw/os_shell_faults.h"

namespace {

TEST(OsShellFaults, FaultTexts)
{
    const struct {
        int signalNumber;
        int code;
        const char* text;
    } cases[] = {
        {SIGSEGV, SEGV_MAPERR, "AccViolation"}, {SIGSEGV, SEGV_BNDERR, "ArrayOutOfBound"},
        {SIGBUS, BUS_ADRERR, "AccViolation"},   {SIGFPE, FPE_INTDIV, "DivByZero"},
        {SIGFPE, FPE_FLTDIV, "DivByZero"},      {SIGFPE, FPE_INTOVF, "Overflow"},
        {SIGFPE, FPE_FLTOVF, "Overflow"},       {SIGFPE, FPE_FLTUND, "Underflow"},
        {SIGFPE, FPE_FLTINV, "Unknown"},        {SIGILL, ILL_ILLOPC, "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(OSH_getFaultText(c.signalNumber, c.code), c.text) << c.signalNumber;
    }
}

// A segmentation fault in a program with the exception translator and the
// hook installed: the program ends by the signal, its error output matching
// the pattern.
void expectFaultEnds(OSH_CrashDumpHook hook, int endSignal, const char* output)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OSH_installExceptionTranslator();
            OSH_setCrashDumpHook(hook);
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(endSignal), output);
}

void markerHook(int, const char* text)
{
    const char prefix[] = "crash dump hook: ";
    const ssize_t a = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    const ssize_t b = write(STDERR_FILENO, text, std::strlen(text));
    (void)a;
    (void)b;
}

TEST(OsShellFaultsDeathTest, FaultCallsTheHookAndEndsTheProgram)
{
    expectFaultEnds(markerHook, SIGSEGV, "Fault: AccViolation\n(.|\n)*crash dump hook: AccViolation");
}

// Stands for a hook that waits for a lock the faulting thread holds.
void hangingHook(int, const char*)
{
    for (;;) {
        pause();
    }
}

TEST(OsShellFaultsDeathTest, HookThatHangsIsCutShortAndTheProgramEnds)
{
    expectFaultEnds(hangingHook, SIGALRM, "Fault: AccViolation");
}

} // namespace
