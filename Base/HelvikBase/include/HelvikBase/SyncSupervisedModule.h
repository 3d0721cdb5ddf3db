// SyncSupervisedModule: the run shared by the simulated modules that App
// drives by SYNC with an optional supervision time (the IoT2, the
// decoders, the resolver and the operator units).
//
// The task takes the module's command frames (fc 10, registered with its
// creation), reads the process-wide SYNC supervision switch once, then
// loops: it waits up to 1000 ms for a frame and hands it to handle under
// the module lock (a disconnected module drops it); an empty wait sends a
// due heartbeat instead (while connected). After each pass checkOutputs
// runs (without the lock) and, with the switch on, a module whose
// supervision watch has run out falls to the stopped state. A module ends
// its SYNC handling with syncHandled: the heartbeat check, then the
// supervision watch restarts for the supervision time (units of 10 ms)
// when one is set.
//
// setState stores an accepted state in the heartbeat frame as well.
#ifndef HELVIKBASE_SYNCSUPERVISEDMODULE_H
#define HELVIKBASE_SYNCSUPERVISEDMODULE_H

#include <cstdint>

#include "HelvikBase/ModuleHeartbeat.h"
#include "HelvikBase/SimulatedCanModule.h"
#include "Hw/ZelStopWatch.h"

class SyncSupervisedModule : public SimulatedCanModule {
public:
    void run() override;
    bool setState(std::uint8_t state) override;

protected:
    // The heartbeat is a member of the derived module; it is only used
    // once the task runs or a state is set.
    SyncSupervisedModule(const char* source, std::int32_t postLine, ModuleHeartbeat& heartbeat);

    // One frame of the mailbox, with the module lock held.
    virtual void handle(const CanMail& mail) = 0;
    // After every pass of the loop, without the lock: output watchdogs.
    virtual void checkOutputs() {}

    void syncHandled();
    // True for the first NMT frame of the run only.
    bool takeFirstNmt();
    bool nmtSeen() const { return m_nmtSeen; }

private:
    ModuleHeartbeat& m_heartbeatSender;
    bool m_nmtSeen;
    bool m_supervision;
    ZelStopWatch m_supervisionWatch;
};

#endif
