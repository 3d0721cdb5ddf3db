#include "IREDES/IREDESData.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelSystemTime.h"

namespace iredes {

namespace {

// The parts of a record, added in order to its byte form at the buffer or
// to its stream form; used counts the bytes.
template <class Form>
struct RecordParts {
    template <class Part>
    void addIf(bool use, Part& part)
    {
        if (use) {
            static_cast<Form*>(this)->add(part);
        }
    }
    long used = 0;
};

struct BufferParts : RecordParts<BufferParts> {
    BufferParts(unsigned char* b, long s, bool to) : buffer(b), size(s), toBuffer(to) {}

    // A text needs its length and a NUL to be written, one byte to be read.
    void add(ZelString& text)
    {
        const long needed = toBuffer ? text.getLength() + 1 : 1;
        if (size - used < needed) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            return;
        }
        used += text.serialize(buffer + used, size - used, toBuffer);
    }
    // A date-time (6 bytes); too short is the date-time's failed check.
    void add(ZelDateTime& dateTime) { used += dateTime.serialize(buffer + used, size - used, toBuffer); }
    void add(std::uint32_t& word) { used += ZelObject::serialize(&word, buffer + used, size - used, toBuffer); }
    void add(DATAObject& nested) { used += nested.serialize(buffer + used, size - used, toBuffer); }

    unsigned char* buffer;
    long size;
    bool toBuffer;
};

struct StreamParts : RecordParts<StreamParts> {
    StreamParts(ZelText& s, bool st) : stream(s), store(st) {}

    void add(ZelString& text) { used += text.serialize(stream, store); }
    void add(ZelDateTime& dateTime) { used += dateTime.serialize(stream, store); }
    void add(std::uint32_t& word) { used += ZelObject::serialize(&word, stream, store); }
    void add(DATAObject& nested) { used += nested.serialize(stream, store); }

    ZelText& stream;
    bool store;
};

} // namespace

DATAEquipmentInfo::DATAEquipmentInfo(USEEquipmentInfo* use) : m_pUse(use) {}

ZelString* DATAEquipmentInfo::text(std::size_t k)
{
    ZelString* texts[kTextCount] = {&equipmentText1, &softwareVersion, &equipmentText3, &equipmentText4,
                                    &manufacturer,   &machineType,     &serialNumber};
    return texts[k - 1];
}

template <class Parts>
long DATAEquipmentInfo::serializeParts(Parts& parts)
{
    if (m_pUse == nullptr) {
        return 0;
    }
    for (std::size_t k = 1; k <= kTextCount; ++k) {
        parts.addIf(m_pUse->flags.get(k), *text(k));
    }
    return parts.used;
}

void DATAEquipmentInfo::reset()
{
    for (std::size_t k = 1; k <= kTextCount; ++k) {
        *text(k) = "";
    }
}

DATAProjectInfo::DATAProjectInfo(USEProjectInfo* use) : m_pUse(use) {}

template <class Parts>
long DATAProjectInfo::serializeParts(Parts& parts)
{
    if (m_pUse == nullptr) {
        return 0;
    }
    parts.addIf(m_pUse->flags.get(1), projectText1);
    parts.addIf(m_pUse->flags.get(2), projectText2);
    return parts.used;
}

void DATAProjectInfo::reset()
{
    projectText1 = "";
    projectText2 = "";
}

DATAGenHead::DATAGenHead(USEGenHead* use, zel::time::ILocalClock* clock)
    : m_equipmentInfo(use != nullptr ? &use->equipmentInfo : nullptr),
      m_projectInfo(use != nullptr ? &use->projectInfo : nullptr),
      m_pUse(use),
      m_pClock(clock)
{
    reset();
}

void DATAGenHead::stampNow()
{
    ZelSystemTime now;
    ZelDateTimeProvider(m_pClock).getSystemTime(now);
    m_dateTime.setDateTime(now);
}

void DATAGenHead::reset()
{
    m_versionText = "";
    m_secondVersionText = "";
    stampNow();
    m_equipmentInfo.reset();
    m_projectInfo.reset();
}

template <class Parts>
long DATAGenHead::serializeParts(Parts& parts)
{
    if (m_pUse == nullptr) {
        return 0;
    }
    parts.add(m_versionText);
    parts.addIf(m_pUse->flags.get(2), m_secondVersionText);
    parts.addIf(m_pUse->flags.get(1), m_dateTime);
    parts.addIf(m_pUse->flags.get(3), m_equipmentInfo);
    parts.addIf(m_pUse->flags.get(4), m_projectInfo);
    return parts.used;
}

DATAGenTrailer::DATAGenTrailer(USEGenTrailer* use) : m_pUse(use) {}

template <class Parts>
long DATAGenTrailer::serializeParts(Parts& parts)
{
    if (m_pUse == nullptr) {
        return 0;
    }
    parts.addIf(m_pUse->flags.get(1), m_dateTime);
    parts.addIf(m_pUse->flags.get(2), m_trailerWord);
    return parts.used;
}

template <class Record>
long DATARecord<Record>::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    BufferParts parts(buffer, size, toBuffer);
    return static_cast<Record*>(this)->serializeParts(parts);
}

template <class Record>
long DATARecord<Record>::serialize(ZelText& stream, bool store)
{
    StreamParts parts(stream, store);
    return static_cast<Record*>(this)->serializeParts(parts);
}

template class DATARecord<DATAEquipmentInfo>;
template class DATARecord<DATAProjectInfo>;
template class DATARecord<DATAGenHead>;
template class DATARecord<DATAGenTrailer>;

} // namespace iredes
