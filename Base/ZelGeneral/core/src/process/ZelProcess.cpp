/*
 * Passes a process's CAN requests on to two function pointers kept in one table, so that the
 * process code calls no CAN driver directly. Both pointers are null until installCanFunctions has
 * run; until then a request is reported as an assert and dropped.
 */
#include "ZelGeneral/process/ZelProcess.h"

#include "ZelBasic/DebugInfo.h"

namespace {

// Installed at start-up, before the first process runs.
ZelProcess::CanFunctions g_zelProcessCanFunctions{nullptr, nullptr};

void reportNoCanFunctions(int line)
{
    DebugInfo::reportAssertFormatted("ZelProcess", line, "%s", "No CAN functions installed");
}

} // namespace

void ZelProcess::installCanFunctions(const CanFunctions& functions) { g_zelProcessCanFunctions = functions; }

void ZelProcess::registerCanReceiver(const CanMailHeader& header)
{
    if (g_zelProcessCanFunctions.subscribe == nullptr) {
        reportNoCanFunctions(__LINE__);
        return;
    }
    g_zelProcessCanFunctions.subscribe(getProcessIdent().getProcessId(), header);
}

// Unlike a registration, the mail is passed on without this process's id.
void ZelProcess::sendCanMail(const CanMail& mail)
{
    if (g_zelProcessCanFunctions.send == nullptr) {
        reportNoCanFunctions(__LINE__);
        return;
    }
    g_zelProcessCanFunctions.send(mail);
}
