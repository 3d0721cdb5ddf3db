// HeartbeatCanModule: the run shared by the simulated modules that send a
// heartbeat (the SYNC-driven and the SDO-configured ones). The task loops:
// it waits up to 1000 ms for a frame and hands it to handle under the module
// lock (a disconnected module drops it); an empty wait sends a due
// heartbeat instead (while connected). After each pass afterPass runs,
// without the lock.
//
// setState stores an accepted state in the heartbeat frame as well.
#ifndef HELVIKBASE_HEARTBEATCANMODULE_H
#define HELVIKBASE_HEARTBEATCANMODULE_H

#include <cstdint>

#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/SimulatedCanModule.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

class HeartbeatCanModule : public SimulatedCanModule {
public:
    // The pause before and after the status frame of a SYNC.
    static constexpr std::uint32_t kSyncPauseMs = 10;

    void run() override;
    bool setState(std::uint8_t state) override;

protected:
    // The heartbeat may be a member of the derived module; it is only used
    // once the task runs or a state is set.
    HeartbeatCanModule(const char* source, std::int32_t postLine, HeartbeatProducer& heartbeat);

    // Once, when the task starts.
    virtual void beforeRun() {}
    // One frame of the mailbox, with the module lock held.
    virtual void handle(const CanMail& mail) = 0;
    // After every pass of the loop, without the lock.
    virtual void afterPass() {}

    void tickHeartbeat() { m_heartbeatSender.tick(); }
    // True for the first NMT frame of the run only.
    bool takeFirstNmt();
    bool nmtSeen() const { return m_nmtSeen; }
    // An output watchdog that has run out is stopped and reset: true once
    // for each run-out.
    static bool takeRunOut(ZelStopWatch& watchdog);
    // The status frame of a SYNC, after the input frames: send runs between
    // two pauses.
    template <class Send>
    static void sendBetweenSyncPauses(Send send)
    {
        OSH_sleep(kSyncPauseMs);
        send();
        OSH_sleep(kSyncPauseMs);
    }

private:
    HeartbeatProducer& m_heartbeatSender;
    bool m_nmtSeen;
};

#endif
