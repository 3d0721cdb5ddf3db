// The own unit's database items as the typed datapoints of a datapoint
// server: an item by its id (element 0), a vector item by its id.
#ifndef DRILLCONTROL_OWNUNITITEMS_H
#define DRILLCONTROL_OWNUNITITEMS_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace rb::drillControl {

// Turns a bare item id into a database config and asks the datapoint server for the point of the
// wanted type, so callers need not name the unit. Scalar getters go through config(), vector
// getters through vectorConfig(). No datapoint is kept here, so each call asks the server again.
class OwnUnitItems {
public:
    explicit OwnUnitItems(zel::datapoint::IDatapointServer& server) : m_server(server) {}

    // The getter chosen fixes the value type; the id is passed on without a check that the item
    // has that type.
    zel::datapoint::LongDatapoint& longPoint(std::int32_t id) { return m_server.getLongDatapoint(config(id)); }
    zel::datapoint::FloatDatapoint& floatPoint(std::int32_t id) { return m_server.getFloatDatapoint(config(id)); }
    zel::datapoint::BoolDatapoint& boolPoint(std::int32_t id) { return m_server.getBoolDatapoint(config(id)); }
    zel::datapoint::FloatVectorDatapoint& floatVector(std::int32_t id)
    {
        return m_server.getFloatVectorDatapoint(vectorConfig(id));
    }
    zel::datapoint::LongVectorDatapoint& longVector(std::int32_t id)
    {
        return m_server.getLongVectorDatapoint(vectorConfig(id));
    }
    zel::datapoint::BoolVectorDatapoint& boolVector(std::int32_t id)
    {
        return m_server.getBoolVectorDatapoint(vectorConfig(id));
    }
    zel::datapoint::DoubleVectorDatapoint& doubleVector(std::int32_t id)
    {
        return m_server.getDoubleVectorDatapoint(vectorConfig(id));
    }

private:
    static zel::datapoint::DbDatapointConfig config(std::int32_t id)
    {
        return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id));
    }
    // Unlike config(), which wraps the id in an ident, this hands over the plain id and the
    // own-unit marker as separate arguments.
    static zel::datapoint::DbVectorDatapointConfig vectorConfig(std::int32_t id)
    {
        return zel::datapoint::DbVectorDatapointConfig(id, DataBaseIdent::kOwnUnitAtConstruction);
    }

    // Not owned; the server must outlive this object.
    zel::datapoint::IDatapointServer& m_server;
};

} // namespace rb::drillControl

#endif
