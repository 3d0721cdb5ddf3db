// IIoTable: the I/O table, the process-wide registry that binds the
// machine's database items to the channels of its I/O modules.
//
// Filled once at start-up by the machine's table builder (unit 0's
// configuration set, the machine type, one add per point, record, init record
// and I/O object, then buildItemIndex), read afterwards without a lock by the
// I/O module objects, the event-report module monitors and the console's
// dump. A module object looks its channels up like this:
//
//     IoSignalParent parent;
//     table.setParentUnit(ownModuleIndex, parent);
//     table.makeParent(net, moduleNumber, parent);
//     AnalogInputDbTableItem record;
//     if (table.findAnalogInput(VoIoT2AnalogIn12Bit, connector, record, parent)) { ... }
//
// A point exists on unit u when its machine types meet the table's, its unit
// set holds u's bit (units 0..3 only) and its configuration set meets u's or
// is ALL. Look-ups whose parent has no unit in 0..6 throw
// AssertIndexWithinBoundsFailure<HwUnitNo> ("An IO Signal must have a
// parent"); operations taking a unit or module instance outside 0..6 throw it
// with "Wrong unit no". Record look-ups that miss leave the caller's record
// untouched.
#ifndef BASE_IOTABLE_IIOTABLE_H
#define BASE_IOTABLE_IIOTABLE_H

#include <cstdint>

#include "Base/iotable/ChannelInitItems.h"
#include "Base/iotable/DecT2InitItem.h"
#include "Base/iotable/DecT3InitItem.h"
#include "Base/iotable/InputDbTableItems.h"
#include "Base/iotable/IoDccmInitItem.h"
#include "Base/iotable/IoT2InitItem.h"
#include "Base/iotable/IoTableItem.h"
#include "Base/iotable/IoTypes.h"
#include "Base/iotable/LeverAxisDbTableItem.h"
#include "Base/iotable/MmiIoInitItem.h"
#include "Base/iotable/ModuleInitItems.h"
#include "Base/iotable/ModuleInitRecords.h"
#include "Base/iotable/OutputDbTableItems.h"
#include "Base/iotable/PowIoInitItem.h"
#include "Base/iotable/PwmIoInitItem.h"
#include "Base/iotable/ResolverInitItem.h"
#include "Base/iotable/SComTableItem.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/ZelDataBase.h"

class IOBase;
class IDbLinearScaling;

namespace zel::io {

class IIoTable {
public:
    // parent.unit = unit for 0..6 and -1; another value is a failed check
    // and leaves the parent as it was.
    virtual IoSignalParent& setParentUnit(std::int32_t unit, IoSignalParent& parent) = 0;
    // makeParent, then setParentUnit with the module index of
    // unitModuleNumber.
    virtual IoSignalParent& makeParentForUnitModule(std::int32_t net, std::int32_t moduleNumber,
                                                    std::int32_t unitModuleNumber, IoSignalParent& parent) = 0;
    // parent.net and parent.moduleIndex (from the module information) of a
    // module; the unit stays.
    virtual IoSignalParent& makeParent(std::int32_t net, std::int32_t moduleNumber, IoSignalParent& parent) = 0;
    // Lever axes of the full and the standard forms of LeverAxisDbTableItem.
    // Each form of a record keeps the record made of its values.
    virtual void addLeverAxis(const LeverAxisFullParams& params)
    {
        addLeverAxis(LeverAxisDbTableItem::makeFull(params));
    }
    virtual void addLeverAxis(const LeverAxisStandardParams& params)
    {
        addLeverAxis(LeverAxisDbTableItem::makeStandard(params));
    }
    // The encoder link of a point: value = the link's fourth value, info the
    // rest; false without a point or link, and (failed check) for a
    // connector or link key the encoder maps lack.
    virtual bool findLinkA(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                           const IoSignalParent& parent) = 0;
    // Attributes of the first point with a table id on a unit; -1 when none.
    virtual std::int32_t getAttribute1ByIdent(DataBaseIdent ident) = 0;
    virtual std::int32_t getAttribute1(std::int32_t tableId, HwUnitNo unit) = 0;
    virtual std::int32_t getAttribute2ByIdent(DataBaseIdent ident) = 0;
    virtual std::int32_t getAttribute2(std::int32_t tableId, HwUnitNo unit) = 0;
    // Appends every point of a module (net, instance, module type); true
    // when any. Channel types without a module type are reported and left.
    virtual bool collectModulePoints(std::int32_t net, std::int32_t moduleInstance, std::int32_t moduleType,
                                     ZelList<IoTableItem*>& out) = 0;
    // The module type code of a channel type; -1 (failed check) for 24, 25
    // and values outside 0..64.
    virtual std::int32_t getModuleTypeOfChannel(IoType type) = 0;
    // Writes the dump to "IoTableImpl.txt" on disk 2; false when the file
    // cannot be opened.
    virtual bool save(bool aligned) = 0;
    virtual bool print(ZelText& out, bool aligned) = 0;
    virtual bool dump(ZelText& out, bool aligned) = 0;
    // The PWM links of a point (see findLinkA).
    virtual bool findLinkBValue(IoType type, std::int32_t connector, std::int32_t& value,
                                const IoSignalParent& parent) = 0;
    virtual bool findLinkB(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                           const IoSignalParent& parent) = 0;
    virtual bool findLinkBAltValue(IoType type, std::int32_t connector, std::int32_t& value,
                                   const IoSignalParent& parent) = 0;
    virtual bool findLinkBAlt(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                              const IoSignalParent& parent) = 0;
    // The point of a channel type and connector on the parent's module and
    // unit; the first added wins. Outputs untouched when none.
    virtual bool findPoint(IoType type, std::int32_t connector, std::int32_t& tableId, IoPointLink*& linkA,
                           IoPointLink*& linkB, const IoSignalParent& parent) = 0;

