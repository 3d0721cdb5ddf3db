/*
 * Sets the table's unit and machine type filters, runs the generated calls with the configuration
 * that answers their option questions, and indexes last, so that the index covers the points those
 * calls added.
 */
#include "KMInterface/KMIoTableQuor4.h"

#include "Base/iotable/IoTable.h"
#include "KMConfiguration/KMConf.h"
#include "ZelBasic/BitMask128.h"

KMIoTableQuor4::KMIoTableQuor4(std::int64_t unitVariant, std::int64_t machineType)
    : KMIoTableQuor4(unitVariant, machineType, *IoTable::instance(), *kalder::KMConf::instance())
{
}

KMIoTableQuor4::KMIoTableQuor4(std::int64_t unitVariant, std::int64_t machineType, zel::io::IIoTable& table,
                               const kalder::IKMConfiguration& configuration)
{
    table.setUnitConfiguration(BitMask128(static_cast<std::uint64_t>(unitVariant)), 0);
    table.setMachineType(BitMask128(static_cast<std::uint64_t>(machineType)));
    fillKMIoTable(table, configuration);
    table.buildItemIndex();
}
