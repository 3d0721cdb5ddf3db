#include "ZelGeneral/database/Configuration.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "ConfigurationState.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/database/DbCanLink.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

using zel::config::kSource;
using zel::config::state;

namespace {

bool isSettingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

const char* skipBlanks(const char* p)
{
    while (*p != '\0' && isSettingBlank(*p)) {
        ++p;
    }
    return p;
}

// Copies the next run of non-blank characters into the buffer. False when
// there is none, or when it does not fit (size - 1 characters at most).
bool nextToken(const char*& p, char* buffer, std::size_t size, bool& tooLong)
{
    p = skipBlanks(p);
    const char* start = p;
    while (*p != '\0' && !isSettingBlank(*p)) {
        ++p;
    }
    const std::size_t length = static_cast<std::size_t>(p - start);
    tooLong = length >= size;
    if (length == 0 || tooLong) {
        return false;
    }
    std::memcpy(buffer, start, length);
    buffer[length] = '\0';
    return true;
}

// A decimal number with an optional sign after optional blanks; a number
// beyond the 32-bit range is saturated.
bool nextSettingNumber(const char*& p, std::int32_t& value)
{
    p = skipBlanks(p);
    const char* digits = p + ((*p == '+' || *p == '-') ? 1 : 0);
    if (*digits < '0' || *digits > '9') {
        return false;
    }
    char* end = nullptr;
    long long number = std::strtoll(p, &end, 10);
    p = end;
    if (number > std::numeric_limits<std::int32_t>::max()) {
        number = std::numeric_limits<std::int32_t>::max();
    } else if (number < std::numeric_limits<std::int32_t>::min()) {
        number = std::numeric_limits<std::int32_t>::min();
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

// Keeps the value within the item's range; a correction is a failed check
// that names the file and its line.
std::int32_t clampToRange(const ConfigItem& item, std::int32_t value, std::int32_t line, std::int32_t fileLine)
{
    if (value >= item.minimum && value <= item.maximum) {
        return value;
    }
    const std::int32_t kept = value > item.maximum ? item.maximum : item.minimum;
    DebugInfo::reportAssertFormatted(kSource, line, "%s line %ld: %s %ld is not %ld to %ld, %ld is used",
                                     state().fileName.c_str(), static_cast<long>(fileLine), item.name.c_str(),
                                     static_cast<long>(value), static_cast<long>(item.minimum),
                                     static_cast<long>(item.maximum), static_cast<long>(kept));
    return kept;
}

// Every configuration reads the whole file: a fault of a line that is no
// item's is reported by the first configuration that meets it in a load.
bool firstToMeet(std::int32_t lineNumber)
{
    zel::config::ConfigurationState& s = state();
    if (lineNumber <= s.lastLineReported) {
        return false;
    }
    s.lastLineReported = lineNumber;
    return true;
}

} // namespace

Configuration::Configuration(int cfgId, const char* fileName, int itemCount, const char* key)
    : m_cfgId(static_cast<std::uint8_t>(cfgId & 0xFF)),
      m_keyBuffer(),
      m_loaded(false),
      m_items(itemCount > 0 ? itemCount : 0),
      m_lineBuffer(),
      m_stringMode(key != nullptr),
      m_itemCount(itemCount > 0 ? itemCount : 0)
{
    if (itemCount < 0) {
        DebugInfo::reportAssertValue(kSource, __LINE__, itemCount);
    }
    zel::config::ConfigurationState& s = state();
    if (fileName != nullptr && fileName[0] != '\0') {
        if (s.fileName.isEmpty()) {
            s.fileName = fileName;
        } else if (!(s.fileName == ZelString(fileName))) {
            DebugInfo::reportAssertFormatted(kSource, __LINE__, "%s", s.fileName.c_str());
            DebugInfo::reportAssertFormatted(kSource, __LINE__, "%s", fileName);
        }
    }
    s.list.addTail(this);
}

Configuration::~Configuration()
{
    ZelList<Configuration*>& list = state().list;
    ZelList<Configuration*>::Position position = nullptr;
    if (list.find(this, position)) {
        list.removeAt(position);
    }
}

void Configuration::addItem(int index, const char* name, int minimum, int maximum, int defaultValue)
{
    ConfigItem& target = m_items[index];
    if (minimum > maximum) {
        DebugInfo::reportAssertFormatted(kSource, __LINE__, "%s", name != nullptr ? name : "");
    }
    target.name = name != nullptr ? name : "";
    target.minimum = minimum;
    target.maximum = maximum;
    target.defaultValue = defaultValue;
    target.value = defaultValue;
    target.fileValue = defaultValue;
    target.loadedValue = defaultValue;
}

std::int32_t Configuration::itemWidth(const ConfigItem& item)
{
    // In 64 bits: the widest range, -2^31..2^31-1, differs by 2^32 - 1.
    std::int64_t difference = static_cast<std::int64_t>(item.maximum) - item.minimum;
    std::int32_t width = 1;
    while (difference > 1) {
        difference >>= 1;
        ++width;
    }
    return width;
}

std::int32_t Configuration::getBitsNeeded() const
{
    std::int32_t bits = 8;
    for (const ConfigItem& item : m_items) {
        bits += itemWidth(item);
    }
    return bits;
}

void Configuration::send(CanMail& mail)
{
    mail.length = static_cast<std::uint16_t>(encode(mail.data));
    sendFrame(mail);
}

void Configuration::sendFrame(const CanMail& mail)
{
    ICanAccess* access = state().canAccess;
    if (access == nullptr) {
        access = dbCanLink().bus;
    }
    if (access == nullptr) {
        reportNoDbCanLink("Configuration", __LINE__);
        return;
    }
    access->canSend(mail);
}

void Configuration::applyFileValues()
{
    if (m_stringMode) {
        return;
    }
    for (ConfigItem& item : m_items) {
        item.value = item.fileValue;
    }
}

void Configuration::onFileUnverified() {}

bool Configuration::printString(ZelText&)
{
    return false;
}

void Configuration::print(ZelText& file)
{
    if (m_stringMode) {
        printString(file);
        return;
    }
    for (const ConfigItem& item : m_items) {
        ZelString line;
        line.format("%-30s %ld %ld", item.name.c_str(), static_cast<long>(item.fileValue),
                    static_cast<long>(item.loadedValue));
        file.writeLine(line, true);
    }
}

void Configuration::accept()
{
    setLoaded();
}

void Configuration::restoreDefaults()
{
    for (ConfigItem& item : m_items) {
        item.value = item.defaultValue;
    }
}

bool Configuration::setString(ZelString)
{
    return false;
}

bool Configuration::read()
{
    if (m_loaded) {
        return true;
    }
    ZelFileInfo info;
    getConfigurationFileInfo(info);
    ZelDiskFile file(info, std::make_shared<IDisk>(nullptr, state().osShell));
    if (!file.open(ZelText::TextRead)) {
        onRead();
        return false;
    }
    state().fileRead = true;
    std::int32_t lineNumber = 0;
    bool lineEnded = true;
    while (file.readLine(m_lineBuffer, kReadSize, true)) {
        // A piece of a long line counts with the line it belongs to.
        if (lineEnded) {
            ++lineNumber;
        }
        const std::size_t length = std::strlen(m_lineBuffer);
        lineEnded = length < static_cast<std::size_t>(kReadSize - 2);
        if (m_lineBuffer[0] != '!') {
            parseLine(lineNumber);
        }
    }
    setLoaded();
    file.close();
    onRead();
    return isLoaded();
}

void Configuration::parseLine(std::int32_t lineNumber)
{
    const char* p = m_lineBuffer;
    bool tooLong = false;
    if (!nextToken(p, m_keyBuffer, sizeof m_keyBuffer, tooLong)) {
        if (tooLong && firstToMeet(lineNumber)) {
            DebugInfo::reportAssertFormatted(kSource, __LINE__, "%s line %ld: a word of more than %ld characters",
                                             state().fileName.c_str(), static_cast<long>(lineNumber),
                                             static_cast<long>(sizeof m_keyBuffer - 1));
        }
        return;
    }
    if (m_stringMode) {
        char value[kKeySize];
        if (m_itemCount == 0 || !(m_items[0].name == ZelString(m_keyBuffer))) {
            return;
        }
        if (nextToken(p, value, sizeof value, tooLong)) {
            ++state().itemLinesApplied;
            setString(ZelString(value));
        } else if (tooLong) {
            DebugInfo::reportAssertFormatted(kSource, __LINE__, "%s", m_keyBuffer);
        }
        return;
    }
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!nextSettingNumber(p, first)) {
        return;
    }
    const std::int32_t count = nextSettingNumber(p, second) ? 2 : 1;
    const ZelString key(m_keyBuffer);
    for (ConfigItem& item : m_items) {
        if (item.name == key) {
            ++state().itemLinesApplied;
            applyNumbers(item, count, first, second, lineNumber);
            return;
        }
    }
}

void Configuration::applyNumbers(ConfigItem& item, std::int32_t count, std::int32_t first, std::int32_t second,
                                 std::int32_t lineNumber)
{
    item.fileValue = first;
    item.value = count == 1 ? first : second;
    if (count == 1) {
        state().singleNumberSeen = true;
    }
    item.value = clampToRange(item, item.value, __LINE__, lineNumber);
    item.fileValue = clampToRange(item, item.fileValue, __LINE__, lineNumber);
    item.loadedValue = item.value;
}

std::int32_t Configuration::encode(std::uint8_t data[kFrameBytes])
{
    if (m_itemCount > kMaxItems) {
        return 0;
    }
    std::memset(data, 0, kFrameBytes);
    data[0] = m_cfgId;
    std::int32_t bit = 8;
    for (const ConfigItem& item : m_items) {
        const std::int32_t width = itemWidth(item);
        const std::uint64_t field =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(item.value) - item.minimum);
        for (std::int32_t i = 0; i < width; ++i, ++bit) {
            if (bit >= kFrameBytes * 8) {
                DebugInfo::reportAssertValue(kSource, __LINE__, bit);
                return kFrameBytes;
            }
            if (((field >> i) & 1U) != 0) {
                data[bit / 8] = static_cast<std::uint8_t>(data[bit / 8] | (1U << (bit % 8)));
            }
        }
    }
    return (bit - 1) / 8 + 1;
}

