#include "ZelGeneral/database/DbItemImpl.h"

#include <cstring>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "database/DbValueConversion.h"

namespace {

using zel::database::toFloat;
using zel::database::truncToInt32;
using zel::database::truncToInt64;

const char kNoStringVectors[] = "The database does not support string vectors";

// The element types of the numeric kinds: their kind, their stored form and
// the conversion of a default or a limit (a double) to them.
template <class T>
struct Element;

template <>
struct Element<std::int32_t> {
    static constexpr std::int32_t kKind = 0;
    static void store(unsigned char* cell, std::int32_t value)
    {
        zel::bytes::store32(cell, static_cast<std::uint32_t>(value));
    }
    static std::int32_t load(const unsigned char* cell) { return static_cast<std::int32_t>(zel::bytes::load32(cell)); }
    static std::int32_t convert(double value) { return truncToInt32(value); }
};

template <>
struct Element<float> {
    static constexpr std::int32_t kKind = 1;
    static void store(unsigned char* cell, float value) { zel::bytes::storeFloat(cell, value); }
    static float load(const unsigned char* cell) { return zel::bytes::loadFloat(cell); }
    static float convert(double value) { return toFloat(value); }
};

template <>
struct Element<bool> {
    static constexpr std::int32_t kKind = 2;
    static void store(unsigned char* cell, bool value) { zel::bytes::storeBool(cell, value); }
    static bool load(const unsigned char* cell) { return zel::bytes::loadBool(cell); }
    static bool convert(double value) { return value > 0.1; }
};

template <>
struct Element<std::uint16_t> {
    static constexpr std::int32_t kKind = 5;
    static void store(unsigned char* cell, std::uint16_t value) { zel::bytes::store16(cell, value); }
    static std::uint16_t load(const unsigned char* cell) { return zel::bytes::load16(cell); }
    static std::uint16_t convert(double value) { return static_cast<std::uint16_t>(truncToInt32(value)); }
};

template <>
struct Element<std::uint32_t> {
    static constexpr std::int32_t kKind = 6;
    static void store(unsigned char* cell, std::uint32_t value) { zel::bytes::store32(cell, value); }
    static std::uint32_t load(const unsigned char* cell) { return zel::bytes::load32(cell); }
    static std::uint32_t convert(double value) { return static_cast<std::uint32_t>(truncToInt64(value)); }
};

template <>
struct Element<double> {
    static constexpr std::int32_t kKind = 7;
    static void store(unsigned char* cell, double value) { zel::bytes::storeDouble(cell, value); }
    static double load(const unsigned char* cell) { return zel::bytes::loadDouble(cell); }
    static double convert(double value) { return value; }
};

// A value above the maximum becomes the maximum, else one below the minimum
// the minimum, compared in double precision.
template <class T>
T limited(T value, double minValue, double maxValue)
{
    if (static_cast<double>(value) > maxValue) {
        return Element<T>::convert(maxValue);
    }
    if (static_cast<double>(value) < minValue) {
        return Element<T>::convert(minValue);
    }
    return value;
}

template <>
bool limited<bool>(bool value, double, double)
{
    return value;
}

// The vector writes limit alike, except that a float vector compares with
// the limits rounded to float.
template <class T>
T limitedInVector(T value, double minValue, double maxValue)
{
    return limited(value, minValue, maxValue);
}

template <>
float limitedInVector<float>(float value, double minValue, double maxValue)
{
    const float maxFloat = toFloat(maxValue);
    const float minFloat = toFloat(minValue);
    if (value > maxFloat) {
        return maxFloat;
    }
    if (value < minFloat) {
        return minFloat;
    }
    return value;
}

template <class T>
void limitStored(unsigned char* cell, double minValue, double maxValue)
{
    Element<T>::store(cell, limited(Element<T>::load(cell), minValue, maxValue));
}

// The two text kinds: characters (or 16-bit units) packed into 4-byte
// elements, followed by a zero and zero padding.
struct Text8 {
    typedef ZelString String;
    static constexpr std::int32_t kKind = 3;
    static constexpr std::int32_t kUnits = 4;
    static std::uint16_t unit(const unsigned char* cell, std::int32_t k) { return cell[k]; }
    static void putUnit(unsigned char* cell, std::int32_t k, std::uint16_t unit)
    {
        cell[k] = static_cast<unsigned char>(unit);
    }
    static std::uint16_t at(const String& text, long i) { return static_cast<unsigned char>(text[i]); }
    static void append(String& text, std::uint16_t unit) { text.appendChar(static_cast<char>(unit)); }
};

struct Text16 {
    typedef ZelStringUC String;
    static constexpr std::int32_t kKind = 4;
    static constexpr std::int32_t kUnits = 2;
    static std::uint16_t unit(const unsigned char* cell, std::int32_t k) { return zel::bytes::load16(cell + 2 * k); }
    static void putUnit(unsigned char* cell, std::int32_t k, std::uint16_t unit)
    {
        zel::bytes::store16(cell + 2 * k, unit);
    }
    static std::uint16_t at(const String& text, long i) { return static_cast<std::uint16_t>(text[i]); }
    static void append(String& text, std::uint16_t unit) { text.appendChar(static_cast<char16_t>(unit)); }
};

// The bytes of a whole item: on the stack up to the image size, else on the
// heap.
class ItemBuffer {
public:
    explicit ItemBuffer(std::int64_t size)
    {
        if (size > DbItemImpl::kImageBytes) {
            m_heap.resize(static_cast<std::size_t>(size));
        }
    }
    unsigned char* data() { return m_heap.empty() ? m_stack : m_heap.data(); }

private:
    unsigned char m_stack[DbItemImpl::kImageBytes] = {};
    std::vector<unsigned char> m_heap;
};

// Bytes per element of a value kind; 0 for a kind that does not exist.
std::int32_t elementSizeOf(std::int32_t kind)
{
    switch (kind) {
    case 2:
        return 1;
    case 5:
        return 2;
    case 7:
        return 8;
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
        return 4;
    default:
        return 0;
    }
}

std::int64_t itemBytes(std::int32_t elementSize, std::int32_t count)
{
    return count > 0 ? static_cast<std::int64_t>(elementSize) * count : 0;
}

} // namespace

