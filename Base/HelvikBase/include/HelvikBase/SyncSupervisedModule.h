// SyncSupervisedModule: the run shared by the simulated modules that App
// drives by SYNC with an optional supervision time (the module classes
// derived from it).
//
// The task takes the module's command frames (fc 10, registered with its
// creation), reads the process-wide SYNC supervision switch once, then
// runs the heartbeat module's loop (HeartbeatCanModule.h). After each pass
// checkOutputs runs (without the lock) and, with the switch on, a module
// whose supervision watch has run out falls to the stopped state. A module
// ends its SYNC handling with syncHandled: the heartbeat check, then the
// supervision watch restarts for the supervision time (units of 10 ms)
// when one is set.
//
// A module is silent while stopped (state 4) with its silent-when-stopped
// flag set (off at the start); its command messages carry the flag in bit
// 7 of a byte.
#ifndef HELVIKBASE_SYNCSUPERVISEDMODULE_H
#define HELVIKBASE_SYNCSUPERVISEDMODULE_H

#include <cstdint>

#include "HelvikBase/HeartbeatCanModule.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanOpenCodes.h"

class SyncSupervisedModule : public HeartbeatCanModule {
protected:
    // The heartbeat is a member of the derived module; it is only used
    // once the task runs or a state is set.
    SyncSupervisedModule(const char* source, std::int32_t postLine, HeartbeatProducer& heartbeat);

    // After every pass of the loop, without the lock: output watchdogs.
    virtual void checkOutputs() {}

    void syncHandled();

    bool silent() const { return m_silentWhenStopped && getState() == canopen::kStoppedState; }
    void setSilentWhenStopped(bool on) { m_silentWhenStopped = on; }
    // The flag from bit 7 of the byte.
    void takeSilentFlag(std::uint8_t flags) { m_silentWhenStopped = (flags & 0x80) != 0; }

private:
    void beforeRun() override;
    void afterPass() override;

    bool m_supervision;
    ZelStopWatch m_supervisionWatch;
    bool m_silentWhenStopped;
};

#endif
