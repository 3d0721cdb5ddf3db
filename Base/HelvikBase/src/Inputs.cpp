#include "HelvikBase/Inputs.h"

#include <initializer_list>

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
constexpr std::int32_t kNoInputModuleType = -1;

bool isInputTypeIn(std::int32_t value, std::initializer_list<std::int32_t> values)
{
    for (std::int32_t v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

struct InputFamilyOf {
    bool known;
    UnitFamily family;
    std::int32_t moduleType;
};

InputFamilyOf analogInputFamilyOf(std::int32_t ioType)
{
    if (isInputTypeIn(ioType, {0, 1, 2})) {
        return {true, UnitFamily::Resolver, IO_MODULE_RESOLVER};
    }
    if (isInputTypeIn(ioType, {3, 5, 8, 23})) {
        return {true, UnitFamily::DecT2, IO_MODULE_DECT2};
    }
    if (isInputTypeIn(ioType, {11, 12, 13, 18, 30, 31})) {
        return {true, UnitFamily::IoT2, IO_MODULE_IOT2};
    }
    if (ioType == 28) {
        return {true, UnitFamily::IoDccm, kNoInputModuleType};
    }
    if (isInputTypeIn(ioType, {34, 37, 38})) {
        return {true, UnitFamily::DecT3, IO_MODULE_DECT3};
    }
    if (isInputTypeIn(ioType, {54, 55})) {
        return {true, UnitFamily::PwmIo, IO_MODULE_PWMIO};
    }
    if (isInputTypeIn(ioType, {59, 60, 63, 64})) {
        return {true, UnitFamily::MmiIo, IO_MODULE_MMIIO};
    }
    return {false, UnitFamily::Resolver, kNoInputModuleType};
}

InputFamilyOf digitalInputFamilyOf(std::int32_t ioType)
{
    if (ioType == 4) {
        return {true, UnitFamily::DecT2, IO_MODULE_DECT2};
    }
    if (isInputTypeIn(ioType, {14, 16})) {
        return {true, UnitFamily::IoT2, IO_MODULE_IOT2};
    }
    if (isInputTypeIn(ioType, {26, 27})) {
        return {true, UnitFamily::IoDccm, kNoInputModuleType};
    }
    if (ioType == 35) {
        return {true, UnitFamily::DecT3, IO_MODULE_DECT3};
    }
    if (ioType == 40) {
        return {true, UnitFamily::PowIo, IO_MODULE_POWIO};
    }
    if (isInputTypeIn(ioType, {50, 56})) {
        return {true, UnitFamily::PwmIo, IO_MODULE_PWMIO};
    }
    if (ioType == 57) {
        return {true, UnitFamily::MmiIo, IO_MODULE_MMIIO};
    }
    return {false, UnitFamily::Resolver, kNoInputModuleType};
}

struct Lines {
    bool centralWithValue;
    std::int32_t central;
    std::int32_t resolverNet;
    std::int32_t dccmOnBoom;
    std::int32_t boom;
};

// Whether the item may be registered; the failed checks of unknown types.
bool inputAccepts(const SimulatedItem& item, const InputFamilyOf& family, const Lines& lines)
{
    const std::int32_t net = item.getNet();
    if (net == Nets::kResolverNet) {
        if (!family.known || family.family != UnitFamily::Resolver) {
            DebugInfo::reportAssert(kInputsSource, lines.resolverNet);
            return false;
        }
    } else if (unitcheck::isBoomNet(net)) {
        if (family.known && family.family == UnitFamily::IoDccm) {
            DebugInfo::reportAssert(kInputsSource, lines.dccmOnBoom);
            return false;
        }
        if (!family.known) {
            DebugInfo::reportAssert(kInputsSource, lines.boom);
            return false;
        }
    } else if (!family.known) {
        if (lines.centralWithValue) {
            DebugInfo::reportAssertValue(kInputsSource, lines.central, item.getIoType());
        } else {
            DebugInfo::reportAssert(kInputsSource, lines.central);
        }
        return false;
    }
    return unitcheck::fits(item, family.family, family.moduleType);
}

template <class Item>
void fill(const ZelMap<std::int32_t, Item*>& byId, const ZelString* moduleText, ZelList<Item*>& list)
{
    for (long i = 0; i < byId.getCount(); ++i) {
        Item* item = byId.getValueAt(i);
        if (moduleText == nullptr || item->getModuleText() == *moduleText) {
            list.addTail(item);
        }
    }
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
    fill(byOverrideValueId, moduleText, list);
}

void Inputs::addAnalogInput(SimulatedAinItem* item)
{
    if (item != nullptr &&
        inputAccepts(*item, analogInputFamilyOf(item->getIoType()),
                Lines{false, kAnalogCentralLine, kAnalogResolverNetLine, kAnalogDccmOnBoomLine, kAnalogBoomLine})) {
        m_analog.add(item);
    }
}

void Inputs::addDigitalInput(SimulatedDiginItem* item)
{
    if (item != nullptr &&
        inputAccepts(*item, digitalInputFamilyOf(item->getIoType()),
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
    for (SimulatedAinItem* item : m_analog.all) {
        if (item->getModuleText() == moduleText) {
            return true;
        }
    }
    for (SimulatedDiginItem* item : m_digital.all) {
        if (item->getModuleText() == moduleText) {
            return true;
        }
    }
    return false;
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
