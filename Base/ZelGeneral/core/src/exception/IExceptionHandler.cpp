#include "ZelGeneral/exception/IExceptionHandler.h"

#include "ZelGeneral/crashdump/CrashDumpMarker.h"

namespace zel {
namespace exception {

namespace {

// Set by static initialisers, before any thread body runs.
IExceptionHandler* g_defaultExceptionHandler = nullptr;

} // namespace

IExceptionHandler* defaultExceptionHandler() { return g_defaultExceptionHandler; }

void installDefaultExceptionHandler(IExceptionHandler* handler) { g_defaultExceptionHandler = handler; }

void rethrowWithoutHandler(const IExceptionHandler* handler)
{
    if (handler == nullptr) {
        CrashDumpMarker::write();
        throw;
    }
}

} // namespace exception
} // namespace zel
