#include "HelvikBase/Inputs.h"

#include "HelvikBase/Nets.h"
#include "UnitCheck.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kInputsSource[] = "HelvikBase/Source/Inputs";
constexpr std::int32_t kAnalogCentralCheck = 91;
constexpr std::int32_t kAnalogOwnNetCheck = 110;
constexpr std::int32_t kAnalogCentralOnlyOnBoomCheck = 151;
constexpr std::int32_t kAnalogBoomCheck = 155;
constexpr std::int32_t kDigitalCentralCheck = 230;
constexpr std::int32_t kDigitalOwnNetCheck = 242;
constexpr std::int32_t kDigitalCentralOnlyOnBoomCheck = 282;
constexpr std::int32_t kDigitalBoomCheck = 286;

// The lines of the failed checks of an input whose type the net does not
// take: on the central net, on a net of a type's own (of another type), a
// type of the central net only on a boom net, and on a boom net.
struct Lines {
    bool centralWithValue;
    std::int32_t central;
    std::int32_t ownNet;
    std::int32_t centralOnlyOnBoom;
    std::int32_t boom;
};

// Whether the item of the module type (null: of none) may be registered;
// the failed checks of unknown types.
bool inputAccepts(const SimulatedItem& item, const IoModuleType* type, const Lines& lines)
{
    const std::int32_t net = item.getNet();
    const IoModuleType* owner = unitcheck::ownerOfNet(net);
    if (owner != nullptr) {
        if (type == nullptr || type->typeCode != owner->typeCode) {
            DebugInfo::reportAssert(kInputsSource, lines.ownNet);
            return false;
        }
    } else if (unitcheck::isBoomNet(net)) {
        if (type != nullptr && type->centralNetOnly()) {
            DebugInfo::reportAssert(kInputsSource, lines.centralOnlyOnBoom);
            return false;
        }
        if (type == nullptr) {
            DebugInfo::reportAssert(kInputsSource, lines.boom);
            return false;
        }
    } else if (type == nullptr) {
        if (lines.centralWithValue) {
            DebugInfo::reportAssertValue(kInputsSource, lines.central, item.getIoType());
        } else {
            DebugInfo::reportAssert(kInputsSource, lines.central);
        }
        return false;
    }
    return unitcheck::fits(item, *type);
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
        inputAccepts(
            *item, unitcheck::moduleTypeOf(item->getIoType(), &IoModuleType::analogInputs),
            Lines{false, kAnalogCentralCheck, kAnalogOwnNetCheck, kAnalogCentralOnlyOnBoomCheck, kAnalogBoomCheck})) {
        m_analog.add(item);
    }
}

void Inputs::addDigitalInput(SimulatedDiginItem* item)
{
    if (item != nullptr &&
        inputAccepts(*item, unitcheck::moduleTypeOf(item->getIoType(), &IoModuleType::digitalInputs),
                     Lines{true, kDigitalCentralCheck, kDigitalOwnNetCheck, kDigitalCentralOnlyOnBoomCheck,
                           kDigitalBoomCheck})) {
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
