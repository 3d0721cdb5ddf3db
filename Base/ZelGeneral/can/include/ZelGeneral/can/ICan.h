// The CAN functions: how every part of the program sends CAN mails and
// registers for received frames, on net 0 (the main net) or net 1 (the
// second net). Each function reaches the Can of the net by its number in
// the program's net table (CanNetTable); a net without a Can makes every
// function do nothing (and answer false, 0 or nothing).
//
// Start-up runs canInit once; the nets' tasks start with all other tasks.
//
//     canInit(true, true);
//     CanMail mail;                        // net 0, broadcast 0, module -1
//     mail.functionCode = 4; mail.module = 30; mail.length = 2;
//     canSend(mail, false);                // identifier 4 * 128 + node of module 30
//     canRegisterReceiver(box, CanMailHeader(0, 3, false, 30));
//
// A registered mailbox receives the frames of the header's identifier as
// CanMails (CanMailbox slots), the module of each being the registered one
// (-2 for a broadcast registration). A registration with module -1 receives
// the raw DDCanFrames (16-byte slots) of the function code's node-0
// identifier instead. The mailbox's slots must fit what it receives.
//
// The simulator opens its nets one by one, by name and net index 0 to 8,
// each with its four-byte parameter block; engine nets use 29-bit
// identifiers and carry raw frames only:
//
//     canInit("BOOM/0", 1, "", DDCanConfiguration{{1, 9, 4, 3}});
//     canInitExtended("net1", 6, "", DDCanConfiguration{{1, 9, 4, 3}}, 127);
//     canWriteFrame(6, frame, 0);          // a raw DDCanMail on net 6
//
// On those nets a module that the net's module map does not hold is taken
// as the CAN node itself.
#ifndef ZELGENERAL_CAN_ICAN_H
#define ZELGENERAL_CAN_ICAN_H

#include <cstdint>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_mailbox.h"

class CanMail;
struct CanMailHeader;

namespace zel::can {
class ICanLogger;
} // namespace zel::can

// The driver's raw frame: 32-bit identifier (a 29-bit identifier is its
// plain value), length, 8 data bytes.
typedef DDCanFrame DDCanMail;

// The node address of the simulator's 29-bit nets.
constexpr std::uint8_t kCanExtendedNode = 127;

// Bit-rate codes: 1 is 250 kbit/s, 3 is 125 kbit/s (the program's default).
constexpr std::uint8_t kCanBitRate250 = 1;
constexpr std::uint8_t kCanBitRate125 = 3;
constexpr std::uint8_t kCanDefaultBitRate = kCanBitRate125;

// Creates the Can of net 0 and of net 1 as asked, in the installed net
// table (without one, in the program's own, which lives to the end). Net 0
// joins the main net of the module information with the given console title
// (or, when none is given, the own module's text); net 1 joins the module's
// own net with no title. A net that has its Can already is left alone: a
// failed check "Use reInit instead" (source "ICan").
void canInit(bool createMainNet, bool createSecondNet, const char* mainConsoleTitle = nullptr,
             std::uint8_t mainBitRateCode = kCanDefaultBitRate,
             std::uint8_t secondBitRateCode = kCanDefaultBitRate);

// Opens net index 0 to 8 under the name with 11-bit identifiers and the
// parameter block (the bit-rate code first). An index that has its Can
// already is left alone: a failed check "Use reInit instead" (source
// "ICan"); an index beyond 8 is a failed check.
void canInit(const char* name, std::uint16_t net, const char* title, const DDCanConfiguration& parameters);
// The same with 29-bit identifiers, the node address and the whole
// identifier range 0 to 0x1FFFFFFF.
void canInitExtended(const char* name, std::uint16_t net, const char* title, const DDCanConfiguration& parameters,
                     std::uint8_t node);

// Writes the raw frame on the net (flag not 0: this program's receivers get
// it as well); answers the driver's result, or the net index when the net
// has no Can (nothing written).
std::int32_t canWriteFrame(std::uint16_t net, const DDCanMail& frame, std::int32_t flag);

// Sends the mail on its net; with local, this program's receivers get it
// as well, as if it had come from the bus.
void canSend(const CanMail& mail, bool local);
// Hands the mail to this program's receivers only, as if it had come from
// the bus; nothing goes on the bus.
void canDeliverLocally(const CanMail& mail);
// Makes the mailbox the receiver of the header's identifier; an identifier
// that has a receiver keeps it (failed check and two "CAN ERROR" lines).
void canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header);
void canUnregisterReceiver(const CanMailHeader& header);
// Registers the mailbox for the function code of every module of the net's
// module map.
void canRegisterReceiverForAllModules(OSH_Mailbox mailbox, std::uint16_t net, std::uint16_t functionCode);

// The module's CAN node id on the net, from the module information.
std::int32_t getModuleNodeNumber(std::int32_t moduleNumber, std::uint16_t net);
// Whether the net uses 29-bit identifiers; false for a net without a Can.
bool canIs29Bit(std::uint16_t net);

// While on, mails whose identifier AND mask equals code AND mask are not
// sent (neither on the bus nor locally).
void canSetSendFilter(std::uint16_t net, std::uint32_t code, std::uint32_t mask);
void canClearSendFilter(std::uint16_t net);

// While the switch is on, canSend hands nothing to any bus (local delivery
// still works). Off at start.
void canSetBusSendOff(bool off);

// The bus load of a net: the bits of the frames sent and received while
// measuring, in percent of the bit rate over the time since the start or
// the previous reading.
void canStartBusLoad(std::uint16_t net);
void canStopBusLoad(std::uint16_t net);
// False when the measurement is not running; else the load since the start
// or the previous reading, and the measurement restarts from now.
bool canReadBusLoad(std::uint16_t net, std::int32_t& percent);

// The CAN log of a net (CanNetLog.h): start or stop it, log every
// identifier, or add one to its list (log-all goes off). A net that does
// not exist is left alone.
void canStartLog(std::uint16_t net);
void canStopLog(std::uint16_t net);
void canLogAll(std::uint16_t net);
void canAddLogIdentifier(std::uint16_t net, std::uint32_t identifier);
// The process-wide switch: records go to the nets' binary RAM-disk files
// instead of their loggers (for logs started afterwards).
void canSetLogToFile(bool on);
// The CanLogger of a net (not owned; null: none).
void canSetLogger(std::uint16_t net, zel::can::ICanLogger* logger);

#endif