DbItemImpl::DbItemImpl(const DataBaseTableItem& row, std::int32_t unit, bool initFromDefaults, bool isLocal,
                       bool isSingle, zel::memory::IMemory* memory, zel::hw::IOsShell* osShell,
                       zel::can::ICanService* canService, IMailServer* mailServer)
    : m_message(),
      m_id(row.id),
      m_memoryIndex(-1),
      m_pMemory(memory),
      m_tableItem(row),
      m_notCached(row.numberOfItems, !isLocal),
      m_fetchPending(row.numberOfItems, false),
      m_ownModuleNumber(currentModuleNumber()),
      m_isLocal(isLocal),
      m_unit(unit),
      m_pCanService(canService),
      m_pMailServer(mailServer),
      m_isSingle(isSingle),
      m_remoteAlways(isLocal ? row.numberOfItems : 0),
      m_alwaysCount(0),
      m_subscribers(row.numberOfItems),
      m_canMail(CanMailHeader(0, canopen::kDatabaseFunction, false, m_ownModuleNumber)),
      m_remoteSubscribers(isLocal ? row.numberOfItems : 0),
      m_type(row.type),
      m_pDoubleHalves(),
      m_stringChanged(false),
      m_writeStamps(row.numberOfItems),
      m_pOsShell(osShell)
{
    zel::assert::assertNotNull(m_pCanService, "m_pCanService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pMailServer, "m_pMailServer", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pMemory, "m_pMemory", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pOsShell, "m_pOsShell", __FILE__, __LINE__);

    const std::int32_t size = elementSize();
    if (size == 0) {
        reportId(__LINE__);
    }
    if (m_tableItem.memType == 1 || initFromDefaults || !m_isLocal) {
        const std::int64_t bytes = itemBytes(size, numberOfItems());
        if (bytes > kImageBytes) {
            reportId(__LINE__);
        }
        ItemBuffer image(bytes);
        buildDefaultImage(image.data(), static_cast<std::int32_t>(bytes));
        m_memoryIndex = m_pMemory->allocate(size, numberOfItems(), image.data());
    } else {
        m_memoryIndex = m_pMemory->allocate(size, numberOfItems(), nullptr);
        resetKeptValuesOutsideTheLimits();
    }
    m_message.unit = m_unit;
    m_message.id = m_id;
    if (m_type == 7) {
        m_pDoubleHalves.reset(new unsigned char[8]());
    }
}

DbItemImpl::~DbItemImpl() = default;

std::int32_t DbItemImpl::elementSize() const { return elementSizeOf(m_type); }

void DbItemImpl::reportId(int line) const { DebugInfo::reportAssertValue(__FILE__, line, m_id); }

void DbItemImpl::buildDefaultImage(unsigned char* image, std::int32_t size) const
{
    std::memset(image, 0, static_cast<std::size_t>(size));
    const ZelVector<double>& defaults = m_tableItem.defaultValues;
    const std::int32_t count =
        defaults.getSize() < numberOfItems() ? static_cast<std::int32_t>(defaults.getSize()) : numberOfItems();
    const std::int32_t step = elementSize();
    for (std::int32_t i = 0; i < count && !isTextKind(); ++i) {
        unsigned char* cell = image + static_cast<std::size_t>(i) * static_cast<std::size_t>(step);
        switch (m_type) {
        case 0:
            Element<std::int32_t>::store(cell, Element<std::int32_t>::convert(defaults[i]));
            break;
        case 1:
            Element<float>::store(cell, Element<float>::convert(defaults[i]));
            break;
        case 2:
            Element<bool>::store(cell, Element<bool>::convert(defaults[i]));
            break;
        case 5:
            Element<std::uint16_t>::store(cell, Element<std::uint16_t>::convert(defaults[i]));
            break;
        case 6:
            Element<std::uint32_t>::store(cell, Element<std::uint32_t>::convert(defaults[i]));
            break;
        case 7:
            Element<double>::store(cell, Element<double>::convert(defaults[i]));
            break;
        default:
            break;
        }
    }
    if (m_type == 3) {
        const long length = m_tableItem.defaultText.getLength();
        for (long i = 0; i < length && i < size; ++i) {
            image[i] = static_cast<unsigned char>(m_tableItem.defaultText[i]);
        }
    } else if (m_type == 4) {
        const long length = m_tableItem.defaultTextUC.getLength();
        for (long i = 0; i < length && 2 * i + 1 < size; ++i) {
            zel::bytes::store16(image + 2 * i, static_cast<std::uint16_t>(m_tableItem.defaultTextUC[i]));
        }
    }
}

void DbItemImpl::limitCell(unsigned char* cell) const
{
    const double minValue = m_tableItem.minValue;
    const double maxValue = m_tableItem.maxValue;
    switch (m_type) {
    case 0:
        limitStored<std::int32_t>(cell, minValue, maxValue);
        break;
    case 1:
        limitStored<float>(cell, minValue, maxValue);
        break;
    case 5:
        limitStored<std::uint16_t>(cell, minValue, maxValue);
        break;
    case 6:
        limitStored<std::uint32_t>(cell, minValue, maxValue);
        break;
    case 7:
        limitStored<double>(cell, minValue, maxValue);
        break;
    default:
        break;
    }
}

double DbItemImpl::cellValue(const unsigned char* cell) const
{
    switch (m_type) {
    case 0:
        return Element<std::int32_t>::load(cell);
    case 1:
        return Element<float>::load(cell);
    case 5:
        return Element<std::uint16_t>::load(cell);
    case 6:
        return Element<std::uint32_t>::load(cell);
    case 7:
        return Element<double>::load(cell);
    default:
        return 0.0;
    }
}

void DbItemImpl::resetKeptValuesOutsideTheLimits()
{
    if (m_memoryIndex < 0 || isTextKind() || m_type == 2) {
        return;
    }
    const std::int32_t size = elementSize();
    const std::int64_t bytes = itemBytes(size, numberOfItems());
    if (size == 0 || bytes > kImageBytes) {
        return;
    }
    ItemBuffer defaults(bytes);
    buildDefaultImage(defaults.data(), static_cast<std::int32_t>(bytes));
    // A float element holds its limits rounded to float: a kept 0.02 is the
    // float nearest 0.02, below the limit 0.02 itself.
    const bool isFloat = m_type == 1;
    const double lowest = isFloat ? toFloat(m_tableItem.minValue) : m_tableItem.minValue;
    const double highest = isFloat ? toFloat(m_tableItem.maxValue) : m_tableItem.maxValue;
    std::int32_t reset = 0;
    for (std::int32_t i = 0; i < numberOfItems(); ++i) {
        unsigned char cell[8] = {};
        readCell(i, cell);
        const double value = cellValue(cell);
        // NaN lies within no limits.
        if (value >= lowest && value <= highest) {
            continue;
        }
        const unsigned char* fallback = defaults.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(size);
        if (reset == 0) {
            printHook("NV-RAM item %s (%d) element %d holds %g, outside %g to %g: the default %g is used\n",
                      m_tableItem.name.c_str(), static_cast<int>(m_id), static_cast<int>(i), value,
                      m_tableItem.minValue, m_tableItem.maxValue, cellValue(fallback));
        }
        ++reset;
        m_pMemory->writeElement(m_memoryIndex, fallback, i);
    }
    if (reset > 1) {
        printHook("NV-RAM item %s (%d): %d elements outside the limits were set to their defaults\n",
                  m_tableItem.name.c_str(), static_cast<int>(m_id), static_cast<int>(reset));
    }
}

bool DbItemImpl::sameCell(const unsigned char* a, const unsigned char* b) const
{
    switch (m_type) {
    case 1:
        return Element<float>::load(a) == Element<float>::load(b);
    case 7:
        return Element<double>::load(a) == Element<double>::load(b);
    default:
        return std::memcmp(a, b, static_cast<std::size_t>(elementSize())) == 0;
    }
}

void DbItemImpl::readCell(std::int32_t index, unsigned char* cell) const
{
    std::memset(cell, 0, 8);
    m_pMemory->readElement(m_memoryIndex, cell, index);
}

bool DbItemImpl::storeIfChanged(std::int32_t index, const unsigned char* cell)
{
    unsigned char stored[8];
    readCell(index, stored);
    if (sameCell(stored, cell)) {
        return false;
    }
    m_pMemory->writeElement(m_memoryIndex, cell, index);
    return true;
}

template <class T>
void DbItemImpl::writeTyped(T value, std::int32_t index, bool propagate, bool broadcast, int line)
{
    if (m_type != Element<T>::kKind) {
        reportId(line);
        return;
    }
    unsigned char cell[8] = {};
    Element<T>::store(cell, limited(value, m_tableItem.minValue, m_tableItem.maxValue));
    const bool changed = storeIfChanged(index, cell);
    afterWrite(index, propagate, changed, broadcast);
}

template <class T>
bool DbItemImpl::readTyped(T& out, std::int32_t index, int line)
{
    if (m_type != Element<T>::kKind) {
        reportId(line);
        return true;
    }
    if (!isAvailable(index)) {
        return false;
    }
    unsigned char cell[8] = {};
    if (m_pMemory->readElement(m_memoryIndex, cell, index)) {
        out = Element<T>::load(cell);
    }
    return true;
}

template <class T>
void DbItemImpl::writeVector(ZelVector<T>& values, bool checkLimits, bool propagate, int line)
{
    if (!m_isLocal || m_type != Element<T>::kKind) {
        reportId(line);
        return;
    }
    const std::int32_t count = numberOfItems();
    const std::int32_t size = elementSize();
    ItemBuffer buffer(itemBytes(size, count));
    for (std::int32_t i = 0; i < count; ++i) {
        if (checkLimits) {
            values[i] = limitedInVector(values[i], m_tableItem.minValue, m_tableItem.maxValue);
        }
        Element<T>::store(buffer.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(size), values[i]);
    }
    const bool changed = !m_pMemory->equals(m_memoryIndex, buffer.data());
    if (changed) {
        m_pMemory->write(m_memoryIndex, buffer.data());
    }
    m_writeStamps.stampAll(tick());
    notify(0, changed);
    if (propagate) {
        for (std::int32_t i = count - 1; i >= 0; --i) {
            publish(i, changed, false);
        }
    }
}

template <class T>
bool DbItemImpl::readVector(ZelVector<T>& out, int line)
{
    if (!m_isLocal || m_type != Element<T>::kKind) {
        reportId(line);
        return false;
    }
    const std::int32_t count = numberOfItems();
    const std::int32_t size = elementSize();
    ItemBuffer buffer(itemBytes(size, count));
    if (m_pMemory->read(m_memoryIndex, buffer.data())) {
        for (std::int32_t i = 0; i < count; ++i) {
            out[i] = Element<T>::load(buffer.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(size));
        }
    }
    return true;
}

template <class Text>
void DbItemImpl::writeText(const typename Text::String& value, bool propagate, bool broadcast, int line)
{
    if (m_type != Text::kKind) {
        reportId(line);
        return;
    }
    typename Text::String text(value);
    const std::int32_t maxLength = truncToInt32(m_tableItem.maxValue);
    if (text.getLength() > maxLength) {
        reportId(__LINE__);
        text = text.left(maxLength);
    }
    const std::int32_t count = numberOfItems();
    // A text longer than the storage is compared and stored as far as it
    // fits, so that writing it again changes nothing.
    const long capacity = count > 0 ? static_cast<long>(count) * Text::kUnits : 0;
    if (text.getLength() > capacity) {
        text = text.left(capacity);
    }

    typename Text::String stored;
    std::int32_t used = count;
    unsigned char cell[8];
    for (std::int32_t e = 0; e < count && used == count; ++e) {
        readCell(e, cell);
        for (std::int32_t k = 0; k < Text::kUnits; ++k) {
            const std::uint16_t unit = Text::unit(cell, k);
            if (unit == 0) {
                used = e + 1;
                break;
            }
            Text::append(stored, unit);
        }
    }

    const bool changed = !(stored == text);
    if (changed) {
        const long length = text.getLength();
        for (std::int32_t e = 0; e < count; ++e) {
            std::memset(cell, 0, sizeof cell);
            for (std::int32_t k = 0; k < Text::kUnits; ++k) {
                const long i = static_cast<long>(e) * Text::kUnits + k;
                if (i < length) {
                    Text::putUnit(cell, k, Text::at(text, i));
                }
            }
            m_pMemory->writeElement(m_memoryIndex, cell, e);
        }
        const long words = (length + Text::kUnits) / Text::kUnits;
        used = words < count ? static_cast<std::int32_t>(words) : count;
    }
    for (std::int32_t e = used - 1; e >= 0; --e) {
        afterWrite(e, propagate, changed, broadcast);
    }
}

template <class Text>
bool DbItemImpl::readText(typename Text::String& out, std::int32_t& position, int line)
{
    if (m_type != Text::kKind) {
        reportId(line);
        return true;
    }
    if (position == 0) {
        out.clear();
    }
    unsigned char cell[8];
    while (position < numberOfItems()) {
        if (!isAvailable(position)) {
            return false;
        }
        readCell(position, cell);
        for (std::int32_t k = 0; k < Text::kUnits; ++k) {
            const std::uint16_t unit = Text::unit(cell, k);
            if (unit == 0) {
                return true;
            }
            Text::append(out, unit);
        }
        ++position;
    }
    return true;
}

void DbItemImpl::setDouble(const double& value, std::int32_t index, bool propagate, bool broadcast)
{
    writeTyped(value, index, propagate, broadcast, __LINE__);
}

void DbItemImpl::setLong(std::int32_t value, std::int32_t index, bool propagate, bool broadcast)
{
    writeTyped(value, index, propagate, broadcast, __LINE__);
}

void DbItemImpl::setBool(bool value, std::int32_t index, bool propagate, bool broadcast)
{
    writeTyped(value, index, propagate, broadcast, __LINE__);
}

void DbItemImpl::setStringVector(ZelVector<ZelString>&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, kNoStringVectors);
}

