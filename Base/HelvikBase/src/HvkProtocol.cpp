#include "HelvikBase/HvkProtocol.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/log/detail/ValueTextVisitor.h"

namespace hvk {

namespace {

const char kHvkProtocolSource[] = "HelvikBase/Source/HvkProtocol";

bool isHexDigitHvk(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isDigitHvk(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

const char* resultText(std::uint8_t code)
{
    switch (code) {
    case kAck:
        return "ACK";
    case kSignalsNotSet:
        return "SIGNAL(S) NOT SET";
    case kSignalsNotFound:
        return "SIGNAL(S) NOT FOUND";
    case kMarkingNotSupported:
        return "MODULE MARKING(S) NOT SUPPORTED";
    case kInstanceNotSupported:
        return "INSTANCE NUMBER(S) NOT SUPPORTED";
    case kNodeNotSupported:
        return "NODE NUMBER(S) NOT SUPPORTED";
    case kNetNotSupported:
        return "NET NUMBER(S) NOT SUPPORTED";
    case kArgumentNotSupported:
        return "ARGUMENT NOT SUPPORTED";
    case kMissingArgument:
        return "MISSING ARGUMENT";
    case kInvalidArgument:
        return "INVALID ARGUMENT";
    case kSyntaxError:
        return "COMMAND SYNTAX ERROR";
    case kNotRecognized:
        return "COMMAND NOT RECOGNIZED";
    case kNotSupported:
        return "COMMAND NOT SUPPORTED";
    case kUnspecifiedError:
        return "COMMAND ERROR - UNSPECIFIED";
    default:
        DebugInfo::reportAssertValue(kHvkProtocolSource, __LINE__, code);
        return "INTERNAL (HVK) ERROR - UNSPECIFIED";
    }
}

const char* statusText(std::uint8_t status)
{
    switch (status) {
    case kStatusReady:
        return "READY";
    case kStatusNotReady:
        return "NOT_READY";
    case kStatusReceiveCnfFile:
        return "RECEIVE_CNF_FILE";
    case kStatusCnfFileReceived:
        return "CNF_FILE_RECEIVED";
    default:
        DebugInfo::reportAssertValue(kHvkProtocolSource, __LINE__, status);
        return "";
    }
}

bool isKnownCommand(std::uint8_t command)
{
    return (command >= 0x30 && command <= 0x3b) || command == 0x3e || command == 0x40 || command == 0x41;
}

std::vector<std::string> frameTokens(const std::string& frame)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : frame) {
        if (std::strchr("$:\",*", c) != nullptr && c != '\0') {
            if (!token.empty()) {
                tokens.push_back(token);
                token.clear();
            }
        } else {
            token += c;
        }
    }
    if (!token.empty()) {
        tokens.push_back(token);
    }
    return tokens;
}

FrameCheck checkFrame(const std::string& frame, Frame& out)
{
    const std::size_t n = frame.size();
    if (n < 7 || frame[0] != '$' || frame[5] != ':' || frame[n - 7] != '*') {
        return FrameCheck::kBadShape;
    }
    std::vector<std::string> tokens = frameTokens(frame);
    if (tokens.size() < 2) {
        return FrameCheck::kTooFewTokens;
    }
    const std::string& header = tokens.front();
    if (header.size() != 4 || !isHexDigitHvk(header[0]) || !isHexDigitHvk(header[1]) || !isHexDigitHvk(header[2]) ||
        !isHexDigitHvk(header[3])) {
        return FrameCheck::kBadHeader;
    }
    const unsigned long value = std::strtoul(header.c_str(), nullptr, 16);
    out.node = static_cast<std::uint8_t>(value >> 8);
    out.command = static_cast<std::uint8_t>(value & 0xff);
    out.arguments.assign(tokens.begin() + 1, tokens.end() - 1);
    return isKnownCommand(out.command) ? FrameCheck::kGood : FrameCheck::kUnknownCommand;
}

bool parseNumber(const std::string& text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    if (i >= text.size() || !isDigitHvk(text[i])) {
        return false;
    }
    errno = 0;
    const long long read = std::strtoll(text.c_str(), nullptr, 0);
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(read)));
    return true;
}

bool parseCount(const std::string& text, std::int32_t& value)
{
    if (text.size() != 4 || !isHexDigitHvk(text[0])) {
        return false;
    }
    value = static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 16));
    return true;
}

bool isPrintable(const std::string& text)
{
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            return false;
        }
    }
    return true;
}

bool parseBoom(const std::string& text, bool allowAll, std::int32_t& type)
{
    static const char* const kBoomNames[] = {"B1M", "B2M", "B3M", "B4M"};
    for (std::int32_t i = 0; i < 4; ++i) {
        if (text == kBoomNames[i]) {
            type = i + 1;
            return true;
        }
    }
    if (allowAll && text == "ALL") {
        type = 0;
        return true;
    }
    return false;
}

bool parseValue(const std::string& text, double& value)
{
    const std::size_t sign = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (text.size() != 13 + sign) {
        return false;
    }
    const char* t = text.c_str() + sign;
    if (!isDigitHvk(t[0]) || t[1] != '.' || !isDigitHvk(t[2]) || t[8] != 'e' || (t[9] != '+' && t[9] != '-') ||
        !isDigitHvk(t[10])) {
        return false;
    }
    const ZelString number(text.c_str());
    return number.toDouble(&value);
}

BitMask128 boomMaskOfType(std::int32_t type)
{
    if (type >= 1 && type <= 4) {
        return BitMask128(static_cast<std::uint64_t>(1) << (type - 1));
    }
    return BitMask128::ALL;
}

std::string formatValue(double value)
{
    return zel::log::detail::formatExponent(value, 6).c_str();
}

void HvkLineCollector::add(const char* bytes, std::size_t count, const LineHandler& handler)
{
    for (std::size_t i = 0; i < count; ++i) {
        const char c = bytes[i];
        if (m_dropping) {
            if (c == '\n') {
                m_dropping = false;
            }
            continue;
        }
        m_line += c;
        if (c == '\n') {
            const std::string line = m_line;
            m_line.clear();
            handler(line, false);
        } else if (m_line.size() >= kMaxLine) {
            const std::string line = m_line;
            m_line.clear();
            m_dropping = true;
            handler(line, true);
        }
    }
}

void HvkLineCollector::clear()
{
    m_line.clear();
    m_dropping = false;
}

} // namespace hvk
