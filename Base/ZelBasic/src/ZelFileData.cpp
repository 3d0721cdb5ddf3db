#include "ZelBasic/ZelFileData.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelDateTime.h"

namespace {
// Writable flag and size.
const long kNumbersSize = 8;
} // namespace

ZelFileData::ZelFileData() : m_writable(0), m_attributes(0), m_size(0), m_time(), m_attributeText() {}

ZelFileData::ZelFileData(const ZelFileData& other)
    : ZelObject(other),
      m_writable(other.m_writable),
      m_attributes(other.m_attributes),
      m_name(other.m_name),
      m_size(other.m_size),
      m_time(other.m_time),
      m_attributeText()
{
    std::memcpy(m_attributeText, other.m_attributeText, sizeof m_attributeText);
}

ZelFileData& ZelFileData::operator=(const ZelFileData& other)
{
    if (this != &other) {
        m_writable = other.m_writable;
        m_attributes = other.m_attributes;
        m_name = other.m_name;
        m_size = other.m_size;
        m_time = other.m_time;
        std::memcpy(m_attributeText, other.m_attributeText, sizeof m_attributeText);
    }
    return *this;
}

ZelFileData::~ZelFileData() = default;

const char* ZelFileData::getAttributeText()
{
    const struct {
        std::uint16_t bit;
        char letter;
    } letters[] = {{ReadOnly, 'r'}, {Hidden, 'h'}, {System, 's'}, {Directory, 'd'}, {Archive, 'a'}};
    int n = 0;
    for (const auto& entry : letters) {
        if ((m_attributes & entry.bit) != 0) {
            m_attributeText[n++] = entry.letter;
        }
    }
    m_attributeText[n] = '\0';
    return m_attributeText;
}

long ZelFileData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long needed = (toBuffer ? m_name.getLength() + 1 : 1) + kNumbersSize + ZelDateTime::kSerializedSize;
    if (buffer == nullptr || size < needed) {
        DebugInfo::reportAssertValue("ZelFileData.cpp", 60, static_cast<std::int32_t>(size));
        return 0;
    }
    // A name read back must end before the fixed fields.
    const long nameRoom = size - kNumbersSize - ZelDateTime::kSerializedSize;
    if (!toBuffer && std::memchr(buffer, '\0', static_cast<std::size_t>(nameRoom)) == nullptr) {
        DebugInfo::reportAssertValue("ZelFileData.cpp", 66, static_cast<std::int32_t>(size));
        return 0;
    }
    long used = m_name.serialize(buffer, nameRoom, toBuffer);
    used += ZelObject::serialize(&m_writable, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_size, buffer + used, size - used, toBuffer);
    ZelDateTime time;
    if (toBuffer) {
        time.setDateTime(m_time);
    }
    used += time.serialize(buffer + used, size - used, toBuffer);
    if (!toBuffer) {
        m_time = time.toSystemTime();
        m_attributes = 0;
    }
    return used;
}

long ZelFileData::serialize(ZelText& stream, bool store)
{
    ZelDateTime time;
    if (store) {
        time.setDateTime(m_time);
    }
    const long nameUsed = m_name.serialize(stream, store);
    const long writableUsed = ZelObject::serialize(&m_writable, stream, store);
    const long sizeUsed = ZelObject::serialize(&m_size, stream, store);
    const long timeUsed = time.serialize(stream, store);
    if (!store) {
        if (writableUsed == 0 || sizeUsed == 0 || timeUsed == 0) {
            return 0;
        }
        m_time = time.toSystemTime();
        m_attributes = 0;
    }
    return nameUsed + writableUsed + sizeUsed + timeUsed;
}