void DbItemImpl::setStringUCVector(ZelVector<ZelStringUC>&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, kNoStringVectors);
}

void DbItemImpl::setString(ZelString value, std::int32_t, bool propagate, bool broadcast)
{
    writeText<Text8>(value, propagate, broadcast, __LINE__);
}

void DbItemImpl::setStringUC(ZelStringUC value, std::int32_t, bool propagate, bool broadcast)
{
    writeText<Text16>(value, propagate, broadcast, __LINE__);
}

void DbItemImpl::setLongVector(ZelVector<std::int32_t>& values, bool checkLimits, bool propagate)
{
    writeVector(values, checkLimits, propagate, __LINE__);
}

void DbItemImpl::setFloatVector(ZelVector<float>& values, bool checkLimits, bool propagate)
{
    writeVector(values, checkLimits, propagate, __LINE__);
}

void DbItemImpl::setBoolVector(ZelVector<bool>& values, bool, bool propagate)
{
    writeVector(values, false, propagate, __LINE__);
}

void DbItemImpl::setWordVector(ZelVector<std::uint16_t>& values, bool checkLimits, bool propagate)
{
    writeVector(values, checkLimits, propagate, __LINE__);
}

void DbItemImpl::setWord(std::uint16_t value, std::int32_t index, bool propagate, bool broadcast)
{
    writeTyped(value, index, propagate, broadcast, __LINE__);
}