    // The modules' init records (ModuleInitRecords.h), one list a record
    // type: initRecords().add(record), initRecords().find(net, module, out).
    // A find answers the first record of a module (net, module number);
    // false and the out record untouched when none.
    virtual ModuleInitRecords& initRecords() = 0;
    virtual const ModuleInitRecords& initRecords() const = 0;
    // The resolver channel's record of a module (its m_lChannel).
    bool findResolverInit(std::int32_t net, std::int32_t module, ResolverInitItem& out, std::int32_t channel) const
    {
        return initRecords().find(net, module, out,
                                  [channel](const ResolverInitItem& item) { return item.m_lChannel == channel; });
    }

    // The option set of a channel; with parent.unit -1 the unit set is not
    // tested and unit 0's configuration applies.
    virtual bool getChannelOptions(IoType type, std::int32_t connector, BitMask128& out,
                                   const IoSignalParent& parent) = 0;
    // The n-th (from 0) I/O object on a net; null (failed check) when none.
    virtual IOBase* getIoObject(std::int32_t net, std::int32_t n) = 0;
    virtual IOBase* getIoObjectB(std::int32_t net, std::int32_t n) = 0;
    virtual std::int32_t countIoObjects(std::int32_t net) = 0;
    virtual std::int32_t countIoObjectsB(std::int32_t net) = 0;
    // Keeps an I/O object (not owned) when it exists on this node.
    virtual void addIoObject(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs) = 0;
    virtual void addIoObjectB(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs) = 0;
    virtual void addAnalogInput(const AnalogInputDbTableItem& item) = 0;
    virtual void addAnalogInput(std::int32_t tableId, std::int32_t raw, std::int32_t gain, std::int32_t offset,
                                std::int32_t value, std::int32_t ok, std::int32_t filter, std::int32_t qualifier)
    {
        addAnalogInput(AnalogInputDbTableItem(tableId, raw, gain, offset, value, ok, filter, qualifier));
    }
    virtual void addAnalogInput(std::int32_t tableId, std::int32_t raw, IDbLinearScaling* scaling,
                                std::int32_t value, std::int32_t ok, std::int32_t filter, std::int32_t qualifier)
    {
        addAnalogInput(AnalogInputDbTableItem(tableId, raw, scaling, value, ok, filter, qualifier));
    }
    virtual void addLeverAxis(const LeverAxisDbTableItem& item) = 0;
    // A lever axis of the short form of LeverAxisDbTableItem.
    virtual void addLeverAxis(const LeverAxisParams& params) { addLeverAxis(LeverAxisDbTableItem::makeShort(params)); }
    // A serial channel on port number portNumber (counted from 1).
    virtual void addSerialChannel(std::int32_t tableId, std::int32_t portNumber, std::int32_t baudRate,
                                  std::int32_t stopBits, std::int32_t format, std::int32_t timeoutMs) = 0;
    // A trigger number outside 0 to 3 is a failed check; the record is
    // not kept.
    virtual void addTrigger(const IoTriggerItem& item) = 0;
    // The configuration set of a unit 0..6; another unit throws ("Wrong
    // index").
    virtual void setUnitConfiguration(BitMask128 configs, std::int32_t unit) = 0;
    virtual const char* getModuleNameByIdent(DataBaseIdent ident) = 0;
    virtual const char* getConnectorNameByIdent(DataBaseIdent ident) = 0;
    // The connector name of a number; "" for a number without one.
    virtual const char* getConnectorName(std::int32_t connector) = 0;
    virtual const char* getConnectorNameOfPoint(std::int32_t tableId, HwUnitNo unit) = 0;
    // The index from (item id, qualifier) to table id over the input,
    // output and lever records as they stand; a later record wins a key.
    virtual void buildItemIndex() = 0;
    virtual const char* getMarkingOfPoint(std::int32_t tableId, HwUnitNo unit) = 0;
    virtual const char* getMarkingByIdent(DataBaseIdent ident) = 0;
    virtual const char* getMarkingAt(std::int32_t connector, std::int32_t moduleInstance) = 0;
    // The channel type of the first point on a connector and module
    // instance; 65 when none.
    virtual IoType getChannelTypeAt(std::int32_t connector, std::int32_t moduleInstance) = 0;
    // The mode parameter and analog mode of an analog input with an analog
    // mode (its module type's description lists its channel type; 0 when
    // none).
    virtual std::int32_t getModeParameter(std::int32_t analogMode, std::int32_t connector,
                                          const IoSignalParent& parent) = 0;
    virtual std::int32_t getAnalogMode(std::int32_t connector, const IoSignalParent& parent) = 0;
    // NONE is refused (failed check) and the machine type stays.
    virtual void setMachineType(BitMask128 machineType) = 0;
    virtual bool hasPoint(IoType type, std::int32_t connector, const IoSignalParent& parent) = 0;
    // The database-side record of the point of a channel.
    virtual bool findOutput(IoType type, std::int32_t connector, OutputDbTableItem& out,
                            const IoSignalParent& parent) = 0;
    virtual bool findAnalogOutput(IoType type, std::int32_t connector, OutputAnalogDbTableItem& out,
                                  const IoSignalParent& parent) = 0;
    virtual bool findAnalogInput(IoType type, std::int32_t connector, AnalogInputDbTableItem& out,
                                 const IoSignalParent& parent) = 0;
    virtual bool findDigitalInput(IoType type, std::int32_t connector, DigitalInputDbTableItem& out,
                                  const IoSignalParent& parent) = 0;
    virtual bool findLeverAxis(IoType type, std::int32_t connector, LeverAxisDbTableItem& out,
                               const IoSignalParent& parent) = 0;
    virtual bool findSerialChannel(IoType type, std::int32_t connector, SComTableItem& out,
                                   const IoSignalParent& parent) = 0;
    // The trigger of the point of a channel.
    virtual bool findTrigger(IoType type, std::int32_t connector, IoTriggerItem& out,
                             const IoSignalParent& parent) = 0;
    // A point (IoTableItem) of the values.
    virtual void addPoint(const IoPointParams& params) = 0;
    virtual void addDigitalInput(const DigitalInputDbTableItem& item) = 0;
    virtual void addDigitalInput(std::int32_t tableId, std::int32_t raw, std::int32_t invert, std::int32_t value,
                                 std::int32_t ok, std::int32_t qualifier)
    {
        addDigitalInput(DigitalInputDbTableItem(tableId, raw, invert, value, ok, qualifier));
    }
    // The stored record, with the table's supervision default and output
    // max age.
    virtual OutputDbTableItem* addOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                         std::int32_t qualifier, std::int32_t force) = 0;
    virtual OutputAnalogDbTableItem* addAnalogOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                                     std::int32_t rampUpTime, std::int32_t rampDownTime,
                                                     std::int32_t rampedValue, std::int32_t qualifier,
                                                     std::int32_t force) = 0;
    virtual bool findTableId(IoType type, std::int32_t connector, std::int32_t& tableId,
                             const IoSignalParent& parent) = 0;
    // The first point with a table id on a unit, or null.
    virtual IoTableItem* getPoint(std::int32_t tableId, HwUnitNo unit) = 0;
    // The max age of output records added afterwards.
    virtual void setOutputMaxAge(std::int32_t ms) = 0;
    virtual void setCommonInitFlag() = 0;
    virtual bool isCommonInitFlag() = 0;
    // The unit test, without checking the unit.
    virtual bool isPointOnUnit(const IoTableItem& point, HwUnitNo unit) = 0;

protected:
    ~IIoTable() = default;
};

} // namespace zel::io

#endif
