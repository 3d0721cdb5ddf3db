// IAutoDrillCommandBroker: a queue of automatic-drilling command codes.
// An empty queue answers code 11 and false.
#ifndef AUTODRILLING_IAUTODRILLCOMMANDBROKER_H
#define AUTODRILLING_IAUTODRILLCOMMANDBROKER_H

#include <cstdint>

class IAutoDrillCommandBroker {
public:
    // The oldest code, left queued.
    virtual bool peekCommand(std::int32_t& command) = 0;
    // The oldest code, removed.
    virtual bool takeCommand(std::int32_t& command) = 0;
    virtual void addCommand(std::int32_t command) = 0;
    virtual bool isEmpty() = 0;

protected:
    ~IAutoDrillCommandBroker() = default;
};

#endif
