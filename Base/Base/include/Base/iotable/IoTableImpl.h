// IoTableImpl: the I/O table's state and operations (IIoTable). The
// program's table is the IoTable singleton; tests and tools may build their
// own from a module information and a safety-actuation configuration.
//
// The table owns its points and output records and never removes one;
// look-ups copy records out. I/O objects are kept, not owned.
#ifndef BASE_IOTABLE_IOTABLEIMPL_H
#define BASE_IOTABLE_IOTABLEIMPL_H

#include <cstdint>

#include "Base/iotable/IIoTable.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelString.h"

namespace zel {
class IModuleInfo;
namespace exception {
class ISafetyActuationConfiguration;
}
} // namespace zel

namespace zel::io {

class IoTableImpl : public IIoTable {
public:
    // The key of the item index: item id, then qualifier, both signed.
    struct DataBaseIdWithIndex {
        std::int32_t itemId = 0;
        std::int32_t qualifier = 0;
        bool operator<(const DataBaseIdWithIndex& other) const
        {
            return itemId < other.itemId || (itemId == other.itemId && qualifier < other.qualifier);
        }
    };

    // The CAN net of an I/O object (the net that starts its CAN address
    // record). The I/O module library installs it; without one every object
    // counts as being on net 0.
    typedef std::int32_t (*IoObjectNetReader)(const IOBase& object);
    static void setIoObjectNetReader(IoObjectNetReader reader);

    // Neither input is owned; the module information is kept, the
    // configuration's second flag read once (the outputs' supervision
    // default).
    IoTableImpl(zel::IModuleInfo* moduleInfo, const zel::exception::ISafetyActuationConfiguration& safety);
    IoTableImpl(const IoTableImpl&) = delete;
    IoTableImpl& operator=(const IoTableImpl&) = delete;
    virtual ~IoTableImpl();

    // The rig serial number and system software version texts of the
    // dump's header, given by the start-up from its configuration.
    void setHeaderTexts(const ZelString& serialNumber, const ZelString& version);

    // The text the table holds for a channel number (the connector name of
    // that number); an empty text when it holds none.
    ZelString getChannelText(std::int32_t key);

