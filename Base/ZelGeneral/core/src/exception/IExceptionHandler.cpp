#include "ZelGeneral/exception/IExceptionHandler.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/crashdump/CrashDumpMarker.h"

namespace zel::exception {

namespace {

// Installed at start-up, before the first thread body runs.
std::atomic<IExceptionHandler*> g_defaultExceptionHandler{nullptr};

} // namespace

IExceptionHandler* defaultExceptionHandler()
{
    return g_defaultExceptionHandler.load();
}

void installDefaultExceptionHandler(IExceptionHandler* handler)
{
    g_defaultExceptionHandler.store(handler);
}

void runThreadBody(bool catchExceptions, IExceptionHandler*& handler, const ThreadInfo& thread,
                   const std::function<void()>& work)
{
    CrashDumpMarker::installFaultHook();
    if (catchExceptions && handler == nullptr) {
        handler = defaultExceptionHandler();
    }
    if (!catchExceptions || handler == nullptr) {
        try {
            work();
        } catch (...) {
            if (catchExceptions) {
                DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", "No exception handler installed");
            }
            CrashDumpMarker::write();
            throw;
        }
        return;
    }
    try {
        work();
    } catch (const std::exception& exception) {
        handler->handle(thread, exception);
    } catch (...) {
        handler->handle(thread);
    }
}

} // namespace zel::exception
