#include "HelvikBase/HvkRequests.h"

#include <limits>

#include "HelvikBase/HvkMessages.h"

namespace {

using hvk::kInvalidArgument;
using hvk::kMissingArgument;
using hvk::kSyntaxError;

// Requests 36 and 37 take names the request mail can carry (a longer one
// would go out empty, asking for every signal); a group's name goes into
// its entry whole.
constexpr std::size_t kMaxNameHvk = 127;
constexpr std::size_t kMaxGroupNameHvk = 128;
constexpr std::int32_t kNoLimitHvk = std::numeric_limits<std::int32_t>::max();

typedef std::vector<std::string> ArgsHvk;

HvkRequest codeOnlyHvk(std::uint8_t code)
{
    HvkRequest request;
    request.code = code;
    return request;
}

bool isNameHvk(const std::string& text, std::size_t longest = kMaxNameHvk)
{
    return !text.empty() && text.size() <= longest && hvk::isPrintable(text);
}

bool isNumberInHvk(const std::string& text, std::int32_t low, std::int32_t high, std::int32_t& value)
{
    return hvk::parseNumber(text, value) && value >= low && value <= high;
}

bool isOneCharFlagHvk(const std::string& text, std::int16_t& flag)
{
    std::int32_t value = 0;
    if (text.size() != 1 || !isNumberInHvk(text, 0, 1, value)) {
        return false;
    }
    flag = static_cast<std::int16_t>(value);
    return true;
}

// What a request of a fixed argument count is answered with when it has
// another: more arguments are a syntax error, fewer a missing argument;
// kAck when the count fits.
std::uint8_t argumentCountHvk(const ArgsHvk& a, std::size_t count)
{
    return a.size() > count ? kSyntaxError : a.size() < count ? kMissingArgument : hvk::kAck;
}

HvkRequest mailedHvk(Message* mail, std::int32_t answerId)
{
    HvkRequest request;
    request.mail.reset(mail);
    request.answerId = answerId;
    return request;
}

HvkRequest plainHvk(const hvk::Frame& frame, std::int32_t mailId, std::int32_t answerId)
{
    if (!frame.arguments.empty()) {
        return codeOnlyHvk(kSyntaxError);
    }
    auto* mail = new HvkReqMsg(mailId);
    mail->setCommand(frame.command);
    return mailedHvk(mail, answerId);
}

// Requests 36 and 37: net, node, boom selection and the optional name.
HvkRequest selectionHvk(const hvk::Frame& frame)
{
    const ArgsHvk& a = frame.arguments;
    const bool values = frame.command == 0x37;
    if (values && a.size() > 4) {
        return codeOnlyHvk(kSyntaxError);
    }
    if (a.size() < 3) {
        return codeOnlyHvk(kMissingArgument);
    }
    std::int32_t net = 0;
    std::int32_t node = 0;
    std::int32_t type = 0;
    if (!isNumberInHvk(a[0], -1, 1, net) || !isNumberInHvk(a[1], -1, values ? kNoLimitHvk : 7, node) ||
        !hvk::parseBoom(a[2], true, type)) {
        return codeOnlyHvk(kInvalidArgument);
    }
    auto* mail = new HvkSignalReqMsg(values ? hvk::kSignalValueReqMail : hvk::kSignalInfoReqMail);
    mail->setCommand(frame.command);
    mail->setNet(net);
    mail->setNode(node);
    mail->setType(type);
    if (net != -1 && node != -1 && a.size() > 3) {
        if (!isNameHvk(a[3])) {
            delete mail;
            return codeOnlyHvk(kInvalidArgument);
        }
        mail->setName(ZelString(a[3].c_str()));
    }
    return mailedHvk(mail, values ? hvk::kSignalValueRespMail : hvk::kSignalInfoRespMail);
}

HvkRequest request3BHvk(const hvk::Frame& frame)
{
    const ArgsHvk& a = frame.arguments;
    if (const std::uint8_t refusal = argumentCountHvk(a, 3); refusal != hvk::kAck) {
        return codeOnlyHvk(refusal);
    }
    std::int32_t instance = 0;
    std::int32_t type = 0;
    if (!hvk::parseNumber(a[2], instance) || !hvk::parseBoom(a[1], true, type)) {
        return codeOnlyHvk(kInvalidArgument);
    }
    return codeOnlyHvk(hvk::kNotSupported);
}

HvkRequest transmitSyncHvk(const hvk::Frame& frame)
{
    const ArgsHvk& a = frame.arguments;
    if (const std::uint8_t refusal = argumentCountHvk(a, 3); refusal != hvk::kAck) {
        return codeOnlyHvk(refusal);
    }
    std::int32_t sync = 0;
    std::int32_t piggyback = 0;
    std::int32_t frequency = 0;
    if (!isNumberInHvk(a[0], 0, 1, sync) || !isNumberInHvk(a[1], 0, 1, piggyback) ||
        !hvk::parseNumber(a[2], frequency)) {
        return codeOnlyHvk(kInvalidArgument);
    }
    auto* mail = new HvkSetTransmitSyncReqMsg();
    mail->setSync(sync == 1);
    mail->setPiggyback(piggyback == 1);
    mail->setFrequency(static_cast<std::uint8_t>(frequency & 0xff));
    HvkRequest request = mailedHvk(mail, hvk::kTransmitSyncRespMail);
    request.setsPiggyback = true;
    request.piggyback = piggyback == 1;
    return request;
}

// One group of a group list into its entry; 0 when accepted, else the code.
std::uint8_t groupHvk(std::uint8_t command, const ArgsHvk& a, std::size_t at, RespDataBlock& entry)
{
    std::int32_t number = 0;
    std::int32_t type = 0;
    switch (command) {
    case 0x35:
    case 0x38:
        if (!isNumberInHvk(a[at], 0, 1, number)) {
            return kInvalidArgument;
        }
        entry.net = static_cast<std::uint8_t>(number);
        if (!isNumberInHvk(a[at + 1], 0, command == 0x35 ? 7 : kNoLimitHvk, number)) {
            return kInvalidArgument;
        }
        entry.node = static_cast<std::uint8_t>(number & 0xff);
        if (!hvk::parseBoom(a[at + 2], false, type)) {
            return kInvalidArgument;
        }
        entry.boomMask = hvk::boomMaskOfType(type);
        if (!isNameHvk(a[at + 3], kMaxGroupNameHvk)) {
            return kInvalidArgument;
        }
        entry.name = a[at + 3].c_str();
        if (command == 0x35) {
            return isOneCharFlagHvk(a[at + 4], entry.lockState) ? 0 : kInvalidArgument;
        }
        return hvk::parseValue(a[at + 4], entry.value) ? 0 : kInvalidArgument;
    case 0x40:
        if (!isNumberInHvk(a[at], 0, 4, number)) {
            return kInvalidArgument;
        }
        entry.net = static_cast<std::uint8_t>(number);
        if (!hvk::parseNumber(a[at + 1], number)) {
            return kInvalidArgument;
        }
        if (number < 0 || number > 7) {
            return hvk::kNodeNotSupported;
        }
        entry.node = static_cast<std::uint8_t>(number);
        if (!isNameHvk(a[at + 2], kMaxGroupNameHvk)) {
            return kInvalidArgument;
        }
        entry.name = a[at + 2].c_str();
        return isOneCharFlagHvk(a[at + 3], entry.flag) ? 0 : kInvalidArgument;
    default:
        if (!hvk::isPrintable(a[at])) {
            return kInvalidArgument;
        }
        if (a[at].size() != 4) {
            return hvk::kMarkingNotSupported;
        }
        entry.marking = a[at].c_str();
        return isOneCharFlagHvk(a[at + 1], entry.flag) ? 0 : kInvalidArgument;
    }
}

HvkRequest groupListHvk(const hvk::Frame& frame, std::size_t groupSize, std::int32_t mailId, std::int32_t answerId)
{
    const ArgsHvk& a = frame.arguments;
    std::int32_t count = 0;
    if (a.empty() || !hvk::parseCount(a[0], count)) {
        return codeOnlyHvk(kInvalidArgument);
    }
    const std::int32_t groups = static_cast<std::int32_t>((a.size() - 1) / groupSize);
    const bool whole = (a.size() - 1) % groupSize == 0;
    const bool countFirst = frame.command == 0x35 || frame.command == 0x38;
    if (!countFirst && !whole) {
        return codeOnlyHvk(kSyntaxError);
    }
    if (groups < count) {
        return codeOnlyHvk(kMissingArgument);
    }
    if (groups > count) {
        return codeOnlyHvk(kInvalidArgument);
    }
    if (!whole) {
        return codeOnlyHvk(kSyntaxError);
    }
    if (groups < 1) {
        return codeOnlyHvk(kInvalidArgument);
    }
    HvkRequest request;
    for (std::int32_t g = 0; g < groups; ++g) {
        RespDataBlock entry;
        const std::uint8_t code = groupHvk(frame.command, a, 1 + static_cast<std::size_t>(g) * groupSize, entry);
        if (code != 0) {
            return codeOnlyHvk(code);
        }
        request.entries.push_back(entry);
    }
    auto* mail = new HvkSignalReqMsg(mailId);
    mail->setCommand(frame.command);
    request.mail.reset(mail);
    request.answerId = answerId;
    return request;
}

} // namespace

