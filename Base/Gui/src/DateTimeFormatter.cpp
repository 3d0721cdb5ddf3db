/*
 * Fills a date pattern by replacing its placeholders one after another in the same string, with
 * the weekday name from the string table and the numbers padded with zeros.
 */
#include "Gui/DateTimeFormatter.h"

#include <cstdio>

#include "Base/globalization/StringTable.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kFormatterFile = "Base/Gui/Source/DateTimeFormatter";

// Every occurrence of the placeholder, scanning on after each insertion.
void formatterReplaceAll(ZelStringUC& text, const char16_t* placeholder, const ZelStringUC& value)
{
    const ZelStringUC pattern(placeholder);
    long at = 0;
    long found = 0;
    while (text.find(pattern, at, found)) {
        text.erase(found, pattern.getLength());
        text.insert(found, value);
        // Continuing behind the inserted value keeps a value that contains its own placeholder
        // from being replaced endlessly.
        at = found + value.getLength();
    }
}

ZelStringUC formatterNumber(const char* format, int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return ZelStringUC(ZelString(buffer));
}

}  // namespace

void DateTimeFormatter::format(const GuiClock& clock, const char* pattern, ZelStringUC& result)
{
    result = ZelStringUC(ZelString(pattern));
    std::int32_t dayId = 0;
    if (clock.dayOfWeek <= 6) {
        // The text ids run downward, so day 0 gives -1100 and day 6 gives -1106.
        dayId = -1100 - clock.dayOfWeek;
    } else {
        DebugInfo::reportAssert(kFormatterFile, 92);
    }
    ZelStringUC dayName;
    zel::globalization::StringTable::instance()->getText(dayId, dayName);
    // This has to come before dd, which would otherwise consume dddd as two day numbers.
    formatterReplaceAll(result, u"dddd", dayName);
    formatterReplaceAll(result, u"yyyy", formatterNumber("%04d", clock.year));
    formatterReplaceAll(result, u"MM", formatterNumber("%02d", clock.month));
    formatterReplaceAll(result, u"dd", formatterNumber("%02d", clock.day));
    formatterReplaceAll(result, u"HH", formatterNumber("%02d", clock.hour));
    formatterReplaceAll(result, u"mm", formatterNumber("%02d", clock.minute));
    formatterReplaceAll(result, u"ss", formatterNumber("%02d", clock.second));
}
