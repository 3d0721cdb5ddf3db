/*
 * Packs an event entry into a byte record with fixed offsets and unpacks it again. Numbers lie low
 * byte first, whatever the byte order of the processor, and the text lies as 16-bit units, also
 * low byte first. The offsets are the format: store and load have to change together, and records
 * already written follow the old layout.
 */
#include "Base/eventreport/EventLogStorage.h"

#include "ZelBasic/ZelStringUC.h"

namespace zel::eventreport {

namespace {

void putStorageWord(unsigned char* bytes, std::int32_t value)
{
    // Shifting an unsigned copy keeps negative values well defined: 0x01020304 becomes 04 03 02
    // 01, and -1 becomes four bytes FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

std::int32_t getStorageWord(const unsigned char* bytes)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        // The byte is widened to unsigned before the shift, since a byte of 0x80 or more moved up
        // by 24 would not fit a signed int.
        bits |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

constexpr int kStorageTextOffset = 12;
// Eleven units of two bytes fill bytes 12 to 33 and end right before the flag in byte 34.
constexpr int kStorageTextUnits = 11;

} // namespace

void EventLogStorage::store(const EventEntry& entry)
{
    putStorageWord(bytes + 8, entry.m_status.getStringId());
    const ZelStringUC text = entry.m_status.getText();
    for (int unit = 0; unit < kStorageTextUnits; ++unit) {
        // Units past the end of the text are written as zero, so nothing of an earlier, longer
        // text stays in the record and load can find the end.
        const char16_t value =
            unit < EventStatus::kMaxTextLength && unit < text.getLength() ? text[unit] : char16_t(0);
        bytes[kStorageTextOffset + 2 * unit] = static_cast<unsigned char>(value & 0xFF);
        bytes[kStorageTextOffset + 2 * unit + 1] = static_cast<unsigned char>(value >> 8);
    }
    bytes[34] = entry.m_status.getUseStringId() ? 1 : 0;
    putStorageWord(bytes + 44, entry.m_entryId);
    putStorageWord(bytes + 48, entry.m_boomNo);
    putStorageWord(bytes + 56, entry.m_timeStamp.getDays());
    putStorageWord(bytes + 60, entry.m_timeStamp.getMilliseconds());
    putStorageWord(bytes + 64, entry.m_timeStamp.getReference());
    putStorageWord(bytes + 68, entry.m_eventId);
    bytes[72] = entry.m_state ? 1 : 0;
}

void EventLogStorage::load(EventEntry& entry) const
{
    ZelStringUC text;
    for (int unit = 0; unit < EventStatus::kMaxTextLength; ++unit) {
        const auto value = static_cast<char16_t>(bytes[kStorageTextOffset + 2 * unit] |
                                                 (bytes[kStorageTextOffset + 2 * unit + 1] << 8));
        // The text ends at the first zero unit or, when no zero comes, at the loop's limit.
        if (value == 0) {
            break;
        }
        text.appendChar(value);
    }
    entry.m_status.set(text, getStorageWord(bytes + 8), bytes[34] != 0);
    entry.m_entryId = getStorageWord(bytes + 44);
    entry.m_boomNo = getStorageWord(bytes + 48);
    entry.m_timeStamp.set(getStorageWord(bytes + 56), getStorageWord(bytes + 60));
    entry.m_eventId = getStorageWord(bytes + 68);
    entry.m_state = bytes[72] != 0;
}

} // namespace zel::eventreport
