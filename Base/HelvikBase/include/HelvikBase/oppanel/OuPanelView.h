// OuPanelViewSDEType: the screen of one simulated operator unit of the MU
// kind (MU types 1 and 2): its joysticks, twin slider, keys, LEDs,
// four-way selector, jog dial, viewport texts and status numbers, each
// control writing or showing one element of the unit's MU items (MU_KEYS
// element 52 u + key, MU_JOYSTICK 8 u + axis, MU_LEDS 25 u + LED, ...),
// which the unit's MU simulator exchanges with App.
//
//     OuPanelButton          writes 1 to its key element on a press and 0
//                            on the release; a double click latches it
//     OuPanelJogDialEdit     the wheel steps its element by the increment
//     OuPanelSliderLockEdit  couples two axes: while locked the one that
//                            moved sets the other at each update
//     OuPanelLeverEdit       a joystick of three elements (X inverted)
//     OuTwinSliderEdit       two sliders on two elements with their lock
//
// A control whose item the database lacks is left out with a failed check.
// GUI thread only.
#ifndef HELVIKBASE_OPPANEL_OUPANELVIEW_H
#define HELVIKBASE_OPPANEL_OUPANELVIEW_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Gui/Button.h"
#include "Gui/ControlContainer.h"
#include "Gui/GuiControl.h"
#include "Gui/GuiControlLayout.h"
#include "HelvikBase/oppanel/PanelJogDialEdit.h"
#include "HelvikBase/oppanel/PanelSliderLockEdit.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class ISimLeverAxis;
class LeverAxisInfoView;
class MatrixLayout;
class OuSimLeverAxis;
class SingleAxisLeverEdit;
class DualAxisLeverEdit;

// The owner of the children of the operator unit containers.
class OuControlGroup : public ControlContainer {
public:
    OuControlGroup(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height);
    ~OuControlGroup() override;

protected:
    template <class T, class... Args>
    T* own(Args&&... args)
    {
        m_owned.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T*>(m_owned.back().get());
    }
    void addGrid(std::unique_ptr<GuiControlLayout> layout);

private:
    std::vector<std::unique_ptr<GuiControl>> m_owned;
    std::vector<std::unique_ptr<GuiControlLayout>> m_layouts;
};

class OuPanelButton : public Button {
public:
    OuPanelButton(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& key, int x, int y, int width,
                  int height, int bitmapId);

    bool handleKeyDown(int key) override;
    bool handleKeyUp(int key) override;
    void onMouseDoubleClick(int x, int y) override;
    void focusOut() override;
    void draw() override;

    bool isLatched() const { return m_latched; }
    const DataBaseIdent& getKeyIdent() const { return m_key; }

private:
    void write(bool pressed);

    DataBaseIdent m_key;
    bool m_latched = false;
};

class OuPanelJogDialEdit : public PanelJogDialEdit {
public:
    OuPanelJogDialEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int radius, const DataBaseIdent& dial,
                       int stepsPerTurn, int increment);

private:
    double value() const override;
    void step(int delta) override;

    DataBaseIdent m_dial;
};

class OuPanelSliderLockEdit : public PanelSliderLockEdit {
public:
    OuPanelSliderLockEdit(int requiredLevel, ZelProcessBase* process, int x, int y, ISimLeverAxis* first,
                          ISimLeverAxis* second);

    void onUpdateRequest(int) override;

private:
    double m_lastCopied = 0.0;
};

class OuPanelLeverEdit : public OuControlGroup {
public:
    OuPanelLeverEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& first, int x, int y);
    ~OuPanelLeverEdit() override;

    DualAxisLeverEdit& getDual() { return *m_dual; }
    SingleAxisLeverEdit& getSingle() { return *m_single; }

private:
    std::unique_ptr<OuSimLeverAxis> m_axes[3];
    DualAxisLeverEdit* m_dual;
    SingleAxisLeverEdit* m_single;
};

class OuTwinSliderEdit : public OuControlGroup {
public:
    OuTwinSliderEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& first, int x, int y);
    ~OuTwinSliderEdit() override;

    SingleAxisLeverEdit& getSlider(int index) { return *m_sliders[index]; }
    OuPanelSliderLockEdit& getLock() { return *m_lock; }

private:
    std::unique_ptr<OuSimLeverAxis> m_axes[2];
    SingleAxisLeverEdit* m_sliders[2];
    OuPanelSliderLockEdit* m_lock;
};

class OuPanelViewSDEType : public OuControlGroup {
public:
    OuPanelViewSDEType(int requiredLevel, ZelProcessBase* process, std::int32_t unit, int x, int y, int width,
                       int height, int flags);

private:
    // The item's element; an unset ident (and a failed check) for an item
    // the database lacks.
    static DataBaseIdent element(const char* item, std::int32_t index);
    void addKey(MatrixLayout* layout, long row, long column, std::int32_t element, int width, int height,
                int bitmapKey);
    void addText(const char* text, int x, int y);

    std::int32_t m_unit;
};

#endif
