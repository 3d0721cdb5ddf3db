// The operator units (module types 13 and 22: MU, SdeMu, SafeMu and MU3 by
// the unit's MU type) as both ends of their bus see them: App's MU module
// objects and key-LED driver write App's frames and read the unit's, the
// simulated units read App's and write their own. Multi-byte values are
// little-endian; key k and LED k are bit k mod 8 of byte first + k div 8.
//
// The unit's frames (function code, length):
//   kLeverFunction    3  the lever frame (LeverFrame: MU 6 bytes, MU3 8,
//                        SdeMu/SafeMu 8) and, on SdeMu/SafeMu, the jog dial
//                        frame (6 bytes): 0 kJogDialSubType, 1-2 levers 7
//                        and 8, 3-4 the jog dial (u16), 5 the message
//                        counter (low 7 bits)
//   kKeysFunction     5  0: 0, key k from byte 1 on (keyFrame: MU 23 keys
//                        in the 24 bits of its 4 bytes, MU3 35 in 6,
//                        SdeMu/SafeMu 52 in 8, where keys 45-48 are the
//                        4-way selector's positions)
//   kTextReplyFunction 7 MU, MU3: 0: 0, 1 the sequence number of the text
//                        message taken (2 bytes)
//   kStatusFunction   9  0 status bits, 1 supply voltage, 2-3 code version
//                        (major, minor): the status word (MU, MU3 4 bytes);
//                        4-5 the layout id (SdeMu 6 bytes); SafeMu 7 bytes:
//                        bytes 4-6 its second status word, 6 the fault code
// App's frames:
//   kLedFunction      6  0: 0, the LEDs from byte 1 on: MU 4 bytes (bits
//                        0-23 of the LED word; the unit has 22 LEDs), SdeMu
//                        and SafeMu 2 (5 LEDs), MU3 8 (LEDs 0-38 in bytes
//                        1-5, 6 the flags, 7 the shutdown time)
//   kDisplayFunction  8  the text (MU, MU3) or GUI (SdeMu, SafeMu) frames,
//                        8 bytes. A text chunk of at most kChunkBytes
//                        display bytes: first frame 0: 0, 1 sequence number,
//                        2 the chunk's bytes, 3 position row × kColumns +
//                        column, 4 attribute (kClearAttribute clears both
//                        rows first), 5-7 display bytes 0-2; with more than
//                        3 bytes a second frame 0: 1, 1-7 display bytes 3-9
//   kInitFunction    10  6 bytes: the init send message 0: kInitSendCommand,
//                        3 the supervision time in 10 ms, 4: 100, 5 the
//                        flags (0x0A, kInitFlag); the init sync message
//                        01 00 01 00 01 00
#ifndef BASE_IOMODULES_MULAYOUT_H
#define BASE_IOMODULES_MULAYOUT_H

#include <cstdint>

#include "Base/iomodules/IoModuleType.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace mu {

// The two kinds of operator unit are module types of their own, on the
// central net only.
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_MU;
    type.name = "Mu";
    type.firstModuleNumber = iounit::kFirstMu;
    type.units = 1;
    type.central.configuration = 0;
    type.central.firstItem = 13;
    type.central.pattern = "CENTRAL_MU_%d";
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr IoModuleType describeT2Type()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_MUT2;
    type.name = "MuT2";
    type.firstModuleNumber = iounit::kFirstMuT2;
    type.units = 2;
    type.central.configuration = 0;
    type.central.firstItem = 14;
    type.central.pattern = "CENTRAL_MUT2_%d";
    return type;
}
inline constexpr IoModuleType kT2Type = describeT2Type();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr std::int32_t kT2ModuleType = kT2Type.typeCode;

constexpr std::uint16_t kLeverFunction = 3;
constexpr std::uint16_t kKeysFunction = 5;
constexpr std::uint16_t kLedFunction = 6;
constexpr std::uint16_t kTextReplyFunction = 7;
constexpr std::uint16_t kDisplayFunction = 8;
constexpr std::uint16_t kStatusFunction = 9;
constexpr std::uint16_t kInitFunction = 10;

