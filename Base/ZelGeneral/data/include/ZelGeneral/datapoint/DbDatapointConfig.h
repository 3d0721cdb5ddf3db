// The configurations of database-backed datapoints (namespace
// zel::datapoint):
//
//     DbDatapointConfig(DataBaseIdent(1234, 5, 2), "Pressure")
//         name "Pressure", key text "12345" (item id and unit number in
//         decimal, run together), discriminator 2 (the element index)
//     DbVectorDatapointConfig(1234, 5)
//         the whole item: ident (1234, 5, -1), empty name, discriminator -1
//
// The key takes the unit number as the ident holds it after its own
// normalisation (DataBaseIdent.h). Names take no part in keys, so requests
// for one element under different names address one datapoint.
#ifndef ZELGENERAL_DATAPOINT_DBDATAPOINTCONFIG_H
#define ZELGENERAL_DATAPOINT_DBDATAPOINTCONFIG_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/datapoint/DatapointConfig.h"

namespace zel::datapoint {

class DbDatapointConfig : public virtual DatapointConfig {
public:
    explicit DbDatapointConfig(const DataBaseIdent& ident, const ZelString& name = ZelString());
    DbDatapointConfig(const DbDatapointConfig& other) = default;
    ~DbDatapointConfig() override;

    const DataBaseIdent& getDataBaseIdent() const { return m_ident; }

    // The key of the ident's element: item id and unit number in decimal,
    // the index as discriminator.
    static DatapointKey makeKey(const DataBaseIdent& ident);

private:
    DataBaseIdent m_ident;
};

class DbVectorDatapointConfig : public DbDatapointConfig, public VectorDatapointConfig {
public:
    DbVectorDatapointConfig(std::int32_t itemId, std::int32_t unit);
    DbVectorDatapointConfig(const DbVectorDatapointConfig& other) = default;
    ~DbVectorDatapointConfig() override;

private:
    explicit DbVectorDatapointConfig(const DataBaseIdent& ident);
};

} // namespace zel::datapoint

#endif
