#include "ZelGeneral/database/DbCanLink.h"

#include "ZelBasic/DebugInfo.h"

namespace {

// Installed at start-up, before the first database is made.
DbCanLink g_dbCanLink{nullptr, nullptr};

} // namespace

void installDbCanLink(const DbCanLink& link) { g_dbCanLink = link; }

const DbCanLink& dbCanLink() { return g_dbCanLink; }

void reportNoDbCanLink(const char* file, int line)
{
    DebugInfo::reportAssertFormatted(file, line, "%s", "No CAN link installed");
}
