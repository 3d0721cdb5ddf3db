// OpSim: the process-wide registry of the simulated operator panels. It
// knows which panels the system has (from the operator-panel map: panels of
// type 1 get the LED channel base 67, panels of type 3 the base 224, type 3
// winning for a panel listed under both), creates a SimulatedOpPanel for a
// panel on the first request that names it, forwards each add request to
// it, keeps a list of texts per panel and owns the database item
// "OP_PANEL_SELECTED_LEVER" (long, 4 elements, 0 .. 100) that tells which
// lever of each panel is selected.
//
//     OpSim::instance()->addLeverAxis(0, "Drill BaseSting", "X", 407, 410, -2, 0);
//     OpSim::instance()->startPanels();   // operator-panel mode: levers to neutral
//
// A request for a panel number the map does not list is dropped silently.
// An axis name other than "X", "Y", "Z" is a failed check ("Unknown axis")
// of the panel and of OpSim, and adds nothing.
//
// Created on first use under the singleton lock, after the operator-panel
// map; panels live to the end of the program. Built on the start-up
// thread.
#ifndef HELVIKBASE_OPPANEL_OPSIM_H
#define HELVIKBASE_OPPANEL_OPSIM_H

#include <cstdint>

#include "HelvikBase/oppanel/SimulatedOpPanel.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class IKeyMapBase;

class OpSim {
public:
    // One text drawn on a panel view.
    struct OpPanelTextData {
        ZelString text;
        std::int32_t left = 0;
        std::int32_t top = 0;
    };
    typedef ZelMapRL<long, SimulatedOpPanel*> PanelMap;

    static OpSim* instance();

    // False for a panel number without a panel code; else the panel exists
    // (made now with its LED channel base when new).
    bool ensurePanel(std::int32_t panel);
    bool getPanel(std::int32_t panel, SimulatedOpPanel*& out) const;
    const PanelMap& getPanels() const { return m_panels; }

    void addLeverAxis(std::int32_t panel, const ZelString& lever, const ZelString& axis, std::int32_t mainSignal,
                      std::int32_t middleSignal, std::int32_t twinSignal, std::int32_t inverted);
    void addDigitalLeverAxis(std::int32_t panel, const ZelString& lever, const ZelString& axis,
                             std::int32_t positiveSignal, std::int32_t negativeSignal, std::int32_t inverted);
    void addLeverButton(std::int32_t panel, const ZelString& lever, std::int32_t signal, std::int32_t bitmapId,
                        std::int32_t button);
    void addSlider(std::int32_t panel, const ZelString& name, std::int32_t mainSignal, std::int32_t negatedSignal,
                   std::int32_t inverted, std::int32_t left, std::int32_t top);
    void addSliderLock(std::int32_t panel, std::int32_t firstSignal, std::int32_t secondSignal);
    void addDecoderKey(std::int32_t panel, std::int32_t keyNumber, std::int32_t bitmapId, std::int32_t row,
                       std::int32_t column, IKeyMapBase& keyMap);
    // addDecoderKey for each panel of the list, in order.
    void addDecoderKeyToPanels(const ZelList<std::int32_t>& panels, std::int32_t keyNumber, std::int32_t bitmapId,
                               std::int32_t row, std::int32_t column, IKeyMapBase& keyMap);
    // The position of the named lever on the panel view; only on an
    // existing panel.
    void configureLever(std::int32_t panel, const ZelString& lever, std::int32_t left, std::int32_t top);

    // The panel's texts; an empty list is made for a new panel number.
    ZelList<OpPanelTextData>& getPanelTexts(std::int32_t panel);
    // The element of "OP_PANEL_SELECTED_LEVER" of the panel.
    DataBaseIdent getSelectedLeverIdent(std::int32_t panel) const;

    // Every created panel, in panel-number order, with its levers at
    // neutral; the operator-panel mode calls it once after the window is up.
    void startPanels();

    OpSim(const OpSim&) = delete;
    OpSim& operator=(const OpSim&) = delete;

private:
    OpSim();
    ~OpSim();

    // The panel (ensured) and the index of its axis of the name; null when
    // the panel has no code, or with a failed check of the line when no axis
    // has the name.
    SimulatedOpPanel* axisPanel(std::int32_t panel, const ZelString& axis, std::int32_t line, std::int32_t& index);

    ZelMap<long, long> m_panelCodes;
    PanelMap m_panels;
    ZelMap<long, ZelList<OpPanelTextData>> m_panelTexts;
    std::int32_t m_selectedLeverId;

    template <class T>
    friend class Singleton;
};

#endif
