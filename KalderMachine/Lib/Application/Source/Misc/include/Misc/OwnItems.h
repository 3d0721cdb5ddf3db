// kalder::misc::OwnItems: the datapoints of the own module's element of the
// machine's items, by item id, from a datapoint server that the caller
// keeps.
//
//     OwnItems items(datapointServer);
//     zel::datapoint::BoolDatapoint* stop = items.bools(DBI_EMERGENCY_STOP_ACTIVATED);
#ifndef MISC_OWNITEMS_H
#define MISC_OWNITEMS_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder {
namespace misc {

class OwnItems {
public:
    explicit OwnItems(zel::datapoint::IDatapointServer* server) : m_server(server) {}

    zel::datapoint::BoolDatapoint* bools(std::int32_t id) const { return &m_server->getBoolDatapoint(config(id)); }
    zel::datapoint::LongDatapoint* longs(std::int32_t id) const { return &m_server->getLongDatapoint(config(id)); }
    zel::datapoint::FloatDatapoint* floats(std::int32_t id) const
    {
        return &m_server->getFloatDatapoint(config(id));
    }
    zel::datapoint::IDatapointServer* server() const { return m_server; }

private:
    static zel::datapoint::DbDatapointConfig config(std::int32_t id)
    {
        return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id));
    }

    zel::datapoint::IDatapointServer* m_server;
};

} // namespace misc
} // namespace kalder

#endif
