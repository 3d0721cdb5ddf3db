#include "HelvikBase/Outputs.h"

#include "HelvikBase/Nets.h"
#include "UnitCheck.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kOutputsSource[] = "HelvikBase/Source/Outputs";
constexpr std::int32_t kInvalidDigitalOutputCheck = 146;
constexpr long kDigitalConnectors = 100;
constexpr long kAnalogConnectors = 50;

// Whether the item of the module type (null: of none) may be registered.
bool outputAccepts(const SimulatedItem& item, const IoModuleType* type)
{
    if (type == nullptr || (type->centralNetOnly() && item.getNet() != Nets::kCentralNet)) {
        return false;
    }
    const IoModuleType* owner = unitcheck::ownerOfNet(item.getNet());
    if (owner != nullptr && owner->typeCode != type->typeCode) {
        return false;
    }
    return unitcheck::fits(item, *type);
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
    appendOfModule(byValueId, moduleText, list);
    return !list.isEmpty();
}

template <class Item>
bool OutputMaps<Item>::hasModuleText(const ZelString& moduleText) const
{
    return anyOfModule(all, moduleText);
}

Outputs::Outputs() : m_digital(kDigitalConnectors), m_analog(kAnalogConnectors) {}

void Outputs::addDigitalOutput(SimulatedDigOutItem* item)
{
    if (item == nullptr) {
        return;
    }
    if (item->getIoType() == VoReResolver) {
        DebugInfo::reportAssertFormatted(kOutputsSource, kInvalidDigitalOutputCheck, "Invalid digital output type");
        return;
    }
    if (outputAccepts(*item, unitcheck::moduleTypeOf(item->getIoType(), &IoModuleType::digitalOutputs))) {
        m_digital.add(item);
    }
}

void Outputs::addAnalogOutput(SimulatedAoutItem* item)
{
    if (item != nullptr &&
        outputAccepts(*item, unitcheck::moduleTypeOf(item->getIoType(), &IoModuleType::analogOutputs))) {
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