HvkRequest buildHvkRequest(const hvk::Frame& frame)
{
    switch (frame.command) {
    case 0x30:
        return plainHvk(frame, hvk::kStatusReqMail, hvk::kStatusRespMail);
    case 0x31:
        return plainHvk(frame, hvk::kSignalListReqMail, hvk::kSignalListRespMail);
    case 0x32: {
        if (!frame.arguments.empty()) {
            return codeOnlyHvk(kSyntaxError);
        }
        HvkRequest request;
        request.textReply = "OK: ObserverListReqCmd\r\n";
        return request;
    }
    case 0x33:
    case 0x34:
        return codeOnlyHvk(hvk::kNotSupported);
    case 0x35:
        return groupListHvk(frame, 5, hvk::kLockReqMail, hvk::kLockRespMail);
    case 0x36:
    case 0x37:
        return selectionHvk(frame);
    case 0x38:
        return groupListHvk(frame, 5, hvk::kSetValueReqMail, hvk::kSetValueRespMail);
    case 0x39:
        return plainHvk(frame, hvk::kConfigTextReqMail, hvk::kConfigTextRespMail);
    case 0x3a:
        return frame.arguments.empty() ? codeOnlyHvk(hvk::kNotSupported) : codeOnlyHvk(kSyntaxError);
    case 0x3b:
        return request3BHvk(frame);
    case 0x3e:
        return transmitSyncHvk(frame);
    case 0x40:
        return groupListHvk(frame, 4, hvk::kDiagnosticReqMail, hvk::kDiagnosticRespMail);
    case 0x41:
        return groupListHvk(frame, 2, hvk::kConnectReqMail, hvk::kConnectRespMail);
    default:
        return codeOnlyHvk(kSyntaxError);
    }
}
