// zel::log::ILogService: where the program gets its log groups and the
// writers that put a group into a text file.
//
//     ILogGroup* group = service.createEventGroup("System log", 1000, groupItem);
//     service.createEventTextFileWriter(group, file, ", ", writeItem);
//     group->start();   // when nothing switches it
//
// A control item names one element of a bool database item: the group (or
// the writer) then runs while the item is true and stops when it becomes
// false, and a writer that finishes on its own sets its item back to false.
// The empty ident DataBaseIdent::own(-1) means no control item; such a
// group or writer is started and stopped by its creator. The groups belong
// to the log datapoint server, the writers to the service; both live until
// the program ends. The size and the period go unchanged into the group's
// configuration (detail/LogGroupConfig.h).
#ifndef ZELGENERAL_LOG_ILOGSERVICE_H
#define ZELGENERAL_LOG_ILOGSERVICE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/ILogWriter.h"

namespace zel::log {

class ILogService {
public:
    virtual ILogGroup* createCyclicGroup(const ZelString& name, std::int32_t size, std::int32_t period,
                                         const DataBaseIdent& controlItem) = 0;
    virtual ILogGroup* createEventGroup(const ZelString& name, std::int32_t size, const DataBaseIdent& controlItem) = 0;
    virtual ILogGroup* createSyncGroup(const ZelString& name, std::int32_t size, const DataBaseIdent& controlItem) = 0;
    virtual ILogGroup* createPostMortemGroup(const ZelString& name, std::int32_t size,
                                             const DataBaseIdent& controlItem) = 0;
    // The separator text is not copied: it must live as long as the writer
    // (callers pass a literal).
    virtual detail::ILogWriter* createColumnTextFileWriter(ILogGroup* group, const ZelFileInfo& file,
                                                           const char* separator,
                                                           const DataBaseIdent& controlItem) = 0;
    virtual detail::ILogWriter* createEventTextFileWriter(ILogGroup* group, const ZelFileInfo& file,
                                                          const char* separator, const DataBaseIdent& controlItem) = 0;

    // The ident that stands for no control item.
    static DataBaseIdent noControlItem() { return DataBaseIdent::own(-1); }

protected:
    ~ILogService() = default;
};

} // namespace zel::log

#endif
