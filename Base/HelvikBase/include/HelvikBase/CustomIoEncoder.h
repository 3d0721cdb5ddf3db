// CustomIoEncoder: the net's simulated CANopen position encoder, module
// number 82 (the net starts it when its encoder flag is set). Its task
// "Net<n>_CustomIoEncoder_process_<module>" (priority 42) takes the NMT
// and SYNC frames that the net posts and the SDO requests (fc 12) to it:
//
// - NMT (2 bytes): start (1) addressed to node 0 or to the encoder's own
//   CAN node (the node of module 82 in the module information) starts it;
//   enter pre-operational (128) addressed to its own node stops it;
// - SYNC: once started and configured, fc 5 with the 32-bit value, low
//   byte first;
// - SDO 22 00 62 00 00 00 (6 bytes) configures it, answered 60 00 62 00 ..;
//   22 03 60 00 00 00 00 00 (8 bytes) resets the value to 0, answered
//   60 03 60 00 ..; every other request is ignored.
//
// setValue (the console) and the task share the lock "CustomIoEncoder".
// A full mailbox drops the posted frame with a failed check.
#ifndef HELVIKBASE_CUSTOMIOENCODER_H
#define HELVIKBASE_CUSTOMIOENCODER_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class CustomIoEncoder : public Task {
public:
    static constexpr std::int32_t kModuleNumber = 82;
    static constexpr ProcessSetup kSetup{TaskPriority::kCustomIoEncoder, StackSize{16384}, MailboxSize{100}};

    CustomIoEncoder();

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void post(const CanMail& mail);
    void setValue(std::int32_t value);
    void run() override;

private:
    void handle(const CanMail& mail);

    CanMail m_reply;
    ZelMutex m_lock;
    std::int32_t m_value;
    std::int32_t m_node;
    bool m_started;
    bool m_configured;
};

#endif
