// zel::log::ILogDatapointServer: the type of the log datapoint servers, the
// servers of the log datapoint configurations (datapoint/LogDatapointConfig.h) and of
// the log groups (detail/LogGroupConfig.h). It adds nothing to
// zel::datapoint::IDatapointServer.
#ifndef ZELGENERAL_LOG_ILOGDATAPOINTSERVER_H
#define ZELGENERAL_LOG_ILOGDATAPOINTSERVER_H

#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace zel::log {

class ILogDatapointServer : public zel::datapoint::IDatapointServer {
public:
    ~ILogDatapointServer() override;
};

} // namespace zel::log

#endif
