#include "EvrHandler/OtaRequestParser.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "EvrHandler/EvrFrame.h"
#include "Hw/PrintList.h"
#include "ZelBasic/ZelStringUC.h"

namespace evr {

namespace {

const char* skipBlanksOta(const std::string& token)
{
    const char* p = token.c_str();
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    return p;
}

bool readHexOta(const std::string& token, std::int32_t& value)
{
    const char* p = skipBlanksOta(token);
    if (!std::isxdigit(static_cast<unsigned char>(*p))) {
        return false;
    }
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(p, nullptr, 16)));
    return true;
}

bool readDecOta(const std::string& token, std::uint32_t& value)
{
    const char* p = skipBlanksOta(token);
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
        return false;
    }
    value = static_cast<std::uint32_t>(std::strtoul(p, nullptr, 0));
    return true;
}

bool isAllHexOta(const std::string& token)
{
    if (token.empty()) {
        return false;
    }
    for (char c : token) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

bool isSevenBitOta(const std::string& token)
{
    for (char c : token) {
        if (static_cast<unsigned char>(c) > 127) {
            return false;
        }
    }
    return true;
}

// A sign and a decimal digit after blanks; for a long value, which is read
// as hexadecimal, any hexadecimal digit (the replies write longs as "%08x",
// so "ffffffff" is -1 and must be readable back).
bool looksNumericOta(const std::string& token, bool hexadecimal)
{
    const char* p = skipBlanksOta(token);
    if (*p == '+' || *p == '-') {
        ++p;
    }
    const int c = static_cast<unsigned char>(*p);
    return (hexadecimal ? std::isxdigit(c) : std::isdigit(c)) != 0;
}

// Digits, an optional point and fraction, an optional exponent, and nothing
// else.
bool readRealOta(const std::string& token, double& value)
{
    const char* start = skipBlanksOta(token);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(start, &end);
    if (end == start || errno == ERANGE) {
        return false;
    }
    for (const char* p = start; p < end; ++p) {
        const char c = *p;
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
              c == '-')) {
            return false; // hex floats, inf and nan
        }
    }
    return *end == '\0';
}

bool readIndexOta(const std::string& token, EvrMessage& message)
{
    std::int32_t n = 0;
    if (!readHexOta(token, n) || n < 0 || n > 4) {
        return false;
    }
    return message.setItemIndex(n == 0 ? 0 : n - 1);
}

bool readItemOta(const std::string& token, EvrMessage& message)
{
    if (isAllHexOta(token)) {
        std::int32_t id = 0;
        readHexOta(token, id);
        message.setItemId(id);
        message.setItemName("");
        return true;
    }
    if (!isSevenBitOta(token)) {
        return false;
    }
    message.setItemId(-1);
    message.setItemName(token.c_str());
    return true;
}

std::int32_t valueTypeOfLetterOta(std::int32_t letter)
{
    switch (letter & 0xff) {
    case 'l': return 0;
    case 'f': return 1;
    case 'b': return 2;
    case 's': return 3;
    case 't': return 4;
    case 'w': return 5;
    case 'x': return 6;
    case 'y': return 7;
    default: return -1;
    }
}

// The signed number at p in the base (0: automatic), when it lies between
// low and high, the range of the value's type: a value that does not fit is
// refused rather than cut to its low bits.
bool readWithinOta(const char* p, int base, std::int64_t low, std::int64_t high, std::int64_t& value)
{
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') {
        ++p;
    }
    errno = 0;
    const unsigned long long magnitude = std::strtoull(p, nullptr, base);
    if (errno == ERANGE || magnitude > 0xffffffffull + 1) {
        return false;
    }
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return value >= low && value <= high;
}

bool readValueOta(const std::string& token, EvrMessage& message)
{
    const std::int32_t type = message.getValueType();
    if (type == 3) {
        message.setText(token.c_str());
        return true;
    }
    if (type == 4) {
        message.setTextUC(ZelStringUC(ZelString(token.c_str())));
        return true;
    }
    if (!looksNumericOta(token, type == 0)) {
        return false;
    }
    const char* p = skipBlanksOta(token);
    double real = 0.0;
    std::int64_t whole = 0;
    switch (type) {
    case 0:
        // Down to -80000000, and up to ffffffff as the replies write -1.
        if (!readWithinOta(p, 16, INT32_MIN, UINT32_MAX, whole)) {
            return false;
        }
        message.setLongValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(whole)));
        return true;
    case 1:
        if (!readRealOta(token, real)) {
            return false;
        }
        message.setFloatValue(static_cast<float>(real));
        return true;
    case 2:
        if (!readWithinOta(p, 0, 0, INT32_MAX, whole)) {
            return false;
        }
        message.setBoolValue(whole > 0);
        return true;
    case 5:
        if (!readWithinOta(p, 0, 0, UINT16_MAX, whole)) {
            return false;
        }
        message.setWordValue(static_cast<std::uint16_t>(whole));
        return true;
    case 6:
        if (!readWithinOta(p, 0, 0, UINT32_MAX, whole)) {
            return false;
        }
        message.setDWordValue(static_cast<std::uint32_t>(whole));
        return true;
    case 7:
        if (!readRealOta(token, real)) {
            return false;
        }
        message.setDoubleValue(real);
        return true;
    default: return false;
    }
}

bool isPlainFileNameOta(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/") == std::string::npos && name.find("..") == std::string::npos;
}

std::size_t fieldCountOta(std::uint8_t type)
{
    switch (type) {
    case 0x01: return 1;
    case 0x10: return 6;
    case 0x11: return 4;
    case 0x12:
    case 0x14:
    case 0x20:
    case 0xb1: return 2;
    case 0x13:
    case 0x21:
    case 0x22:
    case 0xb0: return 3;
    default: return 0;
    }
}

} // namespace

