// SimulatedItem: one simulated signal: one input or output channel of one
// simulated I/O module on one simulated net, or a custom I/O node. It knows
// its module (number, name, unit, connector code and channel index), its net,
// its signal number and texts, and the selection masks it was made with; the
// kinds keep their values in database items of the simulator's own and tell
// their observers of every change.
//
// The module number follows from the IoType and the unit (IoType.h), the
// channel index from the connector code and the IoType, the module name is
// the module information's designation of the module seen from the net
// (net 1-4 as 0-3, net 5 as 7, any other as 255).
//
// Items live to the end of the program; the tables hold plain pointers.
#ifndef HELVIKBASE_SIMULATEDITEM_H
#define HELVIKBASE_SIMULATEDITEM_H

#include <cstdint>

#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/Observer.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/ZelDataBase.h"

class SimulatedItem : public Observable {
public:
    explicit SimulatedItem(const ItemDescriptor& descriptor);

    const ZelString& getSignalName() const { return m_signalName; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    HwUnitNo getUnitNo() const { return m_unitNo; }
    std::int32_t getConnectorCode() const { return m_connectorCode; }
    std::int32_t getNet() const { return m_net; }
    const ZelString& getModuleName() const { return m_moduleName; }
    std::int32_t getSignalNumber() const { return m_signalNumber; }
    std::int32_t getChannelIndex() const { return m_channelIndex; }
    const ZelString& getTag() const { return m_tag; }
    std::int32_t getIoType() const { return m_ioType; }
    const ZelString& getModuleText() const { return m_moduleText; }
    const BitMask128& getMachineTypeMask() const { return m_machineTypeMask; }
    const BitMask128& getBoomMask() const { return m_boomMask; }
    const BitMask128& getBoomOptionMask() const { return m_boomOptionMask; }

    // The net code under which the module information names the modules of
    // a net: 1-4 give 0-3, 5 gives 7, any other 255.
    static std::int32_t netCodeOf(std::int32_t net);

protected:
    ~SimulatedItem();

    // Adds the row of a new item of one element to the program's database
    // table (empty name, memory type 1, storage place 7, no flags, access
    // for all) and answers its key (index -3, element 0).
    static DataBaseIdent createItem(std::int32_t id, std::int32_t valueType, double minimum, double defaultValue,
                                    double maximum);

private:
    ZelString m_signalName;
    std::int32_t m_moduleNumber;
    HwUnitNo m_unitNo;
    std::int32_t m_connectorCode;
    std::int32_t m_net;
    ZelString m_moduleName;
    std::int32_t m_signalNumber;
    std::int32_t m_channelIndex;
    ZelString m_tag;
    std::int32_t m_ioType;
    ZelString m_moduleText;
    BitMask128 m_machineTypeMask;
    BitMask128 m_boomMask;
    BitMask128 m_boomOptionMask;
};

#endif
