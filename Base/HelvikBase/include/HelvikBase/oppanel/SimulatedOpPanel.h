// SimulatedOpPanel: the simulator's model of one operator panel of the rig:
// its levers (ten slots, in order of first use by name), sliders and slider
// locks, decoder keys, LEDs and jog dials, each bound to the simulated
// signals that Helvik exchanges with App. OpSim (OpSim.h) holds one per
// panel number; the rig's start-up fills them, the panel views show them.
//
//     SimulatedOpPanel panel(0, 67);                  // LEDs from channel 67
//     panel.addLeverAxis("Drill", 0, 407, 410, -2, false);
//     panel.addDecoderKey(32, 1, 0, 4, keyMap);       // key of machine code 32
//     panel.resetLevers();                            // every axis to neutral
//
// A decoder key is placed through the key map and the operator-panel map:
// the key map gives the key's position on the panel (its first decoder
// position of that key number), the panel map the decoder unit that reads
// that position and the position within the unit; the key's LED is the
// digital output of that unit on channel LED base + the LED's position
// within the unit, on the central net.
//
// Failures are failed checks and leave the object incomplete: an 11th
// lever name, an unknown lever name, a key without a position, a missing
// LED output. The panel is built on the start-up thread and has no lock;
// afterwards only the GUI thread presses its keys and moves its axes.
#ifndef HELVIKBASE_OPPANEL_SIMULATEDOPPANEL_H
#define HELVIKBASE_OPPANEL_SIMULATEDOPPANEL_H

#include <cstdint>
#include <memory>

#include "HelvikBase/oppanel/OpPanelAxes.h"
#include "HelvikBase/oppanel/OpPanelLever.h"
#include "HelvikBase/oppanel/SimulatedOpPanelKey.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class IKeyMapBase;
class SimulatedAinItem;
class SimulatedDigOutItem;

class OpPanelSlider {
public:
    static constexpr std::int32_t kWidth = 20;

    // The axis is bound to both signals; owned.
    OpPanelSlider(const ZelString& name, std::int32_t mainSignal, std::int32_t negatedSignal, bool inverted,
                  std::int32_t left, std::int32_t top);

    // The axis for a view; the first call sets it to deflection 0.
    ISimLeverAxis* takeAxis();

    const ZelString& getName() const { return m_name; }
    std::int32_t getWidth() const { return m_width; }
    std::int32_t getMainSignal() const { return m_mainSignal; }
    std::int32_t getLeft() const { return m_left; }
    std::int32_t getTop() const { return m_top; }

private:
    ZelString m_name;
    std::int32_t m_width = kWidth;
    std::int32_t m_mainSignal;
    std::int32_t m_left;
    std::int32_t m_top;
    OpPanelSliderAxis m_sliderAxis;
    SimulatedLeverAxisWrapper m_axis;
    bool m_firstUse = true;
};

// Two sliders that move together.
struct OpPanelSliderLock {
    OpPanelSlider* first;
    OpPanelSlider* second;
};

struct OpPanelJogDial {
    std::int32_t stepsPerTurn = 0;
    std::int32_t increment = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    SimulatedAinItem* value = nullptr;
};

struct SimulatedOpPanelLed {
    std::int32_t bitmapId = 0;
    std::int32_t row = 0;
    std::int32_t column = 0;
    SimulatedDigOutItem* output = nullptr;
};

class SimulatedOpPanel {
public:
    static constexpr std::int32_t kLevers = 10;
    SimulatedOpPanel(std::int32_t panelNumber, std::int32_t ledChannelBase);
    ~SimulatedOpPanel();
    SimulatedOpPanel(const SimulatedOpPanel&) = delete;
    SimulatedOpPanel& operator=(const SimulatedOpPanel&) = delete;

    void addLeverAxis(const ZelString& lever, std::int32_t axis, std::int32_t mainSignal, std::int32_t middleSignal,
                      std::int32_t twinSignal, bool inverted);
    void addDigitalLeverAxis(const ZelString& lever, std::int32_t axis, std::int32_t positiveSignal,
                             std::int32_t negativeSignal, bool inverted);
    void addLeverButton(const ZelString& lever, std::int32_t signal, std::int32_t bitmapId, std::int32_t button);
    void addDecoderKey(std::int32_t keyNumber, std::int32_t bitmapId, std::int32_t row, std::int32_t column,
                       IKeyMapBase& keyMap);
    void addSlider(const ZelString& name, std::int32_t mainSignal, std::int32_t negatedSignal, bool inverted,
                   std::int32_t left, std::int32_t top);
    // Couples the first sliders whose main signals are the two ids; nothing
    // when either is missing.
    void addSliderLock(std::int32_t firstSignal, std::int32_t secondSignal);
    void setLeverPosition(const ZelString& lever, std::int32_t left, std::int32_t top);
    // Deflection 0 on every axis of every lever.
    void resetLevers();

    // "X" 0, "Y" 1, "Z" 2; another name is a failed check ("Unknown axis")
    // and false.
    static bool axisIndexFromName(const ZelString& name, std::int32_t& index);

    // False outside 0 .. count - 1.
    bool getLever(std::int32_t slot, OpPanelLever*& lever) const;
    std::int32_t getLeverCount() const { return m_leverCount; }
    std::int32_t getPanelNumber() const { return m_panelNumber; }
    std::int32_t getLedChannelBase() const { return m_ledChannelBase; }
    const ZelList<SimulatedOpPanelKey*>& getKeys() const { return m_keys; }
    const ZelList<SimulatedOpPanelLed*>& getLeds() const { return m_leds; }
    const ZelList<OpPanelSlider*>& getSliders() const { return m_sliders; }
    const ZelList<OpPanelSliderLock*>& getSliderLocks() const { return m_sliderLocks; }
    const ZelList<OpPanelJogDial*>& getJogDials() const { return m_jogDials; }

private:
    // The lever of the name, made in the next slot on first use; null when
    // the ten slots are taken.
    OpPanelLever* leverNamed(const ZelString& name);
    OpPanelSlider* sliderWithMain(std::int32_t signal) const;
    // The key's LED output on the central net; null (a failed check) when
    // the net or the output is missing.
    SimulatedDigOutItem* findKeyLed(std::int32_t moduleNumber, std::int32_t ledNumber) const;

    ZelList<OpPanelJogDial*> m_jogDials;
    ZelList<OpPanelSliderLock*> m_sliderLocks;
    ZelList<OpPanelSlider*> m_sliders;
    ZelList<SimulatedOpPanelLed*> m_leds;
    std::int32_t m_panelNumber;
    ZelList<SimulatedOpPanelKey*> m_keys;
    ZelMap<ZelString, long> m_leverIndex;
    std::int32_t m_leverCount = 0;
    ZelVector<OpPanelLever*> m_levers;
    std::int32_t m_ledChannelBase;
};

#endif
