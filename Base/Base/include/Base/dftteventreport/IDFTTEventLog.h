// IDFTTEventLog: the store behind one of the three DFTT logs.
#ifndef BASE_DFTTEVENTREPORT_IDFTTEVENTLOG_H
#define BASE_DFTTEVENTREPORT_IDFTTEVENTLOG_H

#include <cstdint>
#include <vector>

#include "Base/dftteventreport/DFTTEventEntry.h"

namespace zel::dftteventreport {

class IDFTTEventLog {
public:
    // Writes the entry's row: a new one, or over the row of the same event.
    virtual void store(const DFTTEventEntry& entry) = 0;
    virtual bool readEntry(DFTTEventEntry& entry, std::int32_t index) = 0;
    virtual std::vector<DFTTEventEntry> readAll() = 0;
    virtual std::int32_t count() = 0;
    virtual void clear() = 0;
    virtual ~IDFTTEventLog();
};

} // namespace zel::dftteventreport

#endif
