// ModuleHeartbeat: what a module's run needs of its heartbeat sender
// (PeriodicCanMail or HeartbeatProducer): tick sends the heartbeat when
// its period has passed, setStateByte puts the NMT state into the frame.
#ifndef HELVIKBASE_MODULEHEARTBEAT_H
#define HELVIKBASE_MODULEHEARTBEAT_H

#include <cstdint>

class ModuleHeartbeat {
public:
    virtual ~ModuleHeartbeat() = default;
    virtual void tick() = 0;
    virtual void setStateByte(std::uint8_t state) = 0;
};

#endif
