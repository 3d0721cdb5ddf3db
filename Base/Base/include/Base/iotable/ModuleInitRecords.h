// ModuleInitRecords: the I/O table's init records, one list per record type
// (ModuleInitItems.h, ChannelInitItems.h), kept in the order added. One
// add and one find serve every type; the table offers them under each
// type's name (IIoTable's add…Init and find…Init).
//
//     records.add(item);                      // appended to its type's list
//     records.find(net, module, out);         // the first of that module
//     records.find(net, module, out, test);   // ... that also passes test
//
// find copies the first record of the module (net, module number) into
// out and answers true; out stays untouched when there is none.
#ifndef BASE_IOTABLE_MODULEINITRECORDS_H
#define BASE_IOTABLE_MODULEINITRECORDS_H

#include <cstdint>
#include <tuple>

#include "Base/iotable/ChannelInitItems.h"
#include "Base/iotable/ModuleInitItems.h"
#include "ZelBasic/ZelList.h"

namespace zel::io {

class ModuleInitRecords {
public:
    template <class Record>
    void add(const Record& record)
    {
        records<Record>().addTail(record);
    }

    template <class Record, class Test>
    bool find(std::int32_t net, std::int32_t module, Record& out, Test test) const
    {
        for (const Record& record : records<Record>()) {
            if (record.m_lNet == net && record.m_lModule == module && test(record)) {
                out = record;
                return true;
            }
        }
        return false;
    }

    template <class Record>
    bool find(std::int32_t net, std::int32_t module, Record& out) const
    {
        return find(net, module, out, [](const Record&) { return true; });
    }

private:
    template <class Record>
    ZelList<Record>& records()
    {
        return std::get<ZelList<Record>>(m_records);
    }
    template <class Record>
    const ZelList<Record>& records() const
    {
        return std::get<ZelList<Record>>(m_records);
    }

    std::tuple<ZelList<DecoderInitItem>, ZelList<DecT2InitItem>, ZelList<IoT2InitItem>, ZelList<IoDccmInitItem>,
               ZelList<ResolverInitItem>, ZelList<MuInitItem>, ZelList<DecT3InitItem>, ZelList<PowIoInitItem>,
               ZelList<PwmIoInitItem>, ZelList<MmiIoInitItem>, ZelList<CommonInitItem>>
        m_records;
};

} // namespace zel::io

#endif
