// Can: one CAN net of the program. It owns the net's bus driver
// (DDCanNet), turns CanMails into 11-bit frames and back, keeps the table
// of which mailbox receives which identifier, and measures the bus load.
// Everything else reaches it through the CAN functions (ICan.h).
//
// A net is opened in one of two identifier modes. An 11-bit net (App's two
// nets, and the simulator's CANopen nets) works as described below. A
// 29-bit net (the simulator's engine nets) carries raw frames only: it has
// an own node address and accepts the whole identifier range 0 to
// 0x1FFFFFFF; CanMails can neither be sent nor registered on it (failed
// check, nothing done) and the frames it receives reach nobody. Raw frames
// (writeFrame) go out on nets of both modes, within the net's range.
//
// A net opened with node addressing (the simulator's nets) takes a module
// that the module map does not hold as the CAN node itself: the simulated
// nodes are addressed by their node numbers.
//
// Identifier of a header: function code * 128 + node, where node is 0 for a
// broadcast header and for module -1, else the module's CAN node id from the
// net's module map (filled at construction from the module information),
// low 7 bits. A function code above 15, or another module that the map does
// not hold, has no identifier: a failed check, and nothing is sent or
// registered.
//
// Received frames: the task "Can_" + net name (kCanNet + net number,
// created held and started with all other tasks) takes each frame from the
// driver's mailbox and delivers it, without waiting, to the mailbox
// registered for its identifier: as a CanMail (net, function code =
// identifier / 128, broadcast when identifier % 128 is 0, module = the
// registered one) into a CanMailbox, or, for a registration with module -1,
// as the raw DDCanFrame. A full mailbox loses the frame with a failed check;
// the task never blocks on a receiver, nor on the report: its reports do not
// wait for the assert log (ReportWaiting), so that a burst of lost frames
// that fills the assert log's mailbox does not hold up the frames after it,
// the heartbeats among them.
//
// Threads and locks: send runs on the caller's thread, the receive loop on
// the net's task; one OS mutex guards the receiver table, the send filter
// and the bus-load fields, and no driver call or delivery is made under it.
//
// Destruction stops the task: the driver is disconnected (no more frames
// from the bus), the task is woken (and released if it was still held), and
// the destructor waits until the receive loop has ended. Nobody may send or
// register on the net meanwhile.
#ifndef ZELGENERAL_CAN_CAN_H
#define ZELGENERAL_CAN_CAN_H

#include <cstdint>

#include "Hw/DDCanNet.h"
#include "Hw/TaskSettings.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/CanNetLog.h"
#include "ZelGeneral/can/CanStatus.h"
#include "ZelGeneral/task/StoppableTask.h"

class CanMail;
struct CanMailHeader;

class Can {
public:
    static constexpr std::int32_t kIdentifiers = 2048;
    static constexpr std::uint16_t kMaxFunctionCode = 15;
    static constexpr StackSize kStackSize{8192};
    // Bits a frame takes on the bus besides its data bytes.
    static constexpr std::uint32_t kFrameOverheadBits = 44;

    // Joins the named net of the simulated bus (the driver ends the program
    // when it cannot) with the bit-rate code (1: 250 kbit/s, else 125) and
    // the console title (set when not empty). The bus-load time comes from
    // the tick source.
    // The priority of the task of a net: net n runs n steps above the line
    // of the nets in the ranking.
    static constexpr TaskPriority taskPriorityOf(std::uint16_t netNumber)
    {
        return TaskPriority::kCanNet + PriorityStep{netNumber};
    }

