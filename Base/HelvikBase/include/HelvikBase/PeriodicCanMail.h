// PeriodicCanMail: the heartbeat of the simulated resolver and operator
// units: a HeartbeatProducer whose period is 1000 ms from start on (they
// take no transmission settings).
#ifndef HELVIKBASE_PERIODICCANMAIL_H
#define HELVIKBASE_PERIODICCANMAIL_H

#include <cstdint>

#include "HelvikBase/HeartbeatProducer.h"

class PeriodicCanMail : public HeartbeatProducer {
public:
    static constexpr std::int32_t kPeriodMs = 1000;

    PeriodicCanMail() : HeartbeatProducer(kPeriodMs) {}
};

#endif
