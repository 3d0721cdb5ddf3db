/*
 * Turns the operator panel map into simulated inputs and outputs and into the levers, sliders and
 * buttons that use them. build() goes through the panels and both kinds, and buildUnit() handles
 * one unit at a time, registering items in Nets and controls in OpSim under the same signal
 * numbers. A Place carries the unit's data through the helpers, and its group text labels the
 * items added after a header() call. Signal numbers are drawn from one factory as the code runs,
 * so the order of the nextId() calls decides which signal gets which number.
 */
#include "HelvikBase/oppanel/OpSimPanelBuilder.h"

#include <type_traits>

#include "Base/oppanel/BaseIoIdFactory.h"
#include "Gui/GuiBitmapIds.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/can/OpPanelMap.h"

namespace {

constexpr std::int32_t kPanels = 8;
constexpr std::int32_t kLedsPerHeader = 15;
constexpr std::int32_t kSliderSpacing = 60;
// Marks an absent axis in buildLever() and also fills the middle or twin signal that an axis does
// not have.
constexpr std::int32_t kNoResult = -2;

// The axis kinds of the panel map's lever description.
enum AxisKind : std::int32_t { kNone = -1, kPlain = 0, kMiddlePosition = 1, kTwin = 2, kSlider = 3 };

// The lever's numbers in the panel map: the decoder unit's index, the
// slider-lock flag and the position of the lever's group.
std::int32_t decoderIndexOf(const OneOpPanelLever& lever) { return lever.first; }
bool sliderLockOf(const OneOpPanelLever& lever) { return lever.third != 0; }
std::int32_t leftOf(const OneOpPanelLever& lever) { return lever.fourth; }
std::int32_t topOf(const OneOpPanelLever& lever) { return lever.fifth; }

// Indexed by axis slot. The letter becomes part of the signal name and is also what OpSim
// translates back into an axis index, so it has to be a name that lookup knows.
const char* const kAxisLetters[] = {"X", "Y", "Z"};

// The operator panel of the panel type, or null.
const OpSimPanelType* opPanelTypeOf(std::int32_t panelType)
{
    const OpSimPanelType* found = nullptr;
    anyNetModuleType([panelType, &found](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        if constexpr (hooksOf<Module>().opPanel.given()) {
            constexpr const OpSimPanelType& typePanel = *hooksOf<Module>().opPanel.get();
            if (typePanel.panelType == panelType) {
                // The address may leave the lambda because a constexpr reference can only name an
                // object with static storage.
                found = &typePanel;
                return true;
            }
        }
        return false;
    });
    return found;
}

} // namespace

OpSimPanelBuilder::OpSimPanelBuilder(const OpPanelMap* map, BaseIoIdFactory* ids, const zel::IModuleInfo* system)
    : m_map(map), m_ids(ids), m_system(system)
{
    if (m_map == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "pOpPanelMap");
    }
    if (m_ids == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "pBaseIoIdFactory");
    }
    if (m_system == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "pSystem");
    }
}

void OpSimPanelBuilder::build()
{
    // The constructor reports a missing pointer but still completes, so the check is repeated here
    // and build() does nothing in that case.
    if (m_map == nullptr || m_ids == nullptr || m_system == nullptr) {
        return;
    }
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        for (std::int32_t kind = 0; kind <= 1; ++kind) {
            ZelList<std::int32_t> units;
            ZelList<OpPanelKeyMatrixType> types;
            if (!m_map->unitsAndMatrixTypesOf(kind, panel, units, types)) {
                continue;
            }
            ZelList<OneOpPanelLever> levers;
            // Read once per panel and kind and passed to every unit; buildUnit() picks out the
            // levers that belong to it.
            m_map->leversOf(kind, panel, levers);
            for (std::int32_t unit : units) {
                buildUnit(kind, panel, unit, levers);
            }
        }
    }
}

// Has to run before the add() calls it should label, since add() copies the group that is current
// at that moment.
void OpSimPanelBuilder::header(Place& place, const std::string& group)
{
    place.group = group;
    Nets::instance()->addModuleName(ZelString(group.c_str()));
}

