/*
 * Runs a sampler in step with the sync process: orders for logging, reload and copying to the CCI
 * reach it in onSync, and its own work follows in onPostRunSync.
 */
#include "SignalLogger/LogOnSyncProcess.h"

#include "Base/module/CurrentModule.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace siglog {

std::int32_t LogOnSyncProcess::processIdOfModuleType(std::int32_t moduleType)
{
    return moduleType == 0 ? -145 : moduleType == 1 ? -146 : -2;
}

// The base is constructed before m_sampler, so getProcessIdent can already be used for it.
LogOnSyncProcess::LogOnSyncProcess(bool localServer, TaskPriority priority)
    : SyncProcess(processIdOfModuleType(currentModuleType()),
                  ProcessSetup{priority, StackSize{16384}, MailboxSize{300}}, "LogOnSyncProcess", 0, true),
      m_sampler(getProcessIdent(), localServer)
{
    DataBaseAccess database;
    database.setBool(ownItem(DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE), true);
    database.subscribe(ownItem(DBI_SIGNAL_LOGGING_ON), getProcessIdent(), false, true);
    database.subscribe(ownItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC), getProcessIdent(), false, true);
    database.subscribe(ownItem(DBI_SIGNAL_LOGGING_COPY_TO_CCI), getProcessIdent(), false, true);
}

void LogOnSyncProcess::onSync()
{
    ZelMail mail;
    // Each sync takes at most one mail, so three waiting orders need three syncs. A mail with
    // another id is taken out and ignored.
    if (tryReceive(mail) && mail.getMsgId() == DbParamOrder::kMessageId) {
        DbParamOrder order;
        order.fromMail(mail);
        m_sampler.onParameterOrder(order);
    }
}

void LogOnSyncProcess::onPostRunSync() { m_sampler.postRun(); }

} // namespace siglog