    IoSignalParent& setParentUnit(std::int32_t unit, IoSignalParent& parent) override;
    IoSignalParent& makeParentForUnitModule(std::int32_t net, std::int32_t moduleNumber,
                                            std::int32_t unitModuleNumber, IoSignalParent& parent) override;
    IoSignalParent& makeParent(std::int32_t net, std::int32_t moduleNumber, IoSignalParent& parent) override;
    bool findLinkA(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                   const IoSignalParent& parent) override;
    std::int32_t getAttribute1ByIdent(DataBaseIdent ident) override;
    std::int32_t getAttribute1(std::int32_t tableId, HwUnitNo unit) override;
    std::int32_t getAttribute2ByIdent(DataBaseIdent ident) override;
    std::int32_t getAttribute2(std::int32_t tableId, HwUnitNo unit) override;
    bool collectModulePoints(std::int32_t net, std::int32_t moduleInstance, std::int32_t moduleType,
                             ZelList<IoTableItem*>& out) override;
    std::int32_t getModuleTypeOfChannel(IoType type) override;
    bool save(bool aligned) override;
    bool print(ZelText& out, bool aligned) override;
    bool dump(ZelText& out, bool aligned) override;
    bool findLinkBValue(IoType type, std::int32_t connector, std::int32_t& value,
                        const IoSignalParent& parent) override;
    bool findLinkB(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                   const IoSignalParent& parent) override;
    bool findLinkBAltValue(IoType type, std::int32_t connector, std::int32_t& value,
                           const IoSignalParent& parent) override;
    bool findLinkBAlt(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                      const IoSignalParent& parent) override;
    bool findPoint(IoType type, std::int32_t connector, std::int32_t& tableId, IoPointLink*& linkA,
                   IoPointLink*& linkB, const IoSignalParent& parent) override;
    ModuleInitRecords& initRecords() override { return m_initRecords; }
    const ModuleInitRecords& initRecords() const override { return m_initRecords; }
    bool getChannelOptions(IoType type, std::int32_t connector, BitMask128& out,
                           const IoSignalParent& parent) override;
    IOBase* getIoObject(std::int32_t net, std::int32_t n) override;
    IOBase* getIoObjectB(std::int32_t net, std::int32_t n) override;
    std::int32_t countIoObjects(std::int32_t net) override;
    std::int32_t countIoObjectsB(std::int32_t net) override;
    void addIoObject(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs) override;
    void addIoObjectB(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs) override;
    // The argument forms of the records are the interface's.
    using IIoTable::addAnalogInput;
    using IIoTable::addDigitalInput;
    using IIoTable::addLeverAxis;
    void addAnalogInput(const AnalogInputDbTableItem& item) override;
    void addLeverAxis(const LeverAxisDbTableItem& item) override;
    void addSerialChannel(std::int32_t tableId, std::int32_t portNumber, std::int32_t baudRate,
                          std::int32_t stopBits, std::int32_t format, std::int32_t timeoutMs) override;
    void addTrigger(const IoTriggerItem& item) override;
    void setUnitConfiguration(BitMask128 configs, std::int32_t unit) override;
    const char* getModuleNameByIdent(DataBaseIdent ident) override;
    const char* getConnectorNameByIdent(DataBaseIdent ident) override;
    const char* getConnectorName(std::int32_t connector) override;
    const char* getConnectorNameOfPoint(std::int32_t tableId, HwUnitNo unit) override;
    void buildItemIndex() override;
    const char* getMarkingOfPoint(std::int32_t tableId, HwUnitNo unit) override;
    const char* getMarkingByIdent(DataBaseIdent ident) override;
    const char* getMarkingAt(std::int32_t connector, std::int32_t moduleInstance) override;
    IoType getChannelTypeAt(std::int32_t connector, std::int32_t moduleInstance) override;
    std::int32_t getModeParameter(std::int32_t analogMode, std::int32_t connector,
                                  const IoSignalParent& parent) override;
    std::int32_t getAnalogMode(std::int32_t connector, const IoSignalParent& parent) override;
    void setMachineType(BitMask128 machineType) override;
    bool hasPoint(IoType type, std::int32_t connector, const IoSignalParent& parent) override;
    bool findOutput(IoType type, std::int32_t connector, OutputDbTableItem& out,
                    const IoSignalParent& parent) override;
    bool findAnalogOutput(IoType type, std::int32_t connector, OutputAnalogDbTableItem& out,
                          const IoSignalParent& parent) override;
    bool findAnalogInput(IoType type, std::int32_t connector, AnalogInputDbTableItem& out,
                         const IoSignalParent& parent) override;
    bool findDigitalInput(IoType type, std::int32_t connector, DigitalInputDbTableItem& out,
                          const IoSignalParent& parent) override;
    bool findLeverAxis(IoType type, std::int32_t connector, LeverAxisDbTableItem& out,
                       const IoSignalParent& parent) override;
    bool findSerialChannel(IoType type, std::int32_t connector, SComTableItem& out,
                           const IoSignalParent& parent) override;
    bool findTrigger(IoType type, std::int32_t connector, IoTriggerItem& out,
                     const IoSignalParent& parent) override;
    void addPoint(const IoPointParams& params) override;
    void addDigitalInput(const DigitalInputDbTableItem& item) override;
    OutputDbTableItem* addOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                 std::int32_t qualifier, std::int32_t force) override;
    OutputAnalogDbTableItem* addAnalogOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                             std::int32_t rampUpTime, std::int32_t rampDownTime,
                                             std::int32_t rampedValue, std::int32_t qualifier,
                                             std::int32_t force) override;
    bool findTableId(IoType type, std::int32_t connector, std::int32_t& tableId,
                     const IoSignalParent& parent) override;
    IoTableItem* getPoint(std::int32_t tableId, HwUnitNo unit) override;
    void setOutputMaxAge(std::int32_t ms) override;
    void setCommonInitFlag() override;
    bool isCommonInitFlag() override;
    bool isPointOnUnit(const IoTableItem& point, HwUnitNo unit) override;

