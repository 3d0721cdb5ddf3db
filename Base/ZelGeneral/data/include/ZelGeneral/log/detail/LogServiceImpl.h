// zel::log::detail::LogServiceImpl: the work of a LogService. Groups come
// from the log datapoint server; writers are LogFileWriters over a column
// or event text file writer, running on the worker-thread pool and
// reporting to the service's active context. A control item becomes a
// controller subscribed to the item's bool datapoint, which the service's
// context serves (its database datapoint server) and notifies on the
// context's thread:
//
//   group controller   true starts the group, false stops it;
//   writer controller  true starts the writer unless it writes, false stops
//                      it while it writes; when the writer finishes, the
//                      item is set back to false.
//
// The database reports the item's value once right after the subscription,
// so a group whose item is already true starts without a change. A control
// item that no server serves throws out of the operation, after the group
// (or writer) has been made; no controller is made then. The operations do
// not run concurrently with each other.
#ifndef ZELGENERAL_LOG_DETAIL_LOGSERVICEIMPL_H
#define ZELGENERAL_LOG_DETAIL_LOGSERVICEIMPL_H

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/IFileWriter.h"
#include "ZelGeneral/log/detail/LogFileWriter.h"

namespace zel {
namespace activecxt {
class ActiveContext;
}
namespace thread {
class IWorkerThreadPool;
}
namespace datapoint {
class BoolDatapoint;
}
namespace log {

class ILogDatapointServer;

namespace detail {

class LogServiceImpl {
public:
    // The context belongs to the implementation from now on; the server and
    // the pool are not owned.
    LogServiceImpl(std::shared_ptr<zel::activecxt::ActiveContext> context, ILogDatapointServer* server,
                   zel::thread::IWorkerThreadPool* pool);
    // Releases the writer controllers, the group controllers, the writers
    // (which must be idle) and last the context.
    ~LogServiceImpl();
    LogServiceImpl(const LogServiceImpl&) = delete;
    LogServiceImpl& operator=(const LogServiceImpl&) = delete;

    ILogGroup* addGroup(const zel::datapoint::GroupConfig& config, const DataBaseIdent& controlItem);
    ILogWriter* addWriter(const boost::shared_ptr<IFileWriter>& fileWriter, const DataBaseIdent& controlItem);

private:
    class LogGroupController;
    class LogWriterController;

    zel::datapoint::BoolDatapoint& controlDatapoint(const DataBaseIdent& controlItem);

    std::shared_ptr<zel::activecxt::ActiveContext> m_pActiveContext;
    ILogDatapointServer* m_pLogDatapointServer;
    zel::thread::IWorkerThreadPool* m_pWorkerThreadPool;
    std::vector<std::shared_ptr<LogFileWriter>> m_writers;
    std::vector<std::shared_ptr<LogGroupController>> m_groupControllers;
    std::vector<std::shared_ptr<LogWriterController>> m_writerControllers;
};

} // namespace detail
} // namespace log
} // namespace zel

#endif
