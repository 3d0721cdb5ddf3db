#include "ZelGeneral/exception/IExceptionHandler.h"

#include "ZelGeneral/crashdump/CrashDumpMarker.h"

namespace zel::exception {

namespace {

// Set by static initialisers, before any thread body runs.
IExceptionHandler* g_defaultExceptionHandler = nullptr;

} // namespace

IExceptionHandler* defaultExceptionHandler() { return g_defaultExceptionHandler; }

void installDefaultExceptionHandler(IExceptionHandler* handler) { g_defaultExceptionHandler = handler; }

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
