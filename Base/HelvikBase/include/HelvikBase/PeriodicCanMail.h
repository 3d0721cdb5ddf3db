// PeriodicCanMail: the heartbeat of the simulated resolver and operator
// units (function code 14, one byte: the NMT state). start sends it at
// once; tick sends it again when more than 1000 ms have passed since the
// last send, on the module clock.
#ifndef HELVIKBASE_PERIODICCANMAIL_H
#define HELVIKBASE_PERIODICCANMAIL_H

#include <cstdint>

#include "HelvikBase/ModuleHeartbeat.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanMail.h"

class PeriodicCanMail : public ModuleHeartbeat {
public:
    static constexpr std::int32_t kPeriodMs = 1000;

    PeriodicCanMail();
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void tick() override;
    void setStateByte(std::uint8_t state) override { m_frame.data[0] = state; }

private:
    ZelStopWatch m_watch;
    CanMail m_frame;
};

#endif
