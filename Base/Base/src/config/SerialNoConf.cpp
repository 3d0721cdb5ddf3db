/*
 * Holds the serial number as two configuration items, a part of up to four digits and one of up to
 * six, and formats it. The zero padding keeps the texts at a fixed width, so a small low part does
 * not shift the digits.
 */
#include "Base/config/SerialNoConf.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"

SerialNoConf::SerialNoConf() : Configuration(kCfgId, "SYSCONF.TXT", ITEM_COUNT)
{
    addItem(SERIAL_NO_HIGH, "SERIAL_NO_HIGH", 0, 9999, 1234);
    addItem(SERIAL_NO_LOW, "SERIAL_NO_LOW", 0, 999999, 567890);
    if (getBitsFree() < 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, getBitsFree());
    }
}

// Prints the value from the file beside the loaded one, so a difference between them is visible.
void SerialNoConf::print(ZelText& file)
{
    const ConfigItem& high = getItem(SERIAL_NO_HIGH);
    const ConfigItem& low = getItem(SERIAL_NO_LOW);
    ZelString line;
    line.format("%-30s %04d %04d", high.name.c_str(), static_cast<int>(high.fileValue),
                static_cast<int>(high.loadedValue));
    file.writeLine(line, true);
    line.format("%-30s %06d %06d", low.name.c_str(), static_cast<int>(low.fileValue),
                static_cast<int>(low.loadedValue));
    file.writeLine(line, true);
}

// The default items 1234 and 567890 give "1234567890"; a low part of 42 would be padded to 000042.
ZelString& SerialNoConf::getSerialNumber(ZelString& text) const
{
    text.format("%04d%06d", static_cast<int>(getSerialNoHigh()), static_cast<int>(getSerialNoLow()));
    return text;
}

ZelString& SerialNoConf::getSerialNumberText(ZelString& text) const
{
    const int low = static_cast<int>(getSerialNoLow());
    // The low part is split after its fourth digit: 567890 gives 5678 and 90, so the text reads
    // "1234 5678 90".
    text.format("%04d %04d %02d", static_cast<int>(getSerialNoHigh()), low / 100, low % 100);
    return text;
}
