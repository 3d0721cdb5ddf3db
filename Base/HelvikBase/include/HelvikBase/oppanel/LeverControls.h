// The lever controls of the panel views: the mouse moves a simulated lever
// through its ISimLeverAxis objects, never through signals directly.
//
//     SingleAxisLeverEdit   one axis, a knob on a vertical slot (20 x 90:
//                           knob 16 x 6, travel 39); up is positive
//     DualAxisLeverEdit     horizontal and vertical axes on a cross, a third
//                           axis on the wheel (-1, 0, +1); left and up are
//                           positive
//     LeverAxisInfoView     "label value" of one axis in the small font
//     OpPanelLeverEdit      the group of one lever: both controls and the
//                           "X", "Y", "Z" views, optionally with a selector
//                           of the panel's levers
//
// A press or drag moves the knob to the mouse (held to the travel), a
// double click or the typed "z" or "a" (-410, -435) centres the axes. The
// controls read their axes when they draw. GUI thread only.
#ifndef HELVIKBASE_OPPANEL_LEVERCONTROLS_H
#define HELVIKBASE_OPPANEL_LEVERCONTROLS_H

#include <memory>
#include <vector>

#include "Gui/ControlContainer.h"
#include "Gui/GuiControl.h"
#include "Gui/GuiControlLayout.h"
#include "HelvikBase/Observer.h"
#include "ZelBasic/ZelString.h"

class ISimLeverAxis;
class OpPanelLever;
class SimulatedOpPanel;

class AxisLeverEditBase : public GuiControl, public Observer {
public:
    static constexpr int kLineColor = 13;
    static constexpr int kKnobColor = 6;

    AxisLeverEditBase(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height);

    void onMouseDown(int x, int y) override;
    void onMouseDrag(int x, int y) override;
    void onMouseDoubleClick(int x, int y) override;
    bool handleKeyDown(int key) override;
    bool focusIn() override;
    void focusOut() override;
    void onUpdateRequest(int timerId) override;
    bool onActivate() override { return true; }
    void update(Observable&) override {}

    virtual void moveTo(int x, int y) = 0;
    virtual void resetAxes() = 0;

protected:
    void repaint();
};

class SingleAxisLeverEdit : public AxisLeverEditBase {
public:
    SingleAxisLeverEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int flag);

    void setAxis(ISimLeverAxis* axis) { m_axis = axis; }
    ISimLeverAxis* getAxis() const { return m_axis; }
    void moveTo(int x, int y) override;
    void resetAxes() override;
    void draw() override;

    int getCentreY() override { return m_y + m_height / 2; }
    int getTravel() const { return m_height / 2 - m_width / 6 - 3; }
    int getKnobWidth() const { return m_width - 4; }
    int getKnobHeight() const { return m_width / 3; }

private:
    ISimLeverAxis* m_axis = nullptr;
};

class DualAxisLeverEdit : public AxisLeverEditBase {
public:
    DualAxisLeverEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int flag);

    void setAxes(ISimLeverAxis* horizontal, ISimLeverAxis* vertical, ISimLeverAxis* wheel);
    ISimLeverAxis* getHorizontal() const { return m_horizontal; }
    ISimLeverAxis* getVertical() const { return m_vertical; }
    ISimLeverAxis* getWheel() const { return m_wheel; }
    void moveTo(int x, int y) override;
    void resetAxes() override;
    void onWheelUp(int x, int y) override;
    void onWheelDown(int x, int y) override;
    void draw() override;

    int getCentreX() override { return m_x + m_width / 2; }
    int getCentreY() override { return m_y + m_height / 2; }
    int getHorizontalTravel() const { return m_width / 2 - 8; }
    int getVerticalTravel() const { return m_height / 2 - 8; }

private:
    ISimLeverAxis* m_horizontal = nullptr;
    ISimLeverAxis* m_vertical = nullptr;
    ISimLeverAxis* m_wheel = nullptr;
};

class LeverAxisInfoView : public GuiControl {
public:
    LeverAxisInfoView(int requiredLevel, ZelProcessBase* process, const ZelString& label, int x, int y, int width,
                      int height);

    void setAxis(ISimLeverAxis* axis) { m_axis = axis; }
    ISimLeverAxis* getAxis() const { return m_axis; }
    void draw() override;
    void onUpdateRequest(int) override;
    bool onActivate() override { return true; }

private:
    ZelString m_label;
    ISimLeverAxis* m_axis = nullptr;
};

class OpPanelLeverEdit : public ControlContainer {
public:
    // The group at the lever's left and top, showing that lever.
    OpPanelLeverEdit(int requiredLevel, ZelProcessBase* process, OpPanelLever* lever);
    // The group with a selector of the panel's levers; it shows the lever
    // the panel's selected-lever element names, from its first change on.
    OpPanelLeverEdit(int requiredLevel, ZelProcessBase* process, SimulatedOpPanel* panel, int x, int y);
    ~OpPanelLeverEdit() override;

    void onValueChanged() override;
    void bindLever(OpPanelLever* lever);

    OpPanelLever* getLever() const { return m_lever; }
    DualAxisLeverEdit& getDual() { return *m_dual; }
    SingleAxisLeverEdit& getSingle() { return *m_single; }
    LeverAxisInfoView& getInfo(int index) { return *m_info[index]; }

private:
    void build(int top);
    template <class T, class... Args>
    T* own(Args&&... args);

    OpPanelLever* m_lever = nullptr;
    SimulatedOpPanel* m_panel = nullptr;
    std::vector<std::unique_ptr<GuiControl>> m_owned;
    std::vector<std::unique_ptr<GuiControlLayout>> m_layouts;
    DualAxisLeverEdit* m_dual = nullptr;
    SingleAxisLeverEdit* m_single = nullptr;
    LeverAxisInfoView* m_info[3] = {nullptr, nullptr, nullptr};
};

#endif
