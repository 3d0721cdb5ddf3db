// The HVK request protocol of Helvik: text frames over one TCP connection
// between a test tool (the client) and the simulator.
//
//     part       form                 meaning
//     start      '$'
//     node       2 hex digits         chosen by the client, echoed by replies
//     command    2 hex digits         30..41 requests; replies carry the
//                                     command + 0x80 (error replies the
//                                     request's own command)
//     ':'
//     arguments  separated by ','     texts may stand in double quotes
//     '*'        7th byte from the    the four check characters after it
//                end of the frame     are not verified
//     CR LF
//
// Requests are read as a byte stream and split after each LF, however the
// bytes came (HvkLineCollector). After the frame checks the frame is split
// at every '$', ':', '"', ',' and '*'; empty tokens vanish, so runs of
// separators count as one and quotes disappear. The first token is the
// header, the last (the check field and line end) is dropped, the tokens
// between are the arguments.
//
// Argument rules:
//     number     signed 32 bits, automatic base ("0x" hex, leading 0
//                octal); after blanks and a sign a digit must follow;
//                characters after the number are ignored
//     count      exactly four characters, the first a hex digit; hex
//     boom       "B1M".."B4M" (masks 1, 2, 4, 8), "ALL" where a selection
//                is allowed (boom types 0 ALL, 1..4)
//     printable  every character 0x20..0x7e
//     value      printf's "%e" with a three-digit exponent:
//                [-]d.dddddde[+-]ddd (13 characters, 14 with the sign)
//
// Result codes go on the wire as two hex digits with the texts of
// hvkResultText.
#ifndef HELVIKBASE_HVKPROTOCOL_H
#define HELVIKBASE_HVKPROTOCOL_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ZelBasic/BitMask128.h"

namespace hvk {

constexpr std::uint8_t kAck = 6;
constexpr std::uint8_t kNoConfigurationText = 173;
constexpr std::uint8_t kSignalsNotSet = 174;
constexpr std::uint8_t kSignalsNotFound = 175;
constexpr std::uint8_t kMarkingNotSupported = 187;
constexpr std::uint8_t kInstanceNotSupported = 188;
constexpr std::uint8_t kNodeNotSupported = 189;
constexpr std::uint8_t kNetNotSupported = 190;
constexpr std::uint8_t kRequestNotUsable = 191;
constexpr std::uint8_t kArgumentNotSupported = 249;
constexpr std::uint8_t kMissingArgument = 250;
constexpr std::uint8_t kInvalidArgument = 251;
constexpr std::uint8_t kSyntaxError = 252;
constexpr std::uint8_t kNotRecognized = 253;
constexpr std::uint8_t kNotSupported = 254;
constexpr std::uint8_t kUnspecifiedError = 255;

// Status bytes of the B0 reply.
constexpr std::uint8_t kStatusReady = 0x20;
constexpr std::uint8_t kStatusNotReady = 0x21;
constexpr std::uint8_t kStatusReceiveCnfFile = 0x22;
constexpr std::uint8_t kStatusCnfFileReceived = 0x23;

// The longest request line: a line that reaches it without LF is answered
// once with 252 and dropped up to its LF.
constexpr std::size_t kMaxLine = 8191;
// A client of the request, status or update port that sends nothing for
// this long is dropped by default.
constexpr std::int32_t kIdleTimeoutMs = 60000;
// A request line a client of the request port has begun must end within
// this long by default, or the client is dropped.
constexpr std::int32_t kFrameTimeoutMs = 5000;

// The text of a result code; an unknown code gives
// "INTERNAL (HVK) ERROR - UNSPECIFIED" and a failed check.
const char* resultText(std::uint8_t code);
// The text of a B0 status byte; another byte gives "" and a failed check.
const char* statusText(std::uint8_t status);

// The commands that the request table knows (30..39, 3A, 3B, 3E, 40, 41).
bool isKnownCommand(std::uint8_t command);

// The tokens of a frame (see above), the header first, the check field last.
std::vector<std::string> frameTokens(const std::string& frame);

enum class FrameCheck {
    kGood,
    kBadShape,        // shorter than 7, no '$' first, no ':' 6th, no '*' 7th from the end
    kTooFewTokens,    // fewer than two tokens
    kBadHeader,       // the header is not four hex digits
    kUnknownCommand   // node and command are read, the command is not in the table
};

struct Frame {
    std::uint8_t node = 0;
    std::uint8_t command = 0;
    std::vector<std::string> arguments;
};

// The frame checks in their order; node and command are filled from
// kUnknownCommand on.
FrameCheck checkFrame(const std::string& frame, Frame& out);

bool parseNumber(const std::string& text, std::int32_t& value);
bool parseCount(const std::string& text, std::int32_t& value);
bool isPrintable(const std::string& text);
// "B1M".."B4M" give the types 1..4, "ALL" (when allowed) 0.
bool parseBoom(const std::string& text, bool allowAll, std::int32_t& type);
bool parseValue(const std::string& text, double& value);

// The boom mask of a boom type: 1..4 give 1, 2, 4, 8; any other every boom.
BitMask128 boomMaskOfType(std::int32_t type);

// The value as "%e" writes it, with a three-digit exponent.
std::string formatValue(double value);

// Collects received bytes into request lines, each ended by its LF and
// handed over with it, in order. A line that reaches kMaxLine bytes without
// LF is handed over once as overlong (with the bytes collected), and the
// bytes up to the next LF are dropped.
class HvkLineCollector {
public:
    using LineHandler = std::function<void(const std::string& line, bool overlong)>;

    void add(const char* bytes, std::size_t count, const LineHandler& handler);
    void clear();
    // A line has begun and not yet ended (also one being dropped).
    bool hasOpenLine() const { return !m_line.empty() || m_dropping; }

private:
    std::string m_line;
    bool m_dropping = false;
};

} // namespace hvk

#endif
