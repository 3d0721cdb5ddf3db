// The sync process, the post office and the machine of a
// ZelSyncWorkerThread.
#ifndef ZELGENERAL_SRC_THREAD_ZELSYNCWORKERTHREADIMPL_H
#define ZELGENERAL_SRC_THREAD_ZELSYNCWORKERTHREADIMPL_H

#include <cstdint>

#include "JobThreadState.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/sync/SyncProcess.h"
#include "ZelGeneral/thread/SyncRunnableFsm.h"
#include "ZelGeneral/thread/WorkerThreadPostOffice.h"

namespace zel::thread {

class ISyncRunnable;

namespace detail {

class ZelSyncWorkerThreadImpl : public SyncProcess, public JobThreadState {
public:
    ZelSyncWorkerThreadImpl(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                            std::int32_t syncGroup, bool startLater);

    void setPriority(TaskPriority priority);
    std::int32_t getCycleTime() const;
    void execute(ISyncRunnable* r);
    void cancel();
    zel::mail::IPostOffice* getPostOffice() { return &m_postOffice; }

protected:
    void onRegistered() override;
    void onWaitForStart() override;
    void onStart() override;
    void onSync() override;
    void onPostRunSync() override;

private:
    // Guards every use of the machine; recursive, so a callback may hand
    // over or cancel on the sync thread.
    CriticalSection m_lock;
    SyncRunnableFsm m_fsm;
    zel::activecxt::detail::WorkerThreadPostOffice m_postOffice;
};

} // namespace detail
} // namespace zel::thread

#endif
