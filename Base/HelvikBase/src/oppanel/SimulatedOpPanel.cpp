/*
 * Keeps the levers, sliders, slider locks and keys of one simulated operator panel and owns them.
 * A lever is created the first time an add method names it and is found again by name through an
 * index into a fixed array. Keys are resolved from a key number to a decoder module and, where the
 * key map has one, an LED. Order matters: a lever must exist before it is positioned, and both
 * sliders before they are locked together.
 */
#include "HelvikBase/oppanel/SimulatedOpPanel.h"

#include "Base/keyled/IKeyMapBase.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/can/OpPanelMap.h"

namespace {

// The panel table of the central panels in the operator-panel map.
constexpr std::int32_t kCentralPanels = 0;

template <class T>
void deleteAll(ZelList<T*>& list)
{
    for (T* item : list) {
        delete item;
    }
}

} // namespace

// m_axis points at m_sliderAxis inside the same object, so a slider must stay at its address.
OpPanelSlider::OpPanelSlider(const ZelString& name, std::int32_t mainSignal, std::int32_t negatedSignal,
                             bool inverted, std::int32_t left, std::int32_t top)
    : m_name(name), m_mainSignal(mainSignal), m_left(left), m_top(top), m_axis(&m_sliderAxis)
{
    m_sliderAxis.setMainSignal(mainSignal);
    m_sliderAxis.setNegatedSignal(negatedSignal);
    m_sliderAxis.setInverted(inverted);
}

// Only the first call centres the axis; later calls return it at its present position, so taking
// it again does not move the slider.
ISimLeverAxis* OpPanelSlider::takeAxis()
{
    if (m_firstUse) {
        m_firstUse = false;
        m_axis.setDeflection(0.0);
    }
    return &m_axis;
}

SimulatedOpPanel::SimulatedOpPanel(std::int32_t panelNumber, std::int32_t ledChannelBase)
    : m_panelNumber(panelNumber), m_leverIndex(kLevers), m_levers(kLevers, nullptr), m_ledChannelBase(ledChannelBase)
{
}

SimulatedOpPanel::~SimulatedOpPanel()
{
    // Slots not yet filled hold null, which delete ignores.
    for (OpPanelLever* lever : m_levers) {
        delete lever;
    }
    deleteAll(m_keys);
    deleteAll(m_sliderLocks);
    deleteAll(m_sliders);
    deleteAll(m_leds);
    deleteAll(m_jogDials);
}

// Finds the lever or creates it in the next free slot. Slots fill from 0 without gaps, so
// m_leverCount is both the count and the next index. When all kLevers slots are taken, the name is
// reported and null comes back; the add methods then do nothing.
OpPanelLever* SimulatedOpPanel::leverNamed(const ZelString& name)
{
    long slot = 0;
    if (m_leverIndex.find(name, slot)) {
        return m_levers[slot];
    }
    if (m_leverCount >= kLevers) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", name.c_str());
        return nullptr;
    }
    slot = m_leverCount++;
    m_levers[slot] = new OpPanelLever(name);
    m_leverIndex.insert(name, slot);
    return m_levers[slot];
}

void SimulatedOpPanel::addLeverAxis(const ZelString& lever, std::int32_t axis, std::int32_t mainSignal,
                                    std::int32_t middleSignal, std::int32_t twinSignal, bool inverted)
{
    if (OpPanelLever* found = leverNamed(lever)) {
        found->addAnalogAxis(axis, mainSignal, middleSignal, twinSignal, inverted);
    }
}

void SimulatedOpPanel::addDigitalLeverAxis(const ZelString& lever, std::int32_t axis, std::int32_t positiveSignal,
                                           std::int32_t negativeSignal, bool inverted)
{
    if (OpPanelLever* found = leverNamed(lever)) {
        found->addDigitalAxis(axis, positiveSignal, negativeSignal, inverted);
    }
}

void SimulatedOpPanel::addLeverButton(const ZelString& lever, std::int32_t signal, std::int32_t bitmapId,
                                      std::int32_t button)
{
    if (OpPanelLever* found = leverNamed(lever)) {
        found->setButton(button, signal, bitmapId);
    }
}

