#include "HelvikBase/Inputs.h"

#include "HelvikBase/Nets.h"
#include "UnitCheck.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kInputsSource[] = "HelvikBase/Source/Inputs";
constexpr std::int32_t kAnalogCentralLine = 91;
constexpr std::int32_t kAnalogResolverNetLine = 110;
constexpr std::int32_t kAnalogDccmOnBoomLine = 151;
constexpr std::int32_t kAnalogBoomLine = 155;
constexpr std::int32_t kDigitalCentralLine = 230;
constexpr std::int32_t kDigitalResolverNetLine = 242;
constexpr std::int32_t kDigitalDccmOnBoomLine = 282;
constexpr std::int32_t kDigitalBoomLine = 286;

// The families of the analog and the digital inputs' channel types.
const unitcheck::TypeFamily kAnalogInputFamilies[] = {
    {UnitFamily::Resolver, IO_MODULE_RESOLVER, {0, 1, 2}},
    {UnitFamily::DecT2, IO_MODULE_DECT2, {3, 5, 8, 23}},
    {UnitFamily::IoT2, IO_MODULE_IOT2, {11, 12, 13, 18, 30, 31}},
    {UnitFamily::IoDccm, unitcheck::kNoModuleType, {28}},
    {UnitFamily::DecT3, IO_MODULE_DECT3, {34, 37, 38}},
    {UnitFamily::PwmIo, IO_MODULE_PWMIO, {54, 55}},
    {UnitFamily::MmiIo, IO_MODULE_MMIIO, {59, 60, 63, 64}},
};

const unitcheck::TypeFamily kDigitalInputFamilies[] = {
    {UnitFamily::DecT2, IO_MODULE_DECT2, {4}},
    {UnitFamily::IoT2, IO_MODULE_IOT2, {14, 16}},
    {UnitFamily::IoDccm, unitcheck::kNoModuleType, {26, 27}},
    {UnitFamily::DecT3, IO_MODULE_DECT3, {35}},
    {UnitFamily::PowIo, IO_MODULE_POWIO, {40}},
    {UnitFamily::PwmIo, IO_MODULE_PWMIO, {50, 56}},
    {UnitFamily::MmiIo, IO_MODULE_MMIIO, {57}},
};

struct Lines {
    bool centralWithValue;
    std::int32_t central;
    std::int32_t resolverNet;
    std::int32_t dccmOnBoom;
    std::int32_t boom;
};

// Whether the item of the family (null: of no family) may be registered;
// the failed checks of unknown types.
bool inputAccepts(const SimulatedItem& item, const unitcheck::TypeFamily* family, const Lines& lines)
{
    const std::int32_t net = item.getNet();
    if (net == Nets::kResolverNet) {
        if (family == nullptr || family->family != UnitFamily::Resolver) {
            DebugInfo::reportAssert(kInputsSource, lines.resolverNet);
            return false;
        }
    } else if (unitcheck::isBoomNet(net)) {
        if (family != nullptr && family->family == UnitFamily::IoDccm) {
            DebugInfo::reportAssert(kInputsSource, lines.dccmOnBoom);
            return false;
        }
        if (family == nullptr) {
            DebugInfo::reportAssert(kInputsSource, lines.boom);
            return false;
        }
    } else if (family == nullptr) {
        if (lines.centralWithValue) {
            DebugInfo::reportAssertValue(kInputsSource, lines.central, item.getIoType());
        } else {
            DebugInfo::reportAssert(kInputsSource, lines.central);
        }
        return false;
    }
    return unitcheck::fits(item, *family);
}

} // namespace

template <class Item>
void InputMaps<Item>::add(Item* item)
{
    byModule.insert(item->getModuleNumber(), item->getConnectorCode(), item);
    byOverrideValueId.insert(item->getOverrideValueIdent().id, item);
    byOverrideId.insert(item->getOverrideIdent().id, item);
    byVariationId.insert(item->getVariationIdent().id, item);
    byValueId.insert(item->getValueIdent().id, item);
    bySignalNumber.insert(item->getSignalNumber(), item);
    all.push_back(item);
}

template <class Item>
bool InputMaps<Item>::findByDbId(std::int32_t id, Item*& item) const
{
    return byOverrideValueId.find(id, item) || byOverrideId.find(id, item) || byVariationId.find(id, item) ||
           byValueId.find(id, item);
}

template <class Item>
void InputMaps<Item>::collect(const ZelString* moduleText, ZelList<Item*>& list) const
{
    appendOfModule(byOverrideValueId, moduleText, list);
}

void Inputs::addAnalogInput(SimulatedAinItem* item)
{
    if (item != nullptr &&
        inputAccepts(*item, unitcheck::familyOf(item->getIoType(), kAnalogInputFamilies),
                Lines{false, kAnalogCentralLine, kAnalogResolverNetLine, kAnalogDccmOnBoomLine, kAnalogBoomLine})) {
        m_analog.add(item);
    }
}

void Inputs::addDigitalInput(SimulatedDiginItem* item)
{
    if (item != nullptr &&
        inputAccepts(*item, unitcheck::familyOf(item->getIoType(), kDigitalInputFamilies),
                Lines{true, kDigitalCentralLine, kDigitalResolverNetLine, kDigitalDccmOnBoomLine, kDigitalBoomLine})) {
        m_digital.add(item);
    }
}

bool Inputs::findAnalogInputByDbId(std::int32_t id, SimulatedAinItem*& item) const
{
    return m_analog.findByDbId(id, item);
}

bool Inputs::findDigitalInputByDbId(std::int32_t id, SimulatedDiginItem*& item) const
{
    return m_digital.findByDbId(id, item);
}

bool Inputs::findAnalogInput(std::int32_t signalNumber, SimulatedAinItem*& item) const
{
    return m_analog.bySignalNumber.find(signalNumber, item);
}

bool Inputs::findDigitalInput(std::int32_t signalNumber, SimulatedDiginItem*& item) const
{
    return m_digital.bySignalNumber.find(signalNumber, item);
}

bool Inputs::findAnalogInputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedAinItem*& item) const
{
    return m_analog.byModule.find(moduleNumber, connector, item);
}

bool Inputs::findDigitalInputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedDiginItem*& item) const
{
    return m_digital.byModule.find(moduleNumber, connector, item);
}

bool Inputs::getAnalogInputsOfModule(const ZelString& moduleText, ZelList<SimulatedAinItem*>& list) const
{
    list.clear();
    m_analog.collect(&moduleText, list);
    return !list.isEmpty();
}

bool Inputs::getAllAnalogInputs(ZelList<SimulatedAinItem*>& list) const
{
    list.clear();
    m_analog.collect(nullptr, list);
    return !list.isEmpty();
}

bool Inputs::getDigitalInputsOfModule(const ZelString& moduleText, ZelList<SimulatedDiginItem*>& list) const
{
    m_digital.collect(&moduleText, list);
    return !list.isEmpty();
}

bool Inputs::getAllDigitalInputs(ZelList<SimulatedDiginItem*>& list) const
{
    m_digital.collect(nullptr, list);
    return !list.isEmpty();
}

bool Inputs::hasInputsOfModule(const ZelString& moduleText) const
{
    return anyOfModule(m_analog.all, moduleText) || anyOfModule(m_digital.all, moduleText);
}

void Inputs::tickAll()
{
    for (SimulatedAinItem* item : m_analog.all) {
        item->tick();
    }
    for (SimulatedDiginItem* item : m_digital.all) {
        item->tick();
    }
}
