// DFTTEventEntry: one distinct event of the DFTT diagnostic report: which
// event, in which state, where (parent module, host unit, child module),
// first and latest time and how often. Repeats of the event only raise the
// counter and move the latest time.
//
// Two entries denote the same event when log kind, event id, state, parent
// module, host unit and child module are equal. Entries are ordered by log
// kind, then entry id.
//
// Byte form, 41 bytes (integers little-endian), in DFTTLogEntryMail and in
// the export file "DFTTEventReportLog.log":
//    0  4  event id        17  4  entry id
//    4  1  state (0 or 1)  21  6  first time (ZelDateTime form)
//    5  4  parent module   27  6  latest time
//    9  4  host unit       33  4  counter
//   13  4  child module    37  4  log kind (0 system, 1 module, 2 signal)
// A buffer too short for a field makes that field a failed check counted as
// 0 bytes.
#ifndef BASE_DFTTEVENTREPORT_DFTTEVENTENTRY_H
#define BASE_DFTTEVENTREPORT_DFTTEVENTENTRY_H

#include <cstdint>

#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelObject.h"

namespace zel::dftteventreport {

class DFTTEventEntry : public ZelObject {
public:
    static constexpr long kSerializedSize = 41;
    static constexpr std::int32_t kSystemLog = 0;
    static constexpr std::int32_t kModuleLog = 1;
    static constexpr std::int32_t kSignalLog = 2;

    // Every number 0, log kind -1, state false, both times zero.
    DFTTEventEntry();
    DFTTEventEntry(const DFTTEventEntry& other) = default;
    DFTTEventEntry& operator=(const DFTTEventEntry& other) = default;
    ~DFTTEventEntry() override;

    void assign(const DFTTEventEntry& other) { *this = other; }
    bool isSameEvent(const DFTTEventEntry& other) const;
    // By log kind, then entry id.
    bool operator<(const DFTTEventEntry& other) const;

    long serialize(ZelText& stream, bool store) override;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    std::int32_t m_entryId;
    std::int32_t m_parentModule;
    std::int32_t m_hostUnit;
    std::int32_t m_childModule;
    ZelDateTime m_latestTime;
    ZelDateTime m_firstTime;
    std::int32_t m_eventId;
    std::int32_t m_logKind;
    bool m_state;
    std::int32_t m_counter;
};

} // namespace zel::dftteventreport

#endif
