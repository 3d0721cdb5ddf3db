#include "HelvikBase/HvkReplies.h"

#include <cstdarg>
#include <cstdio>

#include "HelvikBase/HvkProtocol.h"

namespace hvk {

namespace {

std::string textOfHvk(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string textOfHvk(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(&text[0], text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

unsigned highOfHvk(const BitMask128& mask)
{
    return static_cast<unsigned>(mask.getSecond() >> 32);
}

unsigned lowOfHvk(const BitMask128& mask)
{
    return static_cast<unsigned>(mask.getSecond() & 0xffffffffu);
}

} // namespace

std::string statusReply(std::uint8_t node, std::uint8_t status)
{
    return textOfHvk("$%02xB0:%s*0000\r\n", node, statusText(status));
}

std::string codeReply(std::uint8_t node, std::uint8_t command, std::uint8_t code)
{
    if (code == kAck) {
        return textOfHvk("$%02x%02x:%s*ABCD\r\n", node, static_cast<unsigned>((command + 0x80) & 0xff),
                         resultText(code));
    }
    return textOfHvk("$%02x%02x:%02x,\"%s\"*ABCD\r\n", node, command, code, resultText(code));
}

std::string transmitSyncReply(std::uint8_t node, bool syncOn)
{
    return textOfHvk("$%02x%02x:%c*0000\r\n", node, 0xbe, syncOn ? '1' : '0');
}

std::string syncNotification(std::uint8_t node)
{
    return textOfHvk("$%02x%02x:*0000\r\n", node, 0xbf);
}

std::string configurationCodeReply(std::uint8_t node, std::uint8_t code)
{
    return textOfHvk("$%02xB9:%x*0000\r\n", node, code);
}

std::string configurationTextReply(std::uint8_t node, const std::string& text)
{
    return textOfHvk("$%02xB9:", node) + text + "*0000\r\n";
}

std::string signalListEntry(const RespDataBlock& entry)
{
    const ZelString typeName = entry.ioType == 25 ? ZelString("CIO_ControlVar") : ioTypeName(entry.ioType);
    const ZelString& itemName = entry.itemName.isEmpty() ? entry.name : entry.itemName;
    return textOfHvk("%s,%s,%d,%d,%s,%08x%08x,%s,%08x%08x,%s,\"%s\",%s", typeName.c_str(), entry.name.c_str(),
                     entry.net, entry.node, entry.ioText.c_str(), highOfHvk(entry.mask1), lowOfHvk(entry.mask1),
                     boomName(entry.boomMask).c_str(), highOfHvk(entry.mask3), lowOfHvk(entry.mask3), entry.tag.c_str(),
                     itemName.c_str(), entry.moduleText.c_str());
}

std::string signalInfoEntry(const RespDataBlock& entry)
{
    return textOfHvk("%s,%c,\"%s\",\"%s\",%d", entry.name.c_str(), entry.valueType, formatValue(entry.min).c_str(),
                     formatValue(entry.max).c_str(), entry.lockState);
}

std::string signalValueEntry(const RespDataBlock& entry)
{
    return textOfHvk("%s,%d,%d,%s,\"%s\"", entry.name.c_str(), entry.net, entry.node, boomName(entry.boomMask).c_str(),
                     formatValue(entry.value).c_str());
}

std::vector<std::string> listReply(std::uint8_t node, std::uint8_t code, const RespDataBlockList& entries)
{
    const char* const name = code == 0xb1 ? "B1" : (code == 0xb6 ? "B6" : "B7");
    // No entry is the answer to a read of a signal that is not there.
    if (entries.count == 0) {
        return {textOfHvk("$%02x%s:0000*0000\r\n", node, name)};
    }
    const auto entryText = [code](const RespDataBlock& entry) {
        return code == 0xb1 ? signalListEntry(entry) : (code == 0xb6 ? signalInfoEntry(entry) : signalValueEntry(entry));
    };
    const std::string header = textOfHvk("$%02x%s:%04x,", node, name, static_cast<unsigned>(entries.count));
    if (code == 0xb7) {
        std::string whole = header;
        for (const RespDataBlock& entry : entries.entries) {
            whole += entryText(entry) + ",";
        }
        return {whole + "*0000\r\n"};
    }
    std::vector<std::string> pieces;
    for (const RespDataBlock& entry : entries.entries) {
        pieces.push_back((pieces.empty() ? header : std::string(",")) + entryText(entry));
    }
    pieces.push_back("*0000\r\n");
    return pieces;
}

} // namespace hvk
