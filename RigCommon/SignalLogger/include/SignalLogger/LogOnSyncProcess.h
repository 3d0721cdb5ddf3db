// LogOnSyncProcess: the sync process that runs the LogOnSyncSampler. In
// each sync step it takes at most one waiting mail (a change order of the
// logging items); after each cycle the sampler samples. Created by the
// application's start-up right after the signal logging, with a local
// server. Process id: -145 on an application module, -146 on a display,
// -2 on any other.
#ifndef SIGNALLOGGER_LOGONSYNCPROCESS_H
#define SIGNALLOGGER_LOGONSYNCPROCESS_H

#include <cstdint>

#include "SignalLogger/LogOnSyncSampler.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace siglog {

class LogOnSyncProcess : public SyncProcess {
public:
    LogOnSyncProcess(bool localServer, TaskPriority priority);

    static std::int32_t processIdOfModuleType(std::int32_t moduleType);
    LogOnSyncSampler& getSampler() { return m_sampler; }

protected:
    void onSync() override;
    void onPostRunSync() override;

private:
    LogOnSyncSampler m_sampler;
};

} // namespace siglog

#endif