void DbItemImpl::setFloat(float value, std::int32_t index, bool propagate, bool broadcast)
{
    writeTyped(value, index, propagate, broadcast, __LINE__);
}

void DbItemImpl::setDoubleVector(ZelVector<double>& values, bool checkLimits, bool propagate)
{
    writeVector(values, checkLimits, propagate, __LINE__);
}

void DbItemImpl::setDWordVector(ZelVector<std::uint32_t>& values, bool checkLimits, bool propagate)
{
    writeVector(values, checkLimits, propagate, __LINE__);
}

void DbItemImpl::setDWord(std::uint32_t value, std::int32_t index, bool propagate, bool broadcast)
{
    writeTyped(value, index, propagate, broadcast, __LINE__);
}

bool DbItemImpl::getDouble(double& out, std::int32_t index) { return readTyped(out, index, __LINE__); }

bool DbItemImpl::getLong(std::int32_t& out, std::int32_t index) { return readTyped(out, index, __LINE__); }

bool DbItemImpl::getBool(bool& out, std::int32_t index) { return readTyped(out, index, __LINE__); }

bool DbItemImpl::getStringVector(ZelVector<ZelString>&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, kNoStringVectors);
}

bool DbItemImpl::getStringUCVector(ZelVector<ZelStringUC>&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, kNoStringVectors);
}

