#include "EvrHandler/OtaReplyFrames.h"

#include <cstdarg>
#include <cstdio>

#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrText.h"

namespace evr {

namespace {

std::string textfOtaReply(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string textfOtaReply(const char* format, ...)
{
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

std::string quotedOtaReply(const std::string& text) { return "\"" + text + "\""; }

unsigned hexOtaReply(std::int32_t value) { return static_cast<unsigned>(value); }

} // namespace

std::string machineIdReplyFrame(std::uint8_t sequence, const EvrMachineIdRespMsg& reply)
{
    std::string frame = textfOtaReply("$%02x81:%04x,\"", sequence, reply.machineCode);
    frame += reply.serialNumber.c_str();
    frame += "\",";
    frame += textfOtaReply("%04x,%04x,\"", reply.eventCount, reply.itemCount);
    frame += reply.versionText.c_str();
    frame += "\",";
    frame += textfOtaReply("%02x,\"", reply.boomCount);
    frame += reply.dateTime.c_str();
    frame += "\"*";
    return finishFrame(frame);
}

std::string valueReplyFrame(std::uint8_t sequence, const EvrDbRespMsg& reply)
{
    std::string frame = textfOtaReply("$%02x91:%02x,", sequence, hexOtaReply(reply.index));
    frame += textfOtaReply("%08x,%02x,%02x,", hexOtaReply(reply.itemId), hexOtaReply(reply.count), reply.typeLetter);
    switch (reply.typeLetter) {
    case 'b': frame += textfOtaReply("%02x,*", reply.boolValue ? 1u : 0u); break;
    case 'f': frame += quotedOtaReply(formatReal(reply.realValue, 4)) + ",*"; break;
    case 'l': frame += textfOtaReply("%08x,*", hexOtaReply(reply.longValue)); break;
    case 's':
    case 't':
        frame += quotedOtaReply(reply.getTextValueUtf8());
        frame += "*";
        break;
    case 'w': frame += textfOtaReply("%04x,*", reply.wordValue); break;
    case 'x': frame += textfOtaReply("%08x,*", reply.dwordValue); break;
    case 'y': frame += quotedOtaReply(formatReal(reply.realValue, 8)) + ",*"; break;
    default: frame += "*"; break;
    }
    return finishFrame(frame);
}

std::string itemIdReplyFrame(std::uint8_t sequence, const EvrDbRespMsg& reply)
{
    if (reply.itemId == -1) {
        return negativeAcknowledgement(sequence);
    }
    return finishFrame(textfOtaReply("$%02x92:%08x*", sequence, hexOtaReply(reply.itemId)));
}

std::string itemDescriptionReplyFrame(std::uint8_t sequence, const EvrDbRespMsg& reply)
{
    std::string frame = textfOtaReply("$%02x93:%08x,", sequence, hexOtaReply(reply.itemId));
    frame += textfOtaReply("%02x,%04x,%02x,", reply.typeLetter, static_cast<unsigned>(reply.count) & 0xffffu,
                           hexOtaReply(reply.storagePlace));
    frame += quotedOtaReply(formatReal(reply.minValue, 4)) + ",";
    frame += quotedOtaReply(formatReal(reply.maxValue, 4)) + ",";
    frame += quotedOtaReply(reply.itemName.c_str()) + ",";
    frame += quotedOtaReply(reply.textB.c_str()) + "*";
    return finishFrame(frame);
}

std::string eventIdReplyFrame(std::uint8_t sequence, const EvrEventRespMsg& reply)
{
    if (reply.eventId == kNoEventId) {
        return negativeAcknowledgement(sequence);
    }
    return finishFrame(textfOtaReply("$%02xA0:%08x*", sequence, hexOtaReply(reply.eventId)));
}

std::string eventDescriptionReplyFrame(std::uint8_t sequence, const EvrEventRespMsg& reply)
{
    std::string frame = textfOtaReply("$%02xA1:%08x,", sequence, hexOtaReply(reply.eventId));
    frame += textfOtaReply("%02x,%02x,%02x,\"", hexOtaReply(reply.attribute1), hexOtaReply(reply.kind),
                           hexOtaReply(reply.attribute2));
    frame += reply.eventName.c_str();
    frame += "\",\"";
    frame += utf8Of(reply.eventText);
    frame += "\"*";
    return finishFrame(frame);
}

} // namespace evr
