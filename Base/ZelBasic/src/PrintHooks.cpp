// The process-wide print hooks.
#include "ZelBasic/PrintHooks.h"

#include <cstdarg>
#include <cstdio>

PrintHook printHook{&std::printf};
PrintXYHookFunction printXYHook = &printXYToStdout;

int printXYToStdout(long /*x*/, long /*y*/, const char* format, ...)
{
    if (format == nullptr) {
        return 0;
    }
    char buffer[300];
    va_list args;
    va_start(args, format);
    // Text beyond 299 characters is cut, but the result is the full length: 400 characters print
    // 299 and return 400.
    int result = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    buffer[sizeof(buffer) - 1] = '\0';
    // Printed through "%s" so that percent signs in the finished text are not read as formats
    // again.
    std::printf("%s", buffer);
    return result;
}