// An unknown key number is reported and adds no key. A key without an LED is still added, since
// the LED lookup comes afterwards.
void SimulatedOpPanel::addDecoderKey(std::int32_t keyNumber, std::int32_t bitmapId, std::int32_t row,
                                     std::int32_t column, IKeyMapBase& keyMap)
{
    std::int32_t position = 0;
    if (!keyMap.searchPanelKeyCode(keyNumber, position, m_panelNumber)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, keyNumber);
        return;
    }
    const IOpPanel panels;
    std::int32_t localKey = position;
    // localKey goes in as the position on the panel and comes out as the number within the unit,
    // which the decoder key needs.
    const std::int32_t unit = panels.unitOfKey(kCentralPanels, m_panelNumber, localKey);
    const std::int32_t module = OpPanelMap::moduleNumberOfUnit(unit);
    auto* key = new DecoderKey(Nets::kCentralNet, module, localKey, bitmapId, row, column);
    m_keys.addTail(key);
    std::int32_t ledPosition = 0;
    if (keyMap.panelKeyCodeOf(keyNumber, ledPosition, m_panelNumber)) {
        // Called for its effect on ledPosition; the returned unit is not needed, since the LED is
        // looked up in the key's module.
        panels.unitOfKey(kCentralPanels, m_panelNumber, ledPosition);
        key->setLed(findKeyLed(module, ledPosition));
    }
}

// A module's key LEDs start at channel m_ledChannelBase: with a base of 8, LED 3 is output 11. A
// missing net or output is reported and gives null.
SimulatedDigOutItem* SimulatedOpPanel::findKeyLed(std::int32_t moduleNumber, std::int32_t ledNumber) const
{
    Outputs* central = Nets::instance()->outputsOf(Nets::kCentralNet);
    if (central == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return nullptr;
    }
    SimulatedDigOutItem* led = nullptr;
    if (!central->findDigitalOutputAt(moduleNumber, m_ledChannelBase + ledNumber, led)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_ledChannelBase + ledNumber);
        return nullptr;
    }
    return led;
}

void SimulatedOpPanel::addSlider(const ZelString& name, std::int32_t mainSignal, std::int32_t negatedSignal,
                                 bool inverted, std::int32_t left, std::int32_t top)
{
    m_sliders.addTail(new OpPanelSlider(name, mainSignal, negatedSignal, inverted, left, top));
}

OpPanelSlider* SimulatedOpPanel::sliderWithMain(std::int32_t signal) const
{
    for (OpPanelSlider* slider : m_sliders) {
        if (slider->getMainSignal() == signal) {
            return slider;
        }
    }
    return nullptr;
}

// Both sliders are looked up by main signal and must have been added already. If either is
// missing, no lock is made and nothing is reported.
void SimulatedOpPanel::addSliderLock(std::int32_t firstSignal, std::int32_t secondSignal)
{
    OpPanelSlider* first = sliderWithMain(firstSignal);
    OpPanelSlider* second = sliderWithMain(secondSignal);
    if (first != nullptr && second != nullptr) {
        m_sliderLocks.addTail(new OpPanelSliderLock{first, second});
    }
}

// Unlike the add methods, this does not create a lever: an unknown name is reported and ignored.
void SimulatedOpPanel::setLeverPosition(const ZelString& lever, std::int32_t left, std::int32_t top)
{
    long slot = 0;
    if (!m_leverIndex.find(lever, slot)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", lever.c_str());
        return;
    }
    m_levers[slot]->setPosition(left, top);
}

void SimulatedOpPanel::resetLevers()
{
    for (OpPanelLever* lever : m_levers) {
        if (lever != nullptr) {
            lever->resetAxes();
        }
    }
}

// Valid slots are 0 to m_leverCount - 1; otherwise lever is left unchanged. Counting up until
// false visits each lever once.
bool SimulatedOpPanel::getLever(std::int32_t slot, OpPanelLever*& lever) const
{
    if (slot < 0 || slot >= m_leverCount) {
        return false;
    }
    lever = m_levers[slot];
    return true;
}

// X, Y and Z give 0, 1 and 2; index is written only on a match.
bool SimulatedOpPanel::axisIndexFromName(const ZelString& name, std::int32_t& index)
{
    const char* const names[] = {"X", "Y", "Z"};
    for (std::int32_t i = 0; i < OpPanelLever::kAxes; ++i) {
        if (name == names[i]) {
            index = i;
            return true;
        }
    }
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Unknown axis");
    return false;
}