    Can(std::uint16_t netNumber, const char* netName, const char* consoleTitle, std::uint8_t bitRateCode,
        ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    // How a net is opened: its parameter block (the bit-rate code first),
    // its identifier mode with the node address of a 29-bit net, and
    // whether unknown modules are node numbers.
    struct Mode {
        DDCanConfiguration parameters;
        bool extended;
        std::uint8_t node;
        bool nodeAddressing;
    };
    static constexpr std::uint32_t kMaxStandardIdentifier = 0x7FF;
    static constexpr std::uint32_t kMaxExtendedIdentifier = 0x1FFFFFFF;

    Can(std::uint16_t netNumber, const char* netName, const char* consoleTitle, const Mode& mode,
        ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    ~Can();
    Can(const Can&) = delete;
    Can& operator=(const Can&) = delete;

    std::uint16_t getNetNumber() const { return m_netNumber; }
    // Leaves the bus for good (the program ends): nothing is sent or
    // received from then on.
    void disconnect() { m_driver.disconnect(); }
    const ZelString& getNetName() const { return m_netName; }
    std::uint8_t getBitRateCode() const { return m_bitRateCode; }
    // The index of the net's task; 0 when it could not be created.
    std::int32_t getTaskIndex() const { return m_task.getTaskIndex(); }
    bool is29Bit() const { return m_mode.extended; }
    // The node address of a 29-bit net (0 for an 11-bit one).
    std::uint8_t getNode() const { return m_mode.extended ? m_mode.node : 0; }

    // Writes a raw frame on the bus, the same way as send: the send filter,
    // the bus send switch, local delivery and the bus load apply. A frame
    // beyond the net's identifier range, or with more than 8 data bytes, is
    // a failed check and not sent. Answers the driver's result (0).
    std::int32_t writeFrame(const DDCanFrame& frame, bool local, bool busSendOff);

    // Without identifier or when the send filter holds the frame back,
    // nothing happens. Otherwise the frame goes to the bus unless busSendOff;
    // with local it goes into the own receive mailbox as well, else its bits
    // count for the bus load (when it went to the bus).
    void send(const CanMail& mail, bool local, bool busSendOff);
    void registerReceiver(OSH_Mailbox mailbox, const CanMailHeader& header);
    // The identifier's entry becomes (no mailbox, module -1).
    void unregisterReceiver(const CanMailHeader& header);
    void registerReceiverForAllModules(OSH_Mailbox mailbox, std::uint16_t functionCode);

    // Filter code = code AND mask; frames with identifier AND mask equal to
    // it are not sent.
    void setSendFilter(std::uint32_t code, std::uint32_t mask);
    void clearSendFilter();

    // Clears the bit total and notes the time, unless already measuring.
    void startBusLoad();
    void stopBusLoad();
    // percent = round(bits * 100 / (elapsed ms * 250)) at code 1, * 125 at
    // code 3 (elapsed at least 1 ms); the measurement restarts from now.
    // False when not measuring, and, after a failed check, for any other
    // bit-rate code.
    bool readBusLoad(std::int32_t& percent);

    // The net's CAN log (CanNetLog.h): every frame received, and every frame
    // sent (after the send filter), is offered to it under the net's mutex.
    // The file prefix is "<module name>_<net>_<net name>".
    void startLog();
    void stopLog();
    void setLogAll();
    void addLogIdentifier(std::uint32_t identifier);
    // Not owned; null logs into no logger.
    void setLogger(zel::can::ICanLogger* logger);

    // The identifier of a header (see above); false after the failed check.
    bool identifierOf(const CanMailHeader& header, std::uint32_t& identifier) const;

private:
    struct Receiver {
        OSH_Mailbox mailbox = nullptr;
        std::int32_t module = -1;
    };

    void receiveLoop();
    void deliver(const DDCanFrame& frame);
    // A failed check on a 29-bit net: it carries no CanMails.
    bool refusesMails() const;
    // With the mutex held.
    void countBits(std::uint16_t length);

    const std::uint16_t m_netNumber;
    const ZelString m_netName;
    const std::uint8_t m_bitRateCode;
    const Mode m_mode;
    const ZelStopWatch::TickSource m_ticks;
    DDCanNet m_driver;
    ZelMap<std::int32_t, std::int32_t> m_moduleMap;
    OSH_Mutex m_mutex;
    Receiver m_receivers[kIdentifiers];
    bool m_filterOn;
    std::uint32_t m_filterCode;
    std::uint32_t m_filterMask;
    bool m_measuring;
    std::uint32_t m_loadStart;
    std::uint32_t m_loadBits;
    zel::can::CanNetLog m_log;
    StoppableTask m_task;
    CanStatus m_status;
};

#endif
