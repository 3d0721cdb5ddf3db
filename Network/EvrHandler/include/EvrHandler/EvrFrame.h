// The text frames of the event-recorder servers, one a line:
//
//     part      form                     meaning
//     start     '$'
//     sequence  2 hex digits             chosen by the client, echoed by the
//                                        reply; the push counter in a push
//     type      2 hex digits             01..22, B0, B1 requests; 81, 91,
//                                        92, 93, A0, A1 replies; A2 push;
//                                        00 acknowledgement (06 / 15)
//     ':'                                end of the header
//     fields    hex numbers, quoted texts and reals, ',' after each
//     '*'                                end marker
//     checksum  4 hex digits             CRC-16/XMODEM of '$' .. '*'
//     CR LF
//
// Numbers go out in lower-case hex, negative ones as their two's complement;
// reals as "%1.4e" or "%1.8e" with a three-digit exponent (1.2345e+001).
// The negative acknowledgement of the request server carries no checksum:
// "$<seq>00:15*" CR LF.
#ifndef EVRHANDLER_EVRFRAME_H
#define EVRHANDLER_EVRFRAME_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace evr {

// The CRC of the bytes as the frames use it.
std::uint16_t frameCrc(const std::string& bytes);

// Appends the checksum of the frame text (from '$' to its '*') and CR LF.
std::string finishFrame(const std::string& body);

// "$<seq>00:15*\r\n".
std::string negativeAcknowledgement(std::uint8_t sequence);

// The real number with the given decimals and a three-digit exponent sign
// and digits: formatReal(12.345, 4) is "1.2345e+001".
std::string formatReal(double value, int decimals);

enum class FrameChecksum {
    kGood,     // the four digits match, in either case
    kWrong,    // four digits that do not match
    kMissing   // no '*', or not exactly four characters after it
};

// The check of a received line: the text up to the first '*', CR or LF, then
// '*' and exactly four characters before the next CR or LF.
FrameChecksum checkFrameChecksum(const std::string& line);

// The tokens of a line split at any run of '$', ':', ',', '"' and '*':
// empty fields give none; the last one is the checksum with the line end.
std::vector<std::string> frameTokens(const std::string& line);

// A header of four characters beginning with a hex digit gives its sequence
// and type; any other gives false and both 0.
bool parseFrameHeader(const std::string& header, std::uint8_t& sequence, std::uint8_t& type);

// Collects received bytes into lines ended by CR LF: a frame split over
// several reads is one line, several frames in one read are several lines,
// handed over in order (each with its CR LF). A line that reaches the limit
// without its end is handed over once as overlong and the bytes up to the
// next CR LF are dropped.
class FrameLineCollector {
public:
    static constexpr std::size_t kMaxLine = 128;

    // (line, overlong): overlong lines come with the bytes collected so far.
    using LineHandler = std::function<void(const std::string&, bool)>;

    void add(const char* bytes, std::size_t count, const LineHandler& handler);
    void clear();
    // A line has begun and not yet ended (also one being dropped).
    bool hasOpenLine() const { return !m_line.empty() || m_discarding; }

private:
    std::string m_line;
    bool m_discarding = false;
};

} // namespace evr

#endif
