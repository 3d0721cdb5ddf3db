// CustomIO: the base of the devices that the simulator models one by one
// (an analog output node, the engine controller, a length sensor, angle
// sensors, the drill). A custom I/O is a simulated CAN node with its own
// task and mailbox, a simulated item of its net (IoType CustomIo, module
// text "none"), an observer of other items and a timer listener. It comes
// in two flavours:
//
// - a CANopen node with a node number: frames of the function codes it
//   registers (registerCanId) arrive as CanMails and go to handleCanMail;
//   it sends its heartbeat (0x700 + node, one byte 05) when it starts and
//   then every 1000 ms on its clock (App declares a node dead after 3500 ms
//   without one), printing "Alive" with the first periodic one;
// - a raw-frame node numbered from a counter that starts at 100: the raw
//   frames put into its mailbox go to handleFrame.
// Every mail is handled, the first one included. The task is named
// "Net<net>_CustomIoEncoder_process_<node>" (priority 44, raw 43).
//
// A custom I/O joins its net's CustomIOs, whose task calls onNmt and onSync
// on its own thread; handleCanMail and handleFrame run on the node's task
// under the lock "CustomIO", onTimer on the Timer process. A model
// protects what these threads share. On a net that does not exist the
// constructor reports one failed check (source "CustomIO", line 59, raw
// 89) and the node gets no mailbox and no task. Custom I/Os are created at
// start-up, after the nets, and live to the end of the program.
#ifndef HELVIKBASE_CUSTOMIO_H
#define HELVIKBASE_CUSTOMIO_H

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/SimulatedItem.h"
#include "HelvikBase/TimerListener.h"
#include "Hw/DDCanNet.h"
#include "Hw/ZelMutex.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class CustomIO : public Task, public SimulatedItem, public Observer, public TimerListener {
public:
    static constexpr std::int32_t kHeartbeatPeriodMs = 1000;
    static constexpr std::int32_t kFirstRawNode = 100;
    static constexpr ProcessSetup kSetup{TaskPriority::kCustomIO, StackSize{16384}, MailboxSize{200}};
    // The priority of a raw module's task.
    static constexpr TaskPriority kRawPriority = TaskPriority::kCustomIORaw;

    // A CANopen node. The heartbeat's time comes from the tick source.
    CustomIO(std::uint16_t net, std::int32_t node, const BitMask128& machineTypeMask, const BitMask128& boomMask,
             const BitMask128& boomOptionMask, const char* signalName, const char* tag,
             ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    // A raw-frame node; its node number is the next of the counter.
    CustomIO(std::uint16_t net, const BitMask128& machineTypeMask, const BitMask128& boomMask,
             const BitMask128& boomOptionMask, const char* signalName, const char* tag);

    void run() override;

    virtual void handleCanMail(CanMail& mail);
    virtual void handleFrame(DDCanFrame& frame);
    virtual void onSync();
    virtual void onNmt(const CanMail& mail);

    // CANopen flavour: the frames of the function code for the node arrive
    // in the mailbox. A raw-frame node: failed check, nothing registered.
    void registerCanId(std::uint16_t functionCode);
    // Appends the variable, observes it (its changes reach update) and
    // creates its database item with the memory type. The unit ("cm", a
    // text that lives as long as the node) is shown beside its value on the
    // node's page; none when null.
    void addControlVariable(ControlVariable* variable, std::int32_t memoryType, const char* unit = nullptr);
    // Replaces the list's contents; true when there is at least one.
    bool getControlVariables(ZelList<ControlVariable*>& list) const;
    // The unit the variable was added with; "" when none.
    const char* getUnitOf(const ControlVariable& variable) const;

    std::int32_t getNode() const { return m_node; }
    bool isRaw() const { return m_raw; }
    // The models leave update empty unless they observe something.
    void update(Observable& observable) override;

protected:
    // CANopen flavour: the node sends its heartbeat itself from now on; the
    // task's periodic one stops (the one at construction has gone out).
    void sendOwnHeartbeat() { m_ownHeartbeat = true; }

private:
    void begin(std::int32_t missingNetLine);
    void runCanOpen();
    void runRaw();
    void heartbeatWhenDue();

    ZelList<ControlVariable*> m_controlVariables;
    std::vector<std::pair<const ControlVariable*, const char*>> m_units;
    ZelMutex m_lock;
    ZelStopWatch m_heartbeatWatch;
    CanMail m_heartbeat;
    std::uint32_t m_receiveTimeoutMs;
    std::int32_t m_node;
    std::uint16_t m_net;
    bool m_raw;
    bool m_alivePrinted;
    std::atomic<bool> m_ownHeartbeat{false};
};

#endif
