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

ZelString* DATAEquipmentInfo::text(std::size_t k)
{
    ZelString* texts[kTextCount] = {&equipmentText1, &softwareVersion, &equipmentText3, &equipmentText4,
                                    &manufacturer,   &machineType,     &serialNumber};
    return texts[k - 1];
}

template <class Parts>
long DATAEquipmentInfo::serializeParts(Parts& parts, const USEEquipmentInfo& use)
{
    for (std::size_t k = 1; k <= kTextCount; ++k) {
        parts.addIf(use.flags.get(k), *text(k));
    }
    return parts.used;
}

void DATAEquipmentInfo::reset()
{
    for (std::size_t k = 1; k <= kTextCount; ++k) {
        *text(k) = "";
    }
}

template <class Parts>
long DATAProjectInfo::serializeParts(Parts& parts, const USEProjectInfo& use)
{
    parts.addIf(use.flags.get(1), projectText1);
    parts.addIf(use.flags.get(2), projectText2);
    return parts.used;
}

void DATAProjectInfo::reset()
{
    projectText1 = "";
    projectText2 = "";
}

DATAGenHead::DATAGenHead(USEGenHead* use, zel::time::ILocalClock* clock)
    : DATARecord(use),
      m_equipmentInfo(use != nullptr ? &use->equipmentInfo : nullptr),
      m_projectInfo(use != nullptr ? &use->projectInfo : nullptr),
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
long DATAGenHead::serializeParts(Parts& parts, const USEGenHead& use)
{
    parts.add(m_versionText);
    parts.addIf(use.flags.get(2), m_secondVersionText);
    parts.addIf(use.flags.get(1), m_dateTime);
    parts.addIf(use.flags.get(3), m_equipmentInfo);
    parts.addIf(use.flags.get(4), m_projectInfo);
    return parts.used;
}

template <class Parts>
long DATAGenTrailer::serializeParts(Parts& parts, const USEGenTrailer& use)
{
    parts.addIf(use.flags.get(1), m_dateTime);
    parts.addIf(use.flags.get(2), m_trailerWord);
    return parts.used;
}

template <class Record, class Use>
template <class Parts>
long DATARecord<Record, Use>::serializeUsed(Parts& parts)
{
    return m_pUse != nullptr ? static_cast<Record*>(this)->serializeParts(parts, *m_pUse) : 0;
}

template <class Record, class Use>
long DATARecord<Record, Use>::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    BufferParts parts(buffer, size, toBuffer);
    return serializeUsed(parts);
}

template <class Record, class Use>
long DATARecord<Record, Use>::serialize(ZelText& stream, bool store)
{
    StreamParts parts(stream, store);
    return serializeUsed(parts);
}

template class DATARecord<DATAEquipmentInfo, USEEquipmentInfo>;
template class DATARecord<DATAProjectInfo, USEProjectInfo>;
template class DATARecord<DATAGenHead, USEGenHead>;
template class DATARecord<DATAGenTrailer, USEGenTrailer>;

} // namespace iredes