OtaRequestParser::OtaRequestParser(bool checkChecksum, std::function<bool(std::int32_t)> receiverAllowed)
    : m_checkChecksum(checkChecksum), m_receiverAllowed(std::move(receiverAllowed))
{
}

std::int32_t OtaRequestParser::keyCode(const std::string& name)
{
    static const struct {
        const char* name;
        std::int32_t code;
    } kKeys[] = {{"ENTER", 0}, {"RIGHT", 1}, {"ESC", 2}, {"F1", 3},   {"F3", 4},
                 {"F4", 7},    {"F2", 8},    {"LEFT", 9}, {"UP", 10}, {"DOWN", 11}};
    std::string upper = name;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const auto& key : kKeys) {
        if (upper == key.name) {
            return key.code;
        }
    }
    return -1;
}

OtaRequest OtaRequestParser::parse(const std::string& line)
{
    OtaRequest request;
    if (m_checkChecksum) {
        const FrameChecksum checksum = checkFrameChecksum(line);
        if (checksum == FrameChecksum::kWrong) {
            printText("Check Sum Error");
        }
        if (checksum != FrameChecksum::kGood) {
            return request;
        }
    }
    if (line.empty() || line[0] != '$') {
        return request;
    }
    const std::vector<std::string> tokens = frameTokens(line);
    if (tokens.size() < 2) {
        return request;
    }
    if (!parseFrameHeader(tokens[0], m_sequence, m_requestCode)) {
        return request;
    }
    const std::size_t expected = fieldCountOta(m_requestCode);
    if (expected == 0) {
        return request;
    }
    const std::size_t count = tokens.size() - 1;
    if (count != expected) {
        if (m_requestCode == 0x22) {
            request.kind = OtaRequest::kNothing;
            return request;
        }
        return request;
    }
    EvrMessage& message = request.message;
    std::int32_t number = 0;
    switch (m_requestCode) {
    case 0x01: message.setRequestType(kMachineIdentity); break;
    case 0x10:
        message.setRequestType(kParameterWrite);
        if (!readIndexOta(tokens[1], message) || !readItemOta(tokens[2], message) || !readHexOta(tokens[3], number)) {
            return request;
        }
        message.setQualifier(number);
        if (!readHexOta(tokens[4], number) || !message.setValueType(valueTypeOfLetterOta(number))) {
            return request;
        }
        if (!readValueOta(tokens[5], message)) {
            return request;
        }
        break;
    case 0x11:
        message.setRequestType(kParameterRead);
        if (!readIndexOta(tokens[1], message) || !readItemOta(tokens[2], message) || !readHexOta(tokens[3], number)) {
            return request;
        }
        message.setQualifier(number);
        break;
    case 0x12:
        message.setRequestType(kItemIdByName);
        if (!isSevenBitOta(tokens[1])) {
            return request;
        }
        message.setItemName(tokens[1].c_str());
        break;
    case 0x13: {
        message.setRequestType(kItemDescription);
        std::int32_t mode = 0;
        if (!readHexOta(tokens[1], mode) || !readHexOta(tokens[2], number)) {
            return request;
        }
        if (mode == 1) {
            message.setItemPosition(true, number);
        } else {
            message.setItemId(number);
        }
        break;
    }
    case 0x14: {
        const std::int32_t code = keyCode(tokens[1]);
        if (code < 0) {
            return request;
        }
        message.setRequestType(kRemoteKey);
        message.setKeyCode(code);
        request.kind = OtaRequest::kToHandler;
        return request;
    }
    case 0x20:
        message.setRequestType(kEventIdByName);
        if (!isSevenBitOta(tokens[1])) {
            return request;
        }
        message.setEventName(tokens[1].c_str());
        break;
    case 0x21: {
        message.setRequestType(kEventDescription);
        std::int32_t mode = 0;
        if (!readHexOta(tokens[1], mode) || !readHexOta(tokens[2], number)) {
            return request;
        }
        if (mode == 1 && number >= 1) {
            message.setEventPosition(true, number);
        } else {
            message.setEventId(mode == 1 ? kNoEventId : number);
        }
        break;
    }
    case 0x22: {
        request.kind = OtaRequest::kNothing;
        message.setRequestType(kEventRaise);
        if (isAllHexOta(tokens[1])) {
            readHexOta(tokens[1], number);
            message.setEventId(number);
        } else if (isSevenBitOta(tokens[1])) {
            message.setEventId(kNoEventId);
            message.setEventName(tokens[1].c_str());
        } else {
            return request;
        }
        std::int32_t state = 0;
        if (!readHexOta(tokens[2], state)) {
            return request;
        }
        message.setState(state > 0);
        request.kind = OtaRequest::kToHandler;
        return request;
    }
    case 0xb0: {
        std::uint32_t button = 0;
        std::uint32_t receiver = 0;
        if (!readDecOta(tokens[1], button) || !readDecOta(tokens[2], receiver)) {
            return request;
        }
        request.button = static_cast<std::int32_t>(button - 1000000u);
        request.receiver = static_cast<std::int32_t>(receiver - 1000000u);
        if (!m_receiverAllowed || !m_receiverAllowed(request.receiver)) {
            return request;
        }
        request.kind = OtaRequest::kCmdButton;
        return request;
    }
    case 0xb1:
        if (!isPlainFileNameOta(tokens[1]) || !isSevenBitOta(tokens[1])) {
            return request;
        }
        request.fileName = tokens[1];
        request.kind = OtaRequest::kDrillPlan;
        return request;
    default: break;
    }
    request.kind = OtaRequest::kToHandler;
    request.awaitsReply = true;
    return request;
}

} // namespace evr
