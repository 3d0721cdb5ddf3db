// The process-wide print hooks. Text output of the framework goes
// through printHook and printXYHook; both default to the standard output and
// are redirected to the console's print list when the console starts
// (the console installs printText and printTextXY).
#ifndef ZELBASIC_PRINTHOOKS_H
#define ZELBASIC_PRINTHOOKS_H

// printf-style text output.
typedef int (*PrintHookFunction)(const char* format, ...);
// printf-style output at a screen position (column x, row y).
typedef int (*PrintXYHookFunction)(long x, long y, const char* format, ...);

// Default: the standard output's printf.
extern PrintHookFunction printHook;
// Default: printXYToStdout.
extern PrintXYHookFunction printXYHook;

// Formats at most 299 characters and writes them to the standard output with
// "%s", ignoring the position. Returns the formatter's result.
int printXYToStdout(long x, long y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

#endif