bool Configuration::decode(const std::uint8_t data[kFrameBytes])
{
    if (data[0] != m_cfgId) {
        return false;
    }
    std::int32_t bit = 8;
    for (ConfigItem& item : m_items) {
        const std::int32_t width = itemWidth(item);
        std::uint64_t field = 0;
        for (std::int32_t i = 0; i < width; ++i, ++bit) {
            if (bit >= kFrameBytes * 8) {
                DebugInfo::reportAssertValue(kSource, __LINE__, bit);
                return true;
            }
            if (((data[bit / 8] >> (bit % 8)) & 1U) != 0) {
                field |= std::uint64_t{1} << i;
            }
        }
        // A field wider than the range may carry a number beyond the maximum.
        const std::int64_t value = static_cast<std::int64_t>(field) + item.minimum;
        if (value > item.maximum) {
            DebugInfo::reportAssertFormatted(kSource, __LINE__, "%s", item.name.c_str());
            item.store(item.maximum);
        } else {
            item.store(static_cast<std::int32_t>(value));
        }
    }
    return true;
}

void Configuration::setLoaded()
{
    m_loaded = true;
}

void Configuration::listValues(ZelList<ZelString>& lines)
{
    if (m_stringMode) {
        listString(lines);
        return;
    }
    for (const ConfigItem& item : m_items) {
        ZelString line;
        line.format("%-30s %ld", item.name.c_str(), static_cast<long>(item.value));
        lines.addTail(line);
    }
}

void Configuration::listString(ZelList<ZelString>&) {}

void Configuration::clearLoaded()
{
    m_loaded = false;
}

void Configuration::onRead() {}
