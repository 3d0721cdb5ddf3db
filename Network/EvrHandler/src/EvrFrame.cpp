#include "EvrHandler/EvrFrame.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "ZelBasic/Crc16.h"

namespace evr {

std::uint16_t frameCrc(const std::string& bytes)
{
    return Crc16::crc16(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

std::string finishFrame(const std::string& body)
{
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%04x", frameCrc(body));
    return body + digits + "\r\n";
}

std::string negativeAcknowledgement(std::uint8_t sequence)
{
    char frame[16];
    std::snprintf(frame, sizeof(frame), "$%02x%02x:%02x*\r\n", sequence, 0, 21);
    return frame;
}

std::string formatReal(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*e", decimals, value);
    std::string out(text);
    const std::size_t e = out.find('e');
    if (e == std::string::npos || e + 2 >= out.size()) {
        return out; // inf and nan have no exponent
    }
    std::string digits = out.substr(e + 2);
    while (digits.size() < 3) {
        digits.insert(0, "0");
    }
    return out.substr(0, e + 2) + digits;
}

FrameChecksum checkFrameChecksum(const std::string& line)
{
    const std::size_t end = line.find_first_of("*\r\n");
    if (end == std::string::npos || line[end] != '*') {
        return FrameChecksum::kMissing;
    }
    std::size_t digitsEnd = line.find_first_of("\r\n", end + 1);
    if (digitsEnd == std::string::npos) {
        digitsEnd = line.size();
    }
    const std::string received = line.substr(end + 1, digitsEnd - end - 1);
    if (received.size() != 4) {
        return FrameChecksum::kMissing;
    }
    char expected[8];
    std::snprintf(expected, sizeof(expected), "%04x", frameCrc(line.substr(0, end + 1)));
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(received[i])) != expected[i]) {
            return FrameChecksum::kWrong;
        }
    }
    return FrameChecksum::kGood;
}

std::vector<std::string> frameTokens(const std::string& line)
{
    static const std::string kDelimiters = "$:,\"*";
    std::vector<std::string> tokens;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(kDelimiters, position);
        if (start == std::string::npos) {
            break;
        }
        std::size_t end = line.find_first_of(kDelimiters, start);
        if (end == std::string::npos) {
            end = line.size();
        }
        tokens.push_back(line.substr(start, end - start));
        position = end;
    }
    return tokens;
}

bool parseFrameHeader(const std::string& header, std::uint8_t& sequence, std::uint8_t& type)
{
    sequence = 0;
    type = 0;
    if (header.size() != 4 || !std::isxdigit(static_cast<unsigned char>(header[0]))) {
        return false;
    }
    sequence = static_cast<std::uint8_t>(std::strtoul(header.substr(0, 2).c_str(), nullptr, 16));
    type = static_cast<std::uint8_t>(std::strtoul(header.substr(2, 2).c_str(), nullptr, 16));
    return true;
}

void FrameLineCollector::add(const char* bytes, std::size_t count, const LineHandler& handler)
{
    for (std::size_t i = 0; i < count; ++i) {
        const char c = bytes[i];
        const bool ends = c == '\n' && !m_line.empty() && m_line.back() == '\r';
        if (m_discarding) {
            m_line = (c == '\r') ? "\r" : "";
            if (ends) {
                m_discarding = false;
                m_line.clear();
            }
            continue;
        }
        m_line.push_back(c);
        if (ends) {
            const std::string line = m_line;
            m_line.clear();
            handler(line, false);
        } else if (m_line.size() >= kMaxLine) {
            const std::string line = m_line;
            m_line = (c == '\r') ? "\r" : "";
            m_discarding = true;
            handler(line, true);
        }
    }
}

void FrameLineCollector::clear()
{
    m_line.clear();
    m_discarding = false;
}

} // namespace evr
