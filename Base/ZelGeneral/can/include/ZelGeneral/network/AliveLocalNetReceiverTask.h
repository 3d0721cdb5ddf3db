// AliveLocalNetReceiverTask: the task "AliveLocalNetReceiverTask" (priority
// 32, stack 16 KiB) that repeats the error-control messages of the local
// CAN net on the machine net. The start-up makes it on the control unit.
//
// When it starts it registers its mailbox "AliveLocalNetReceiverMbx" (100
// CanMails) for function code 14 (heartbeat and node guarding) of every
// module of net 1. For every mail it sends, queued, one message on net 0:
//
//   | field         | value                                             |
//   |---------------|---------------------------------------------------|
//   | function code | 14, not broadcast                                 |
//   | module        | the own module number                             |
//   | data byte 0   | the received byte 0 without its toggle bit (0x7F) |
//   | data byte 1   | the low byte of the received message's module     |
//
// The task is created held and starts with all other tasks. Destruction
// stops it and returns when the task no longer touches the object; the
// registration stays with the net (mailboxes are never removed).
#ifndef ZELGENERAL_NETWORK_ALIVELOCALNETRECEIVERTASK_H
#define ZELGENERAL_NETWORK_ALIVELOCALNETRECEIVERTASK_H

#include <cstdint>

#include "ZelGeneral/can/CanReceiverTask.h"
#include "ZelGeneral/process/ProcessSetup.h"

class CanMail;

namespace zel::network {

class AliveLocalNetReceiverTask {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kAliveLocalNetReceiverTask, StackSize{0x4000}, MailboxSize{100}};
    static constexpr std::uint16_t kLocalNet = 1;
    static constexpr std::uint16_t kMachineNet = 0;

    AliveLocalNetReceiverTask();
    AliveLocalNetReceiverTask(const AliveLocalNetReceiverTask&) = delete;
    AliveLocalNetReceiverTask& operator=(const AliveLocalNetReceiverTask&) = delete;

    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_receiver.getTaskIndex(); }

    // The message on the machine net that repeats one of the local net.
    static CanMail relayOf(const CanMail& received, std::int32_t ownModule);

private:
    // Set by the task when it starts.
    std::int32_t m_ownModule = 0;
    CanReceiverTask m_receiver;
};

} // namespace zel::network

#endif
