// SimNmtNode: the NMT state of a simulated CANopen node and the state its
// heartbeat shows. The node starts pre-operational (heartbeat 0x7F);
// command 0x80 returns it there, command 0x01 from pre-operational makes it
// run (heartbeat 5) when the node is ready to start. A command's byte 1 is
// the node addressed, 0 for every node. applyAndPrint also prints the
// module's line for the change; heartbeat is the frame that shows the state.
#ifndef HELVIKRIG_SIMNMTNODE_H
#define HELVIKRIG_SIMNMTNODE_H

#include <atomic>
#include <cstdint>

#include "Hw/PrintList.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"

class SimNmtNode {
public:
    enum class Change { None, PreOperational, Running };

    // Applies an NMT command for the node, of at least two bytes (shorter
    // ones and those for other nodes change nothing); answers the change.
    Change apply(const CanMail& command, std::int32_t node, bool readyToStart)
    {
        if (command.length < 2 || (command.data[1] != 0 && command.data[1] != node)) {
            return Change::None;
        }
        if (command.data[0] == 0x80) {
            m_preOperational = true;
            m_running = false;
            m_heartbeatState = 0x7F;
            return Change::PreOperational;
        }
        if (command.data[0] == 0x01 && m_preOperational && readyToStart) {
            m_preOperational = false;
            m_running = true;
            m_heartbeatState = 5;
            return Change::Running;
        }
        return Change::None;
    }

    // Applies the command as apply does and prints the module's line for a
    // change: "<module> m_PreOp" or "<module> m_running".
    Change applyAndPrint(const CanMail& command, std::int32_t node, bool readyToStart, const char* module)
    {
        const Change change = apply(command, node, readyToStart);
        if (change == Change::PreOperational) {
            printText("%s m_PreOp", module);
        } else if (change == Change::Running) {
            printText("%s m_running", module);
        }
        return change;
    }

    bool isRunning() const { return m_running; }
    std::uint8_t heartbeatState() const { return m_heartbeatState; }

    // The module's heartbeat frame on the net: one byte, the heartbeat state.
    CanMail heartbeat(std::uint16_t net, std::int32_t module) const
    {
        CanMail frame(CanMailHeader(net, canopen::kHeartbeatFunction, false, module));
        frame.length = 1;
        frame.data[0] = m_heartbeatState;
        return frame;
    }

private:
    std::atomic<bool> m_preOperational{true};
    std::atomic<bool> m_running{false};
    std::atomic<std::uint8_t> m_heartbeatState{0x7F};
};

#endif
