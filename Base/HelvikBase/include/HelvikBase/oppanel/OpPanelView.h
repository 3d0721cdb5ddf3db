// OpPanelView: the screen of one simulated operator panel: its levers with
// their buttons, its keys and LEDs, sliders and slider locks, jog dials and
// texts, laid out from what the panel holds when the view is built.
//
//     OpPanelButton          presses its key on a press (mouse or select
//                            key) and releases it on the release; a second
//                            press within 500 ms, or a double click,
//                            latches the key down until the next toggle
//     OpPanelLedView         the LED's bitmap and its on/off square
//     OpPanelJogDialEdit     the wheel turns a jog dial's analog input
//     OpPanelSliderLockEdit  a press couples two sliders: at each update
//                            the one that moved sets the other
//
// A key with an LED shows a 5 x 5 square at the button's top left corner,
// colour 8 while App drives the LED on and 14 while off. GUI thread only;
// the axes' notifications from other threads only mark the slider locks.
#ifndef HELVIKBASE_OPPANEL_OPPANELVIEW_H
#define HELVIKBASE_OPPANEL_OPPANELVIEW_H

#include <atomic>
#include <memory>
#include <vector>

#include "Gui/Button.h"
#include "Gui/ControlContainer.h"
#include "Gui/GuiControl.h"
#include "Gui/GuiControlLayout.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/oppanel/PanelJogDialEdit.h"
#include "HelvikBase/oppanel/PanelSliderLockEdit.h"
#include "ZelBasic/StopWatch.h"

class ISimLeverAxis;
class SimulatedDigOutItem;
class SimulatedOpPanelKey;
struct OpPanelJogDial;
struct SimulatedOpPanelLed;

// The LED square of keys and LEDs: colour 8 on, 14 off, framed.
void drawLedSquare(int x, int y, bool on);
// A small padlock, its shackle shifted right by shift pixels.
void drawPadlock(int x, int y, int bodyColor, int shift);

class OpPanelButton : public Button {
public:
    static constexpr int kLedOnColor = 8;
    static constexpr int kLedOffColor = 14;
    static constexpr std::uint32_t kLatchWindowMs = 500;

    OpPanelButton(int requiredLevel, ZelProcessBase* process, SimulatedOpPanelKey* key, int x, int y, int width,
                  int height);

    bool handleKeyDown(int key) override;
    bool handleKeyUp(int key) override;
    void onMouseDoubleClick(int x, int y) override;
    void focusOut() override;
    void onUpdateRequest(int) override;
    void draw() override;

    bool isLatched() const { return m_latched; }
    bool isPressed() const { return m_pressed; }
    SimulatedOpPanelKey* getKey() const { return m_key; }

private:
    void toggleLatch();
    void press(bool pressed);

    SimulatedOpPanelKey* m_key;
    bool m_latched = false;
    bool m_ledShown = false;
    zel::time::StopWatch m_watch;
};

class OpPanelLedView : public GuiControl {
public:
    OpPanelLedView(int requiredLevel, ZelProcessBase* process, SimulatedOpPanelLed* led, int x, int y, int width,
                   int height);

    void draw() override;
    void onUpdateRequest(int) override;
    bool onActivate() override { return true; }

private:
    SimulatedOpPanelLed* m_led;
    bool m_shown = false;
};

class OpPanelJogDialEdit : public PanelJogDialEdit {
public:
    OpPanelJogDialEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int radius, OpPanelJogDial* dial);

private:
    double value() const override;
    void step(int delta) override;

    OpPanelJogDial* m_dial;
};

class OpPanelSliderLockEdit : public PanelSliderLockEdit, public Observer {
public:
    OpPanelSliderLockEdit(int requiredLevel, ZelProcessBase* process, int x, int y, ISimLeverAxis* first,
                          ISimLeverAxis* second);
    ~OpPanelSliderLockEdit() override;

    void update(Observable& observable) override;
    void onUpdateRequest(int) override;

private:
    std::atomic<bool> m_firstChanged{false};
    std::atomic<bool> m_secondChanged{false};
};

class OpPanelView : public ControlContainer {
public:
    static constexpr int kCell = 38;
    static constexpr int kButtonSize = 35;

    OpPanelView(int requiredLevel, ZelProcessBase* process, int panelNumber, int x, int y, int width, int height,
                int flags);
    ~OpPanelView() override;

private:
    template <class T, class... Args>
    T* own(Args&&... args);
    void addGrid(std::unique_ptr<GuiControlLayout> layout);

    std::vector<std::unique_ptr<GuiControl>> m_owned;
    std::vector<std::unique_ptr<GuiControlLayout>> m_layouts;
};

#endif