void OpSimPanelBuilder::add(const Place& place, bool input, bool analog, std::int32_t ioType, std::int32_t id,
                            std::int32_t channel, const std::string& name)
{
    ItemDescriptor d;
    d.ioType = ioType;
    d.signalNumber = id;
    // The kind serves as the net number and the module index as the unit.
    d.net = place.kind;
    d.unit = place.moduleIndex;
    d.channelCode = channel;
    d.tag = "B---";
    d.signalName = name.c_str();
    d.moduleText = place.group.c_str();
    Nets& nets = *Nets::instance();
    if (input) {
        analog ? nets.addAnalogInput(d) : nets.addDigitalInput(d);
    } else {
        analog ? nets.addAnalogOutput(d) : nets.addDigitalOutput(d);
    }
}

void OpSimPanelBuilder::buildUnit(std::int32_t kind, std::int32_t panel, std::int32_t unit,
                                  const ZelList<OneOpPanelLever>& levers)
{
    const std::int32_t module = OpPanelMap::moduleNumberOfUnit(unit);
    Place place{kind,
                panel,
                opPanelTypeOf(m_map->panelType(panel)),
                m_system->getModuleIndexOf(module),
                m_system->getModuleName(module).c_str(),
                std::string()};
    header(place, "Levers on" + place.moduleName);
    // A panel without a simulated type keeps the heading registered above but gets no items, and
    // no ids are drawn for it.
    if (place.type == nullptr) {
        return;
    }
    addLedGroup(place);
    addFeeds(place);
    for (const OneOpPanelLever& lever : levers) {
        // A lever belongs to the unit whose module index equals its decoder index.
        if (decoderIndexOf(lever) == place.moduleIndex) {
            buildLever(place, lever);
        }
    }
}

void OpSimPanelBuilder::addLedGroup(Place& place)
{
    const std::int32_t leds = place.type->leds;
    for (std::int32_t led = 1; led <= leds; ++led) {
        // Starts a new heading every 15 LEDs, with the last one cut to the real count. For 40 LEDs
        // the headings cover 1 to 15, 16 to 30 and 31 to 40.
        if ((led - 1) % kLedsPerHeader == 0) {
            const std::int32_t last = led + kLedsPerHeader - 1 < leds ? led + kLedsPerHeader - 1 : leds;
            header(place, "LED" + std::to_string(led) + " - " + std::to_string(last) + " on " + place.moduleName);
        }
        // LED numbers start at 1, so LED 1 takes the channel firstLed itself. With firstLed at
        // 100, LED 16 gets channel 115.
        add(place, false, false, place.type->ledType, m_ids->nextId(), place.type->firstLed + led - 1,
            "LED " + std::to_string(led));
    }
}

void OpSimPanelBuilder::addFeeds(Place& place)
{
    // With feedHeaderFirst the feeds come under this heading. Otherwise they stay in the group
    // that was current before, and the heading is set after them. Either way it is the current
    // group when the lever signals follow.
    if (place.type->feedHeaderFirst) {
        header(place, "LED feed on " + place.moduleName);
    }
    for (int at = 0; at < place.type->feedCount; ++at) {
        const OpSimPanelFeed& feed = place.type->feeds[at];
        add(place, false, feed.analog, feed.ioType, m_ids->nextId(), feed.channel, feed.name);
    }
    if (!place.type->feedHeaderFirst) {
        header(place, "LED feed on " + place.moduleName);
    }
}

void OpSimPanelBuilder::buildLever(const Place& place, const OneOpPanelLever& lever)
{
    std::int32_t results[OpPanelLever::kAxes] = {kNoResult, kNoResult, kNoResult};
    std::int32_t present = 0;
    // Bounded by kAxes as well as by the map's list, because results has just that many entries.
    for (std::int32_t slot = 0; slot < OpPanelLever::kAxes && slot < lever.axes.getSize(); ++slot) {
        results[slot] = buildAxis(place, lever, slot, lever.axes[slot]);
        present += results[slot] != kNoResult ? 1 : 0;
    }
    for (std::int32_t slot = 0; slot < lever.buttons.getSize(); ++slot) {
        buildButton(place, lever, slot, lever.buttons[slot].number);
    }
    // A lock couples two signals, so it is made only when exactly two axes are present. It follows
    // the axis loop because the signal numbers and the sliders come from there.
    if (sliderLockOf(lever) && present == 2) {
        OpSim::instance()->addSliderLock(place.panel, results[0], results[1]);
    }
    // Placed last because configureLever() ignores a panel that does not exist yet, and the axis
    // and button calls above are what create it.
    OpSim::instance()->configureLever(place.panel, lever.name, leftOf(lever), topOf(lever));
}