private:
    // The record of the point in the records: its table id, then the record.
    template <class Records, class T>
    bool findPoint(IoType type, std::int32_t connector, const IoSignalParent& parent, const Records& records, T& out);
    void buildConnectorNames();
    // The first point with a table id on a unit (validated), or null.
    IoTableItem* firstPointOnUnit(std::int32_t tableId, HwUnitNo unit, std::int32_t line);
    // The table id of an ident's (item id, qualifier); false when absent.
    bool tableIdOf(const DataBaseIdent& ident, std::int32_t& tableId) const;
    // The first point of a connector and module instance (validated).
    const IoTableItem* firstPointAt(std::int32_t connector, std::int32_t moduleInstance, std::int32_t line);
    // A point of a channel type and connector on the parent's net and
    // module, wherever it exists.
    static bool isAtChannel(const IoTableItem& point, IoType type, std::int32_t connector,
                            const IoSignalParent& parent);
    // A point at the channel that exists on the parent's unit.
    bool isCandidate(const IoTableItem& point, IoType type, std::int32_t connector,
                     const IoSignalParent& parent);
    // The first point of an analog input with an analog mode (its module
    // type's description lists its channel type) at the connector on the
    // parent's unit, or null.
    const IoTableItem* firstModedAnalogIn(std::int32_t connector, const IoSignalParent& parent);
    bool findLink(IoPointLink* IoTableItem::*link, const ZelMap<std::int32_t, std::int32_t>& ownMap,
                  const ZelMap<std::int32_t, std::int32_t>& linkMap, IoType type, std::int32_t connector,
                  std::int32_t& value, IoLinkInfo& info, const IoSignalParent& parent);
    // The machine type and configuration tests of a point or object against
    // a unit's configuration set.
    bool fitsMachine(BitMask128 machineTypes, BitMask128 configs, BitMask128 unitConfig) const;
    // Those and the unit set's test for a unit.
    bool existsOnUnit(BitMask128 machineTypes, BitMask128 units, BitMask128 configs, HwUnitNo unit) const;
    // existsOnUnit for this node's unit.
    bool existsOnNode(BitMask128 machineTypes, BitMask128 units, BitMask128 configs) const;
    std::int32_t countOnNet(const ZelList<IOBase*>& objects, std::int32_t net) const;
    IOBase* objectOnNet(const ZelList<IOBase*>& objects, std::int32_t net, std::int32_t n, std::int32_t line) const;
    // The first key of the item index (in key order) whose table id is the
    // point's; false when none.
    bool itemOfTableId(std::int32_t tableId, std::int32_t& itemId) const;
    // The module number of a point by the module information (the dump's
    // numbering); -1 when none.
    std::int32_t dumpModuleNumber(const IoTableItem& point) const;
    // K and L of a point on a unit; false when no line is written for it.
    bool dumpValues(const IoTableItem& point, const IoSignalParent& parent, HwUnitNo unit, ZelString& k,
                    ZelString& l);

    ZelMap<std::int32_t, std::int32_t> m_encoderMapA;
    ZelMap<std::int32_t, std::int32_t> m_encoderMapB;
    ZelMap<std::int32_t, std::int32_t> m_pwmMapA;
    ZelMap<std::int32_t, std::int32_t> m_pwmLinkMap;
    ZelMap<std::int32_t, std::int32_t> m_pwmMapB;
    ZelMap<std::int32_t, const char*> m_connectorNames;
    ZelMapRL<DataBaseIdWithIndex, std::int32_t> m_itemIndex;
    BitMask128 m_unitConfig[8];
    BitMask128 m_machineType;
    zel::IModuleInfo* m_pModuleInfo;
    ZelList<IoTriggerItem> m_triggers;
    ZelList<OutputDbTableItem*> m_outputs;
    ZelList<OutputAnalogDbTableItem*> m_analogOutputs;
    ZelList<IoTableItem*> m_points;
    ZelList<AnalogInputDbTableItem> m_analogInputs;
    ZelList<DigitalInputDbTableItem> m_digitalInputs;
    ZelList<LeverAxisDbTableItem> m_leverAxes;
    ZelList<SComTableItem> m_serialChannels;
    ZelList<IOBase*> m_ioObjects;
    ZelList<IOBase*> m_ioObjectsB;
    ModuleInitRecords m_initRecords;
    bool m_bSupervisedDefault;
    bool m_bCommonInitFlag;
    std::int32_t m_lOutputMaxAgeMs;
    ZelString m_serialNumberText;
    ZelString m_versionText;
    // The text that getModuleNameByIdent last answered.
    ZelString m_moduleName;
};

} // namespace zel::io

#endif
