#include "HelvikBase/Outputs.h"

#include <initializer_list>

#include "HelvikBase/Nets.h"
#include "UnitCheck.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kOutputsSource[] = "HelvikBase/Source/Outputs";
constexpr std::int32_t kInvalidDigitalOutputLine = 146;
constexpr std::int32_t kNoOutputModuleType = -1;
constexpr long kDigitalConnectors = 100;
constexpr long kAnalogConnectors = 50;

bool isOutputTypeIn(std::int32_t value, std::initializer_list<std::int32_t> values)
{
    for (std::int32_t v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

bool outputTypeInRange(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

struct OutputFamilyOf {
    bool known;
    UnitFamily family;
    std::int32_t moduleType;
};

OutputFamilyOf digitalOutputFamilyOf(std::int32_t ioType)
{
    if (ioType == 6) {
        return {true, UnitFamily::DecT2, IO_MODULE_DECT2};
    }
    if (isOutputTypeIn(ioType, {15, 17})) {
        return {true, UnitFamily::IoT2, IO_MODULE_IOT2};
    }
    if (ioType == 29) {
        return {true, UnitFamily::IoDccm, kNoOutputModuleType};
    }
    if (ioType == 36) {
        return {true, UnitFamily::DecT3, IO_MODULE_DECT3};
    }
    if (ioType == 41) {
        return {true, UnitFamily::PowIo, IO_MODULE_POWIO};
    }
    if (ioType == 51) {
        return {true, UnitFamily::PwmIo, IO_MODULE_PWMIO};
    }
    if (ioType == 58) {
        return {true, UnitFamily::MmiIo, IO_MODULE_MMIIO};
    }
    return {false, UnitFamily::Resolver, kNoOutputModuleType};
}

OutputFamilyOf analogOutputFamilyOf(std::int32_t ioType)
{
    if (isOutputTypeIn(ioType, {9, 10})) {
        return {true, UnitFamily::DecT2, IO_MODULE_DECT2};
    }
    if (outputTypeInRange(ioType, 18, 22) || isOutputTypeIn(ioType, {32, 33})) {
        return {true, UnitFamily::IoT2, IO_MODULE_IOT2};
    }
    if (ioType == 39) {
        return {true, UnitFamily::DecT3, IO_MODULE_DECT3};
    }
    if (outputTypeInRange(ioType, 42, 49)) {
        return {true, UnitFamily::PowIo, IO_MODULE_POWIO};
    }
    if (isOutputTypeIn(ioType, {52, 53})) {
        return {true, UnitFamily::PwmIo, IO_MODULE_PWMIO};
    }
    if (isOutputTypeIn(ioType, {61, 62})) {
        return {true, UnitFamily::MmiIo, IO_MODULE_MMIIO};
    }
    return {false, UnitFamily::Resolver, kNoOutputModuleType};
}

bool outputAccepts(const SimulatedItem& item, const OutputFamilyOf& family)
{
    if (!family.known || item.getNet() == Nets::kResolverNet) {
        return false;
    }
    if (family.family == UnitFamily::IoDccm && item.getNet() != Nets::kCentralNet) {
        return false;
    }
    return unitcheck::fits(item, family.family, family.moduleType);
}

} // namespace

template <class Item>
void OutputMaps<Item>::add(Item* item)
{
    byModule.insert(item->getModuleNumber(), item->getConnectorCode(), item);
    byValueId.insert(item->getValueIdent().id, item);
    if (item->hasDiagnostic()) {
        byDiagnosticId.insert(item->getDiagnosticIdent().id, item);
    }
    bySignalNumber.insert(item->getSignalNumber(), item);
    all.push_back(item);
}

template <class Item>
bool OutputMaps<Item>::findByDbId(std::int32_t id, Item*& item) const
{
    return byValueId.find(id, item) || byDiagnosticId.find(id, item);
}

template <class Item>
bool OutputMaps<Item>::collect(const ZelString* moduleText, ZelList<Item*>& list) const
{
    for (long i = 0; i < byValueId.getCount(); ++i) {
        Item* item = byValueId.getValueAt(i);
        if (moduleText == nullptr || item->getModuleText() == *moduleText) {
            list.addTail(item);
        }
    }
    return !list.isEmpty();
}

template <class Item>
bool OutputMaps<Item>::hasModuleText(const ZelString& moduleText) const
{
    for (Item* item : all) {
        if (item->getModuleText() == moduleText) {
            return true;
        }
    }
    return false;
}

Outputs::Outputs() : m_digital(kDigitalConnectors), m_analog(kAnalogConnectors) {}

void Outputs::addDigitalOutput(SimulatedDigOutItem* item)
{
    if (item == nullptr) {
        return;
    }
    if (item->getIoType() == VoReResolver) {
        DebugInfo::reportAssertFormatted(kOutputsSource, kInvalidDigitalOutputLine, "Invalid digital output type");
        return;
    }
    if (outputAccepts(*item, digitalOutputFamilyOf(item->getIoType()))) {
        m_digital.add(item);
    }
}

void Outputs::addAnalogOutput(SimulatedAoutItem* item)
{
    if (item != nullptr && outputAccepts(*item, analogOutputFamilyOf(item->getIoType()))) {
        m_analog.add(item);
    }
}

bool Outputs::findDigitalOutputAt(std::int32_t moduleNumber, std::int32_t connector,
                                  SimulatedDigOutItem*& item) const
{
    return m_digital.byModule.find(moduleNumber, connector, item);
}

bool Outputs::findAnalogOutputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedAoutItem*& item) const
{
    return m_analog.byModule.find(moduleNumber, connector, item);
}

void Outputs::setDigitalOutputAt(std::int32_t moduleNumber, std::int32_t connector, bool value) const
{
    SimulatedDigOutItem* item = nullptr;
    if (findDigitalOutputAt(moduleNumber, connector, item)) {
        item->setValue(value);
    }
}

void Outputs::setAnalogOutputAt(std::int32_t moduleNumber, std::int32_t connector, std::int32_t value) const
{
    SimulatedAoutItem* item = nullptr;
    if (findAnalogOutputAt(moduleNumber, connector, item)) {
        item->setValue(value);
    }
}

bool Outputs::findDigitalOutputByDbId(std::int32_t id, SimulatedDigOutItem*& item) const
{
    return m_digital.findByDbId(id, item);
}

bool Outputs::findAnalogOutputByDbId(std::int32_t id, SimulatedAoutItem*& item) const
{
    return m_analog.findByDbId(id, item);
}

bool Outputs::findDigitalOutputBySignalNumber(std::int32_t signalNumber, SimulatedDigOutItem*& item) const
{
    return m_digital.bySignalNumber.find(signalNumber, item);
}

bool Outputs::findAnalogOutputBySignalNumber(std::int32_t signalNumber, SimulatedAoutItem*& item) const
{
    return m_analog.bySignalNumber.find(signalNumber, item);
}

bool Outputs::getDigitalOutputsOfModule(const ZelString& moduleText, ZelList<SimulatedDigOutItem*>& list) const
{
    return m_digital.collect(&moduleText, list);
}

bool Outputs::getAnalogOutputsOfModule(const ZelString& moduleText, ZelList<SimulatedAoutItem*>& list) const
{
    return m_analog.collect(&moduleText, list);
}

bool Outputs::getAllDigitalOutputs(ZelList<SimulatedDigOutItem*>& list) const
{
    return m_digital.collect(nullptr, list);
}

bool Outputs::getAllAnalogOutputs(ZelList<SimulatedAoutItem*>& list) const
{
    return m_analog.collect(nullptr, list);
}

bool Outputs::hasOutputsOfModule(const ZelString& moduleText) const
{
    return m_digital.hasModuleText(moduleText) || m_analog.hasModuleText(moduleText);
}