bool DbItemImpl::getString(ZelString& out, std::int32_t& position) { return readText<Text8>(out, position, __LINE__); }

bool DbItemImpl::getStringUC(ZelStringUC& out, std::int32_t& position)
{
    return readText<Text16>(out, position, __LINE__);
}

bool DbItemImpl::getLongVector(ZelVector<std::int32_t>& out) { return readVector(out, __LINE__); }

bool DbItemImpl::getFloatVector(ZelVector<float>& out) { return readVector(out, __LINE__); }

bool DbItemImpl::getBoolVector(ZelVector<bool>& out) { return readVector(out, __LINE__); }

bool DbItemImpl::getWordVector(ZelVector<std::uint16_t>& out) { return readVector(out, __LINE__); }

bool DbItemImpl::getWord(std::uint16_t& out, std::int32_t index) { return readTyped(out, index, __LINE__); }

bool DbItemImpl::getFloat(float& out, std::int32_t index) { return readTyped(out, index, __LINE__); }

bool DbItemImpl::getDoubleVector(ZelVector<double>& out) { return readVector(out, __LINE__); }

bool DbItemImpl::getDWordVector(ZelVector<std::uint32_t>& out) { return readVector(out, __LINE__); }

bool DbItemImpl::getDWord(std::uint32_t& out, std::int32_t index) { return readTyped(out, index, __LINE__); }

