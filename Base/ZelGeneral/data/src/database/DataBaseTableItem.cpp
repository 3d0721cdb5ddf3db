#include "ZelGeneral/database/DataBaseTableItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"

namespace {

const char kDataBaseTableItemSource[] = "Base/ZelGeneral/Source/DataBaseTable";

// Elements of 32-bit storage for length characters of unitsPerWord bytes
// each and the terminator.
std::int32_t wordsFor(std::int32_t length, std::int32_t unitsPerWord)
{
    return (length + 1 + unitsPerWord - 1) / unitsPerWord;
}

// The longest text of a text kind, the characters a word of storage holds,
// and the lines the reports of a text row name: its id and its length when
// the length is too long, its id when the default text is cut.
struct TextRowLimits {
    std::int32_t maxLength;
    std::int32_t unitsPerWord;
    int longIdLine;
    int longLengthLine;
    int cutIdLine;
};

constexpr TextRowLimits kTextRowLimits{DataBaseTableItem::kMaxTextLength, 4, 131, 132, 140};
constexpr TextRowLimits kTextUCRowLimits{DataBaseTableItem::kMaxTextUCLength, 2, 162, 163, 171};

// The words of storage of a text row of at most maxLength characters (cut to
// the kind's longest text, reported); a longer default text is cut to the
// length (reported).
template <class Text>
std::int32_t limitTextRow(std::int32_t id, std::int32_t maxLength, const TextRowLimits& limits, Text& defaultText)
{
    std::int32_t length = maxLength;
    if (length > limits.maxLength) {
        DebugInfo::reportAssertValue(kDataBaseTableItemSource, limits.longIdLine, id);
        DebugInfo::reportAssertValue(kDataBaseTableItemSource, limits.longLengthLine, length);
        length = limits.maxLength;
    }
    if (defaultText.getLength() > length) {
        DebugInfo::reportAssertValue(kDataBaseTableItemSource, limits.cutIdLine, id);
        defaultText = defaultText.left(length);
    }
    return wordsFor(length, limits.unitsPerWord);
}

// The words of storage the text constructors give a text row of its
// maximum length (kept in maxValue); -1 for a length no constructor takes.
std::int32_t textWordsFor(const DataBaseTableItem& row)
{
    const double maxLength = row.maxValue;
    if (!(maxLength >= std::numeric_limits<std::int32_t>::min() && maxLength <= std::numeric_limits<std::int32_t>::max())
        || maxLength != std::trunc(maxLength)) {
        return -1;
    }
    const bool wide = row.type == 4;
    const std::int32_t limit = wide ? DataBaseTableItem::kMaxTextUCLength : DataBaseTableItem::kMaxTextLength;
    const std::int32_t length = std::min(static_cast<std::int32_t>(maxLength), limit);
    return wordsFor(length, wide ? 2 : 4);
}

// Walks a row's fields in their serialized order over a byte buffer or a
// stream; the first transfer that fails ends the walk with ok false.
class RowTransfer {
public:
    RowTransfer(unsigned char* buffer, long size, bool toBuffer)
        : m_buffer(buffer), m_size(size), m_stream(nullptr), m_out(toBuffer)
    {
    }
    RowTransfer(ZelText& stream, bool store) : m_buffer(nullptr), m_size(0), m_stream(&stream), m_out(store) {}

    bool storing() const { return m_out; }
    bool ok() const { return m_ok; }
    long used() const { return m_used; }

    template <class T>
    void value(T& value)
    {
        if (m_ok) {
            account(m_stream != nullptr ? ZelObject::serialize(&value, *m_stream, m_out)
                                        : ZelObject::serialize(&value, m_buffer + m_used, m_size - m_used, m_out));
        }
    }
    // The low byte, read back sign-extended.
    void lowByte(std::int32_t& value)
    {
        char byte = static_cast<char>(static_cast<std::int8_t>(value));
        this->value(byte);
        if (m_ok && !m_out) {
            value = static_cast<std::int8_t>(byte);
        }
    }
    void object(ZelObject& object)
    {
        if (m_ok) {
            account(m_stream != nullptr ? object.serialize(*m_stream, m_out)
                                        : object.serialize(m_buffer + m_used, m_size - m_used, m_out));
        }
    }
    void fail() { m_ok = false; }

private:
    void account(long n)
    {
        if (n <= 0) {
            m_ok = false;
            return;
        }
        m_used += n;
    }

    unsigned char* m_buffer;
    long m_size;
    ZelText* m_stream;
    bool m_out;
    bool m_ok = true;
    long m_used = 0;
};

void transferRow(DataBaseTableItem& row, RowTransfer& transfer)
{
    transfer.value(row.id);
    transfer.object(row.name);
    transfer.lowByte(row.type);
    transfer.lowByte(row.memType);
    transfer.value(row.storagePlace);
    transfer.value(row.numberOfItems);
    transfer.value(row.minValue);
    transfer.value(row.maxValue);
    transfer.value(row.configFlags);
    std::uint32_t access = static_cast<std::uint32_t>(row.accessControl);
    transfer.value(access);
    row.accessControl = static_cast<std::int32_t>(access);
    if (!transfer.ok()) {
        return;
    }
    if (row.isText()) {
        // The count of a text row follows from its length; any other marks a
        // damaged source, as for numeric rows.
        if (!transfer.storing() && row.numberOfItems != textWordsFor(row)) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, row.id);
            transfer.fail();
            return;
        }
        if (row.type == 3) {
            transfer.object(row.defaultText);
        } else {
            transfer.object(row.defaultTextUC);
        }
        return;
    }
    if (!transfer.storing()) {
        // A count no constructor gives marks a damaged source; its defaults
        // are not read.
        if (row.numberOfItems < 0 || row.numberOfItems > DataBaseTableItem::kMaxElements) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, row.id);
            transfer.fail();
            return;
        }
        if (row.defaultValues.getSize() < row.numberOfItems) {
            row.defaultValues.setSize(row.numberOfItems);
        }
    }
    for (std::int32_t i = 0; i < row.numberOfItems; ++i) {
        transfer.value(row.defaultValues[i]);
    }
}

} // namespace

