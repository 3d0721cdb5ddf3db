// HeartbeatProducer: the heartbeat of a simulated module (function code 14,
// identifier 0x700 + node, one byte: the module's NMT state). start sends
// the first one at once and sets the period to the start period (100 ms
// unless the owner gives another); tick sends the next when more than the
// period has passed since the last, on the module clock. The module calls
// tick at each SYNC and after each empty receive wait, so heartbeats never
// come more often than the period.
//
// configure takes a transmission-settings command (data byte 0 = 3): the
// period is data byte 5 in milliseconds, unlike the 10 ms units of the
// other times of that command. applyPeriod sets it from an init record.
// The resolver and the operator units take no transmission settings: their
// period is kFixedPeriodMs from start on.
#ifndef HELVIKBASE_HEARTBEATPRODUCER_H
#define HELVIKBASE_HEARTBEATPRODUCER_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanMail.h"

class HeartbeatProducer {
public:
    static constexpr std::int32_t kStartPeriodMs = 100;
    static constexpr std::int32_t kFixedPeriodMs = 1000;

    explicit HeartbeatProducer(std::int32_t startPeriodMs = kStartPeriodMs);

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void tick();
    void configure(const CanMail& command);
    void applyPeriod(std::int32_t periodMs) { m_periodMs = periodMs; }
    void setStateByte(std::uint8_t state) { m_frame.data[0] = state; }

    std::int32_t getPeriod() const { return m_periodMs; }

private:
    ZelStopWatch m_watch;
    CanMail m_frame;
    std::int32_t m_startPeriodMs;
    std::int32_t m_periodMs;
};

#endif
