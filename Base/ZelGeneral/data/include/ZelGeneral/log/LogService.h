// zel::log::LogService: the ILogService of one active context of its own,
// which handles the control items and the writers' completions. Building
// it gets the process's log datapoint server (SingletonLogDatapointServer,
// whose process idents must be set), has it make the service's own event
// group (named after the service, 100 entries) and starts the context, a
// context that starts with the system (its thread runs once the OS shell
// has started its processes).
//
//     LogService service("LogTests", ProcessIdent(id), TaskPriority{4});
//     ILogGroup* group = service.createCyclicGroup("Pressures", 100, 50, ILogService::noControlItem());
//
// Destroying the service releases its controllers and writers, which must
// be idle, and its context; the groups stay with the log datapoint server.
#ifndef ZELGENERAL_LOG_LOGSERVICE_H
#define ZELGENERAL_LOG_LOGSERVICE_H

#include <cstdint>
#include <memory>

#include "Hw/TaskPriorities.h"
#include "ZelGeneral/log/ILogService.h"

class ProcessIdent;

namespace zel::log {

namespace detail {
class LogServiceImpl;
}

class LogService : public ILogService {
public:
    LogService(const char* name, const ProcessIdent& ident, TaskPriority priority);
    virtual ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    ILogGroup* createCyclicGroup(const ZelString& name, std::int32_t size, std::int32_t period,
                                 const DataBaseIdent& controlItem) override;
    ILogGroup* createEventGroup(const ZelString& name, std::int32_t size, const DataBaseIdent& controlItem) override;
    ILogGroup* createSyncGroup(const ZelString& name, std::int32_t size, const DataBaseIdent& controlItem) override;
    ILogGroup* createPostMortemGroup(const ZelString& name, std::int32_t size,
                                     const DataBaseIdent& controlItem) override;
    detail::ILogWriter* createColumnTextFileWriter(ILogGroup* group, const ZelFileInfo& file, const char* separator,
                                                   const DataBaseIdent& controlItem) override;
    detail::ILogWriter* createEventTextFileWriter(ILogGroup* group, const ZelFileInfo& file, const char* separator,
                                                  const DataBaseIdent& controlItem) override;

private:
    std::unique_ptr<detail::LogServiceImpl> m_pImpl;
};

} // namespace zel::log

#endif
