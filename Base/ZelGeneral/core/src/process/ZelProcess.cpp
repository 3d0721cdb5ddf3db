#include "ZelGeneral/process/ZelProcess.h"

#include "ZelBasic/DebugInfo.h"

namespace {

// Filled by static initialisers, before any process runs.
ZelProcess::CanFunctions g_zelProcessCanFunctions{nullptr, nullptr};

} // namespace

void ZelProcess::installCanFunctions(const CanFunctions& functions) { g_zelProcessCanFunctions = functions; }

void ZelProcess::registerCanReceiver(const CanMailHeader& header)
{
    if (g_zelProcessCanFunctions.subscribe == nullptr) {
        DebugInfo::reportAssert("ZelProcess", __LINE__);
        return;
    }
    g_zelProcessCanFunctions.subscribe(getProcessIdent().getProcessId(), header);
}

void ZelProcess::sendCanMail(const CanMail& mail)
{
    if (g_zelProcessCanFunctions.send == nullptr) {
        DebugInfo::reportAssert("ZelProcess", __LINE__);
        return;
    }
    g_zelProcessCanFunctions.send(mail);
}
