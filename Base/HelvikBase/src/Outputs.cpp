#include "HelvikBase/Outputs.h"

#include "HelvikBase/Nets.h"
#include "UnitCheck.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kOutputsSource[] = "HelvikBase/Source/Outputs";
constexpr std::int32_t kInvalidDigitalOutputLine = 146;
constexpr long kDigitalConnectors = 100;
constexpr long kAnalogConnectors = 50;

// The families of the digital and the analog outputs' channel types.
const unitcheck::TypeFamily kDigitalOutputFamilies[] = {
    {UnitFamily::DecT2, IO_MODULE_DECT2, {6}},
    {UnitFamily::IoT2, IO_MODULE_IOT2, {15, 17}},
    {UnitFamily::IoDccm, unitcheck::kNoModuleType, {29}},
    {UnitFamily::DecT3, IO_MODULE_DECT3, {36}},
    {UnitFamily::PowIo, IO_MODULE_POWIO, {41}},
    {UnitFamily::PwmIo, IO_MODULE_PWMIO, {51}},
    {UnitFamily::MmiIo, IO_MODULE_MMIIO, {58}},
};

const unitcheck::TypeFamily kAnalogOutputFamilies[] = {
    {UnitFamily::DecT2, IO_MODULE_DECT2, {9, 10}},
    {UnitFamily::IoT2, IO_MODULE_IOT2, {18, 19, 20, 21, 22, 32, 33}},
    {UnitFamily::DecT3, IO_MODULE_DECT3, {39}},
    {UnitFamily::PowIo, IO_MODULE_POWIO, {42, 43, 44, 45, 46, 47, 48, 49}},
    {UnitFamily::PwmIo, IO_MODULE_PWMIO, {52, 53}},
    {UnitFamily::MmiIo, IO_MODULE_MMIIO, {61, 62}},
};

// Whether the item of the family (null: of no family) may be registered.
bool outputAccepts(const SimulatedItem& item, const unitcheck::TypeFamily* family)
{
    if (family == nullptr || item.getNet() == Nets::kResolverNet) {
        return false;
    }
    if (family->family == UnitFamily::IoDccm && item.getNet() != Nets::kCentralNet) {
        return false;
    }
    return unitcheck::fits(item, *family);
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
        DebugInfo::reportAssertFormatted(kOutputsSource, kInvalidDigitalOutputLine, "Invalid digital output type");
        return;
    }
    if (outputAccepts(*item, unitcheck::familyOf(item->getIoType(), kDigitalOutputFamilies))) {
        m_digital.add(item);
    }
}

void Outputs::addAnalogOutput(SimulatedAoutItem* item)
{
    if (item != nullptr && outputAccepts(*item, unitcheck::familyOf(item->getIoType(), kAnalogOutputFamilies))) {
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