DataBaseTableItem::DataBaseTableItem() : DataBaseTableItem(-1, "", -1, 1, -1, 0, -1) {}

DataBaseTableItem::DataBaseTableItem(std::int32_t id, const char* name, std::int32_t type, std::int32_t memType,
                                     std::int32_t storagePlace, std::int32_t configFlags, std::int32_t accessControl)
    : id(id),
      name(name),
      type(type),
      memType(memType),
      storagePlace(storagePlace),
      numberOfItems(0),
      minValue(0.0),
      maxValue(0.0),
      configFlags(configFlags),
      accessControl(accessControl)
{
}

DataBaseTableItem::DataBaseTableItem(std::int32_t id, const char* name, std::int32_t type, std::int32_t memType,
                                     std::int32_t storagePlace, std::int32_t numberOfItems, double minValue,
                                     double defaultValue, double maxValue, std::int32_t configFlags,
                                     const ZelVector<double>* defaultValues, std::int32_t accessControl)
    : DataBaseTableItem(id, name, type, memType, storagePlace, configFlags, accessControl)
{
    this->numberOfItems = numberOfItems;
    this->minValue = minValue;
    this->maxValue = maxValue;
    if (this->numberOfItems > kMaxElements) {
        DebugInfo::reportAssertValue(kDataBaseTableItemSource, 70, id);
        this->numberOfItems = kMaxElements;
    }
    if (type == 7 && this->numberOfItems > kMaxDoubleElements) {
        DebugInfo::reportAssertValue(kDataBaseTableItemSource, 78, id);
        this->numberOfItems = kMaxDoubleElements;
    }
    if (type == 3 || type == 4) {
        DebugInfo::reportAssertFormatted(kDataBaseTableItemSource, 83, "Wrong constructor. Id: %d", static_cast<int>(id));
    }
    this->defaultValues.setSize(this->numberOfItems > 0 ? this->numberOfItems : 0);
    this->defaultValues.fill(defaultValue);
    if (defaultValues != nullptr) {
        if (defaultValues->getSize() == this->numberOfItems) {
            this->defaultValues = *defaultValues;
        } else {
            DebugInfo::reportAssertValue(kDataBaseTableItemSource, 98, id);
        }
    }
    for (std::int32_t i = 0; i < this->defaultValues.getSize(); ++i) {
        const double value = this->defaultValues[i];
        if (value > maxValue) {
            DebugInfo::reportAssertFormatted(kDataBaseTableItemSource, 107,
                                             "Database default value exceeds its maximum! ID: %d Name: %s",
                                             static_cast<int>(id), this->name.c_str());
        }
        if (value < minValue) {
            DebugInfo::reportAssertFormatted(kDataBaseTableItemSource, 111,
                                             "Database default value is less than its minimum! ID: %d Name: %s",
                                             static_cast<int>(id), this->name.c_str());
        }
    }
}

DataBaseTableItem::DataBaseTableItem(std::int32_t id, const char* name, std::int32_t memType, std::int32_t storagePlace,
                                     std::int32_t maxLength, const ZelString& defaultText, std::int32_t configFlags,
                                     std::int32_t accessControl)
    : DataBaseTableItem(id, name, 3, memType, storagePlace, configFlags, accessControl)
{
    this->defaultText = defaultText;
    maxValue = maxLength;
    numberOfItems = limitTextRow(id, maxLength, kTextRowLimits, this->defaultText);
}

DataBaseTableItem::DataBaseTableItem(std::int32_t id, const char* name, std::int32_t memType, std::int32_t storagePlace,
                                     std::int32_t maxLength, const ZelStringUC& defaultText, std::int32_t configFlags,
                                     std::int32_t accessControl)
    : DataBaseTableItem(id, name, 4, memType, storagePlace, configFlags, accessControl)
{
    defaultTextUC = defaultText;
    maxValue = maxLength;
    numberOfItems = limitTextRow(id, maxLength, kTextUCRowLimits, defaultTextUC);
}

DataBaseTableItem::~DataBaseTableItem() = default;

long DataBaseTableItem::serialize(ZelText& stream, bool store)
{
    RowTransfer transfer(stream, store);
    transferRow(*this, transfer);
    return transfer.ok() ? transfer.used() : 0;
}

long DataBaseTableItem::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    RowTransfer transfer(buffer, size, toBuffer);
    transferRow(*this, transfer);
    return transfer.ok() ? transfer.used() : 0;
}

std::int32_t DataBaseTableItem::getMaxSerializeSize()
{
    DataBaseTableItem row;
    row.numberOfItems = kMaxElements;
    row.defaultValues.setSize(kMaxElements);
    unsigned char buffer[10000];
    return static_cast<std::int32_t>(row.serialize(buffer, sizeof buffer, true));
}