// A lever frame: with a sub-type byte 0 in front (subTyped) or none, the
// levers as signed bytes, the status byte (its statusMask bits count) and
// on MU3 the joystick buttons' byte (button k in bit k).
struct LeverFrame {
    bool subTyped;
    int levers;
    std::uint8_t statusMask;
    bool buttons;

    constexpr int firstLever() const { return subTyped ? 1 : 0; }
    constexpr int statusByte() const { return firstLever() + levers; }
    constexpr int buttonByte() const { return statusByte() + 1; }
    constexpr long length() const { return buttonByte() + (buttons ? 1 : 0); }
};

constexpr std::uint8_t kLeverSubType = 0;
constexpr LeverFrame kMuLevers{true, 4, 0x3F, false};
constexpr LeverFrame kMu3Levers{false, 6, 0x1F, true};
constexpr LeverFrame kSdeMuLevers{true, 6, 0xFF, false};
constexpr int kJoystickButtons = 8;

constexpr std::uint8_t kJogDialSubType = 1;
constexpr long kJogDialLength = 6;
constexpr int kJogDialFirstLever = 6;
constexpr int kJogDialLevers = 2;
constexpr int kJogDialByte = 3;
constexpr int kMessageCounterByte = 5;
constexpr std::uint8_t kMessageCounterMask = 0x7F;

// The key frame of a unit of an MU type: its keys and its length.
struct KeyFrame {
    int keys;
    long length;
};

constexpr int kFirstKeyByte = 1;
constexpr int kSelectorFirstKey = 45;
constexpr int kSelectorPositions = 4;

constexpr KeyFrame keyFrame(std::int32_t muType)
{
    return muType == VoMuType ? KeyFrame{23, 4} : muType == VoMu3Type ? KeyFrame{35, 6} : KeyFrame{52, 8};
}

// The key bits an MU's key frame carries, the whole of bytes 1-3: the
// simulated MU sends element 23 of its keys in byte 3 bit 7, which App's key
// process masks (its 23 keys are bits 0-22).
constexpr int kMuKeyBits = 24;

constexpr int kFirstLedByte = 1;
constexpr long kMuLedLength = 4;
constexpr int kMuLeds = 22;
constexpr long kSdeMuLedLength = 2;
constexpr int kSdeMuLeds = 5;
constexpr long kMu3LedLength = 8;
constexpr int kMu3Leds = 39;
constexpr int kMu3SecondLedByte = 5;
constexpr int kMu3FlagsByte = 6;
constexpr int kMu3ShutdownTimeByte = 7;
constexpr std::uint8_t kVehicleReadyFlag = 1;
constexpr std::uint8_t kNetworkProblemFlag = 2;
constexpr std::uint8_t kCloseOnLinkRelayModeFlag = 4;

constexpr long kStatusLength = 4;
constexpr long kStatusWithLayoutLength = 6;
constexpr long kSafeMuStatusLength = 7;
constexpr int kLayoutIdByte = 4;

constexpr long kDisplayLength = 8;
constexpr int kColumns = 20;
constexpr int kChunkBytes = 10;
constexpr std::uint8_t kFirstTextFrame = 0;
constexpr std::uint8_t kSecondTextFrame = 1;
// The first text frame's fields; the text reply's sequence number too.
constexpr int kSequenceByte = 1;
constexpr int kChunkLengthByte = 2;
constexpr int kPositionByte = 3;
constexpr int kAttributeByte = 4;
constexpr int kFirstTextByte = 5;
constexpr int kFirstFrameBytes = 3;
constexpr int kSecondTextByte = 1;
constexpr std::uint8_t kClearAttribute = 4;
constexpr long kTextReplyLength = 2;

constexpr long kInitLength = 6;
constexpr std::uint8_t kInitSendCommand = 0;
constexpr std::uint8_t kInitSyncCommand = 1;
constexpr int kSupervisionTimeByte = 3;
constexpr int kInitFlagsByte = 5;
constexpr std::uint8_t kInitFlag = 0x80;

} // namespace mu

// The entries of both kinds in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_MU> : IoModuleDescriptionIs<&mu::kType> {
};
template <>
struct IoModuleDescriptionOf<IO_MODULE_MUT2> : IoModuleDescriptionIs<&mu::kT2Type> {
};

#endif
