// The IREDES data records: the contents of a document's general header and
// general trailer, each governed by the use record of its element (not
// owned; it must outlive the record, and copies share it). A part is
// written and read only while its governing flag is set; without a use
// record nothing is written or read (0).
//
//     DATAEquipmentInfo  texts 1..7 (software version, maker, machine type,
//                        serial number are 2, 5, 6, 7), text k by flag k
//     DATAProjectInfo    texts 1, 2 by flags 1, 2
//     DATAGenHead        version text (always), second version text (flag
//                        2), date-time (flag 1), equipment info (flag 3),
//                        project info (flag 4)
//     DATAGenTrailer     date-time (flag 1), trailer word (flag 2)
//
// Parts follow one another without separators: a text as its buffer form
// (characters and NUL) or stream form (4-byte length, characters), a
// date-time as its 6 bytes, the trailer word as 4 bytes little-endian. A
// part that does not fit is a failed check and adds nothing. Read from a
// stream that runs dry, each part answers as its own stream form does (a
// text its 4 length bytes and empty, a date-time or the word 0 and kept).
#ifndef IREDES_IREDESDATA_H
#define IREDES_IREDESDATA_H

#include <cstdint>

#include "IREDES/IREDESUse.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"

namespace zel::time {
class ILocalClock;
} // namespace zel::time

namespace iredes {

class DATAObject : public ZelObject {
public:
    long serialize(unsigned char* buffer, long size, bool toBuffer) override = 0;
    using ZelObject::serialize;
    virtual void reset() = 0;
};

// A record governed by a use record, whose byte and stream forms are the
// same parts in the same order: Record::serializeParts adds the parts its
// use record names to either form.
template <class Record, class Use>
class DATARecord : public DATAObject {
public:
    explicit DATARecord(Use* use) : m_pUse(use) {}

    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    long serialize(ZelText& stream, bool store) override;

    Use* getUse() const { return m_pUse; }

private:
    // Without a use record, nothing (0).
    template <class Parts>
    long serializeUsed(Parts& parts);

    Use* m_pUse;
};

class DATAEquipmentInfo : public DATARecord<DATAEquipmentInfo, USEEquipmentInfo> {
public:
    static constexpr std::size_t kTextCount = 7;

    using DATARecord::DATARecord;

    void reset() override;

    ZelString equipmentText1;
    ZelString softwareVersion;
    ZelString equipmentText3;
    ZelString equipmentText4;
    ZelString manufacturer;
    ZelString machineType;
    ZelString serialNumber;

private:
    friend class DATARecord;
    // The used parts, in the order of both forms.
    template <class Parts>
    long serializeParts(Parts& parts, const USEEquipmentInfo& use);
    ZelString* text(std::size_t k);
};

class DATAProjectInfo : public DATARecord<DATAProjectInfo, USEProjectInfo> {
public:
    using DATARecord::DATARecord;

    void reset() override;

    ZelString projectText1;
    ZelString projectText2;

private:
    friend class DATARecord;
    // The used parts, in the order of both forms.
    template <class Parts>
    long serializeParts(Parts& parts, const USEProjectInfo& use);
};

class DATAGenHead : public DATARecord<DATAGenHead, USEGenHead> {
public:
    // The equipment and project info are governed by the use records
    // nested in the given one. The date-time is the local time now (of the
    // clock, null: the process-wide local clock).
    explicit DATAGenHead(USEGenHead* use, zel::time::ILocalClock* clock = nullptr);

    // Empty version texts, the date-time now, the equipment and project
    // info emptied.
    void reset() override;
    // The date-time becomes the local time now.
    void stampNow();

    ZelString m_versionText;
    ZelString m_secondVersionText;
    ZelDateTime m_dateTime;
    DATAEquipmentInfo m_equipmentInfo;
    DATAProjectInfo m_projectInfo;

private:
    friend class DATARecord;
    // The used parts, in the order of both forms.
    template <class Parts>
    long serializeParts(Parts& parts, const USEGenHead& use);
    zel::time::ILocalClock* m_pClock;
};

class DATAGenTrailer : public DATARecord<DATAGenTrailer, USEGenTrailer> {
public:
    using DATARecord::DATARecord;

    // The word becomes 0; the date-time stays.
    void reset() override { m_trailerWord = 0; }

    ZelDateTime m_dateTime;
    std::uint32_t m_trailerWord = 0;

private:
    friend class DATARecord;
    // The used parts, in the order of both forms.
    template <class Parts>
    long serializeParts(Parts& parts, const USEGenTrailer& use);
};

} // namespace iredes

#endif
