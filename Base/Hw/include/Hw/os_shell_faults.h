// Processor faults. They cannot become C++ exceptions on Linux: a handler for
// SIGSEGV, SIGFPE, SIGBUS and SIGILL prints the fault's text, calls the
// installed crash-dump hook and ends the program with the signal.
//
// Fault texts: "AccViolation" (SIGSEGV, SIGBUS), "DivByZero", "Overflow",
// "Underflow" (SIGFPE by its cause), "Unknown" (anything else).
#ifndef HW_OS_SHELL_FAULTS_H
#define HW_OS_SHELL_FAULTS_H

// Called on the faulting thread, once, before the program ends. It should do
// as little as it can (the process state is not trustworthy); a hook that has
// not returned after 5 seconds is cut short by SIGALRM, which ends the
// program.
typedef void (*OSH_CrashDumpHook)(int signalNumber, const char* faultText);

// Installs the handlers (once per process) and an alternate signal stack for
// the calling thread, so that a stack overflow is caught too. Every process
// and task thread body calls it first.
void OSH_installExceptionTranslator();
// Null removes the hook.
void OSH_setCrashDumpHook(OSH_CrashDumpHook hook);

// The fault text of a signal and its si_code.
const char* OSH_getFaultText(int signalNumber, int code);

#endif
