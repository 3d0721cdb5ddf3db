// ModuleInitRecords: the I/O table's init records, one list per record type
// (ModuleInitItems.h and each module type's <Type>InitItem.h), kept in the
// order added. One add and one find serve every record type; the table
// offers them under each type's name (IIoTable's add…Init and find…Init).
//
//     records.add(item);                      // appended to its type's list
//     records.find(net, module, out);         // the first of that module
//     records.find(net, module, out, test);   // ... that also passes test
//
// find copies the first record of the module (net, module number) into
// out and answers true; out stays untouched when there is none. A record
// type's list is made by its first add.
#ifndef BASE_IOTABLE_MODULEINITRECORDS_H
#define BASE_IOTABLE_MODULEINITRECORDS_H

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "ZelBasic/ZelList.h"

namespace zel::io {

class ModuleInitRecords {
public:
    template <class Record>
    void add(const Record& record)
    {
        std::unique_ptr<ListBase>& list = m_lists[std::type_index(typeid(Record))];
        if (!list) {
            list = std::make_unique<List<Record>>();
        }
        static_cast<List<Record>&>(*list).records.addTail(record);
    }

    template <class Record, class Test>
    bool find(std::int32_t net, std::int32_t module, Record& out, Test test) const
    {
        const auto list = m_lists.find(std::type_index(typeid(Record)));
        if (list == m_lists.end()) {
            return false;
        }
        for (const Record& record : static_cast<const List<Record>&>(*list->second).records) {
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
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class Record>
    struct List : ListBase {
        ZelList<Record> records;
    };

    std::map<std::type_index, std::unique_ptr<ListBase>> m_lists;
};

} // namespace zel::io

#endif