// Registers the inputs of one axis, connects them in OpSim and returns the main signal's number,
// or kNoResult for an absent axis.
std::int32_t OpSimPanelBuilder::buildAxis(const Place& place, const OneOpPanelLever& lever, std::int32_t slot,
                                          const OneOpPanelLeverAxis& axis)
{
    // Panel 2, lever "L1" and slot 1 give "OP2_L1_Y", to which the suffix of each signal is added.
    const std::string base =
        "OP" + std::to_string(place.panel) + "_" + lever.name.c_str() + "_" + kAxisLetters[slot];
    const ZelString letter(kAxisLetters[slot]);
    // Drawn before the test for an absent axis, so an empty slot uses up a number too. Moving it
    // below the test would shift the numbers of later signals.
    const std::int32_t signal = m_ids->nextId();
    if (axis.number == kNone) {
        return kNoResult;
    }
    if (axis.number >= kPlain && axis.number <= kSlider) {
        add(place, true, true, place.type->leverAxisType, signal, axis.first, base + "_SIG");
    }
    OpSim& opSim = *OpSim::instance();
    switch (axis.number) {
    case kPlain:
        opSim.addLeverAxis(place.panel, lever.name, letter, signal, kNoResult, kNoResult, 0);
        break;
    // The middle and twin kinds each draw a second id and register a second input, digital for the
    // middle position and analog for the twin.
    case kMiddlePosition: {
        const std::int32_t middle = m_ids->nextId();
        add(place, true, false, place.type->digitalInType, middle, axis.second, base + "_MP");
        opSim.addLeverAxis(place.panel, lever.name, letter, signal, middle, kNoResult, 0);
        break;
    }
    case kTwin: {
        const std::int32_t twin = m_ids->nextId();
        add(place, true, true, place.type->analogInType, twin, axis.second, base + "_NEG");
        opSim.addLeverAxis(place.panel, lever.name, letter, signal, kNoResult, twin, 0);
        break;
    }
    case kSlider: {
        const std::int32_t negated = m_ids->nextId();
        add(place, true, true, place.type->analogInType, negated, axis.second, base + "_NEG");
        // Here the axis becomes a slider of the panel instead of a lever axis. Each slot moves it
        // 60 to the right: with the lever at left 20, slots 0 and 1 give 20 and 80.
        opSim.addSlider(place.panel, lever.name, signal, negated, 0, leftOf(lever) + slot * kSliderSpacing,
                        topOf(lever));
        break;
    }
    default:
        break;
    }
    return signal;
}

void OpSimPanelBuilder::buildButton(const Place& place, const OneOpPanelLever& lever, std::int32_t slot,
                                    std::int32_t channel)
{
    const std::int32_t signal = m_ids->nextId();
    // The input is registered before the button that refers to it, since OpPanelLever::setButton()
    // looks the signal up at once.
    add(place, true, false, place.type->digitalInType, signal, channel, "B" + std::to_string(slot));
    OpSim::instance()->addLeverButton(place.panel, lever.name, signal, BMP_OPSIM_LEVER_BUTTON, slot);
}

OpSimPanelBuilderFactory::~OpSimPanelBuilderFactory() { delete m_builder; }

IOpPanelBuilder* OpSimPanelBuilderFactory::getBuilder()
{
    // The builder is created on the first request and the same one is returned afterwards. The
    // factory deletes it, so callers must neither delete it nor use it after the factory is gone.
    if (m_builder == nullptr) {
        m_builder = new OpSimPanelBuilder(&OpPanelMap::instance(), BaseIoIdFactory::instance(), getModuleInfo());
    }
    return m_builder;
}