bool DbItemImpl::getRaw(void* out, std::int32_t index)
{
    if (m_type < 0 || m_type > 7) {
        return true;
    }
    if (!isAvailable(index)) {
        return false;
    }
    m_pMemory->readElement(m_memoryIndex, out, index);
    return true;
}

void DbItemImpl::setRaw(const void* value, std::int32_t index, bool propagate)
{
    if (m_type < 0 || m_type > 7) {
        reportId(__LINE__);
        return;
    }
    unsigned char cell[8] = {};
    std::memcpy(cell, value, static_cast<std::size_t>(elementSize()));
    limitCell(cell);
    const bool changed = storeIfChanged(index, cell);
    afterWrite(index, propagate, changed, false);
}

void DbItemImpl::setRawElements(const void* cells, std::int32_t count, bool propagate)
{
    if (m_type < 0 || m_type > 7) {
        reportId(__LINE__);
        return;
    }
    const unsigned char* source = static_cast<const unsigned char*>(cells);
    std::vector<bool> changed(count > 0 ? static_cast<std::size_t>(count) : 0, false);
    const std::int32_t size = elementSize();
    bool endSeen = false;
    for (std::int32_t i = 0; i < count; ++i) {
        unsigned char cell[8] = {};
        std::memcpy(cell, source + static_cast<std::size_t>(i) * 8, static_cast<std::size_t>(size));
        if (!isTextKind()) {
            limitCell(cell);
            changed[static_cast<std::size_t>(i)] = storeIfChanged(i, cell);
            continue;
        }
        const std::int32_t units = m_type == 3 ? Text8::kUnits : Text16::kUnits;
        unsigned char stored[8];
        readCell(i, stored);
        for (std::int32_t k = 0; k < units; ++k) {
            const std::uint16_t given = m_type == 3 ? Text8::unit(cell, k) : Text16::unit(cell, k);
            const std::uint16_t kept = m_type == 3 ? Text8::unit(stored, k) : Text16::unit(stored, k);
            if (given != kept) {
                changed[static_cast<std::size_t>(i)] = true;
                changed[0] = true;
                if (given == 0) {
                    endSeen = true;
                }
            }
        }
        const std::uint16_t first = m_type == 3 ? Text8::unit(cell, 0) : Text16::unit(cell, 0);
        if (!changed[static_cast<std::size_t>(i)] && !endSeen && first == 0) {
            endSeen = true;
            changed[static_cast<std::size_t>(i)] = true;
            changed[0] = true;
        }
        if (changed[static_cast<std::size_t>(i)]) {
            m_pMemory->writeElement(m_memoryIndex, cell, i);
        }
    }
    if (isTextKind()) {
        for (std::int32_t i = count - 1; i >= 0; --i) {
            afterWrite(i, propagate, changed[static_cast<std::size_t>(i)], false);
        }
    } else {
        for (std::int32_t i = 0; i < count; ++i) {
            afterWrite(i, propagate, changed[static_cast<std::size_t>(i)], false);
        }
    }
}

std::int32_t DbItemImpl::getOwnerModuleNumber()
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumberOf(m_tableItem.storagePlace, m_unit);
}

std::uint32_t DbItemImpl::getAge(std::int32_t index) { return tick() - m_writeStamps.ticks[index]; }
