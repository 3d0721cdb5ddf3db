// IORs232Task: the task ("IORs232Task") of the serial I/O line. It reads
// the line, cuts the bytes into packets (VoIoDccmDataParser) and hands each
// packet, in arrival order, to its receiver (the I/O state machine's serial
// entry); send frames a packet and writes it to the line.
//
// The line of the serial I/O unit is line index 0 at 19200 bit/s, 8 data
// bits, one stop bit, no parity. When a read gives nothing or an error the
// task waits on the line (a read of the first byte with a time-out, a
// pause when the line gives an error), so a silent or closed line does not
// spin.
#ifndef IOFSM_IORS232TASK_H
#define IOFSM_IORS232TASK_H

#include <cstdint>
#include <functional>
#include <memory>

#include "Base/io/VoIoDccmPacket.h"
#include "IoFsm/VoIoDccmDataParser.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class IDDSCom;

class IORs232Task : public Task {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kIORs232Task, StackSize{16384}};
    static constexpr long kPacketBuffer = 16;
    static constexpr long kFrameBuffer = 32;
    static constexpr std::uint32_t kLineWaitMs = 100;
    typedef std::function<void(const VoIoDccmPacket&)> Receiver;
    typedef std::function<void(std::uint32_t)> Wait;

    // Opens the line of the port number (1: line index 0) and creates the
    // held task.
    explicit IORs232Task(std::int32_t portNumber);
    // Over a given line and wait, without a task (for tests and tools).
    IORs232Task(IDDSCom& line, const Wait& wait);
    ~IORs232Task() override;

    void setReceiver(const Receiver& receiver) { m_receiver = receiver; }
    // Frames the packet (type, then length data bytes) and writes it; a
    // packet or frame that does not fit its buffer is a failed check and
    // nothing is sent.
    void send(std::uint8_t type, const std::uint8_t* data, long length);
    // One read of the line with its packets handed on; waits on a line
    // that gives an error.
    void receiveOnce();

    void run() override;

private:
    std::unique_ptr<IDDSCom> m_ownLine;
    IDDSCom& m_line;
    VoIoDccmDataParser m_parser;
    Wait m_wait;
    Receiver m_receiver;
};

#endif
