// AutoDrillCommandBroker: the unbounded first-in first-out queue of
// automatic-drilling command codes, guarded by a mutex so that any thread
// may add, peek and take.
#ifndef AUTODRILLING_AUTODRILLCOMMANDBROKER_H
#define AUTODRILLING_AUTODRILLCOMMANDBROKER_H

#include <cstdint>

#include "AutoDrilling/IAutoDrillCommandBroker.h"
#include "MainDrillFSM/CommandQueue.h"

class AutoDrillCommandBroker final : public IAutoDrillCommandBroker {
public:
    static constexpr std::int32_t kNoCommand = 11;

    AutoDrillCommandBroker() = default;
    AutoDrillCommandBroker(const AutoDrillCommandBroker&) = delete;
    AutoDrillCommandBroker& operator=(const AutoDrillCommandBroker&) = delete;

    bool peekCommand(std::int32_t& command) override;
    bool takeCommand(std::int32_t& command) override;
    void addCommand(std::int32_t command) override;
    bool isEmpty() override;

private:
    rb::drillfsm::CommandQueue m_commands;
};

#endif
