/*
 * Keeps the simulated operator panels by panel number and passes configuration calls on to them.
 * The constructor records a code for each panel that has a simulated type, and the add functions
 * create such a panel on first use. Calls for a panel without a code are dropped without a report.
 * getPanel() and configureLever() do not create anything, so they find a panel only after
 * something has been added to it.
 */
#include "HelvikBase/oppanel/OpSim.h"

#include <type_traits>

#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

const char* const kOpSimSource = "HelvikBase/Source/OpSim";
// These two go into the assertion report as its line value, which tells the analog case from the
// digital one.
constexpr std::int32_t kUnknownAxisCheck = 73;
constexpr std::int32_t kUnknownDigitalAxisCheck = 90;
constexpr long kPanelCodeCapacity = 8;
constexpr long kPanelCapacity = 4;
constexpr std::int32_t kSelectedLeverElements = 4;
constexpr std::int32_t kItemMemoryType = 1;
constexpr std::int32_t kItemStoragePlace = 7;
constexpr std::int32_t kItemAccess = -1;

} // namespace

OpSim* OpSim::instance() { return Singleton<OpSim>::getInstance(); }

OpSim::OpSim()
    : m_panelCodes(kPanelCodeCapacity),
      m_panels(kPanelCapacity),
      m_panelTexts(kPanelCapacity),
      m_selectedLeverId(DbIdFactory::instance()->nextId())
{
    const IOpPanel opPanel;
    anyNetModuleType([this, &opPanel](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        // The test is made at compile time because the hook is dereferenced in a constant
        // expression, which must not be instantiated for a module type without one.
        if constexpr (hooksOf<Module>().opPanel.given()) {
            constexpr const OpSimPanelType& typePanel = *hooksOf<Module>().opPanel.get();
            ZelList<std::int32_t> panels;
            opPanel.panelsOfType(panels, typePanel.panelType);
            for (std::int32_t panel : panels) {
                m_panelCodes[panel] = typePanel.firstLed;
            }
        }
        // No type counts as a match, since several module types may each contribute panels. Should
        // two types list the same panel, the code written last stays.
        return false;
    });
    DataBaseTable::instance()->addItem(DataBaseTableItem(m_selectedLeverId, "OP_PANEL_SELECTED_LEVER", DB_KIND_LONG,
                                                         kItemMemoryType, kItemStoragePlace, kSelectedLeverElements,
                                                         0, 0, 100, 0, nullptr, kItemAccess));
}

OpSim::~OpSim()
{
    // The map holds raw pointers created in ensurePanel(), and this is where they are freed.
    // Pointers obtained from getPanel() end with this object.
    for (long i = 0; i < m_panels.getCount(); ++i) {
        delete m_panels.getValueAt(i);
    }
}

// Returns false for a panel without a recorded code and otherwise makes sure the panel exists. The
// callers index m_panels only after a true result, when the entry is certain to be there.
bool OpSim::ensurePanel(std::int32_t panel)
{
    long code = 0;
    if (!m_panelCodes.find(panel, code)) {
        return false;
    }
    if (!m_panels.contains(panel)) {
        m_panels.insert(panel, new SimulatedOpPanel(panel, static_cast<std::int32_t>(code)));
    }
    return true;
}

bool OpSim::getPanel(std::int32_t panel, SimulatedOpPanel*& out) const { return m_panels.find(panel, out); }

// Common first half of the two axis functions: finds the panel and turns the axis name into an
// index. A panel without a code gives null silently, while an unknown axis name is also reported.
// In that second case the panel has already been created and stays.
SimulatedOpPanel* OpSim::axisPanel(std::int32_t panel, const ZelString& axis, std::int32_t line,
                                   std::int32_t& index)
{
    if (!ensurePanel(panel)) {
        return nullptr;
    }
    if (!SimulatedOpPanel::axisIndexFromName(axis, index)) {
        DebugInfo::reportAssertFormatted(kOpSimSource, line, "Unknown axis");
        return nullptr;
    }
    return m_panels[panel];
}

void OpSim::addLeverAxis(std::int32_t panel, const ZelString& lever, const ZelString& axis, std::int32_t mainSignal,
                         std::int32_t middleSignal, std::int32_t twinSignal, std::int32_t inverted)
{
    std::int32_t index = 0;
    if (SimulatedOpPanel* found = axisPanel(panel, axis, kUnknownAxisCheck, index)) {
        // index was filled in by axisPanel(), and any non-zero inverted value counts as true.
        found->addLeverAxis(lever, index, mainSignal, middleSignal, twinSignal, inverted != 0);
    }
}

void OpSim::addDigitalLeverAxis(std::int32_t panel, const ZelString& lever, const ZelString& axis,
                                std::int32_t positiveSignal, std::int32_t negativeSignal, std::int32_t inverted)
{
    std::int32_t index = 0;
    if (SimulatedOpPanel* found = axisPanel(panel, axis, kUnknownDigitalAxisCheck, index)) {
        found->addDigitalLeverAxis(lever, index, positiveSignal, negativeSignal, inverted != 0);
    }
}

void OpSim::addLeverButton(std::int32_t panel, const ZelString& lever, std::int32_t signal, std::int32_t bitmapId,
                           std::int32_t button)
{
    if (ensurePanel(panel)) {
        m_panels[panel]->addLeverButton(lever, signal, bitmapId, button);
    }
}

void OpSim::addSlider(std::int32_t panel, const ZelString& name, std::int32_t mainSignal, std::int32_t negatedSignal,
                      std::int32_t inverted, std::int32_t left, std::int32_t top)
{
    if (ensurePanel(panel)) {
        m_panels[panel]->addSlider(name, mainSignal, negatedSignal, inverted != 0, left, top);
    }
}

void OpSim::addSliderLock(std::int32_t panel, std::int32_t firstSignal, std::int32_t secondSignal)
{
    if (ensurePanel(panel)) {
        m_panels[panel]->addSliderLock(firstSignal, secondSignal);
    }
}

void OpSim::addDecoderKey(std::int32_t panel, std::int32_t keyNumber, std::int32_t bitmapId, std::int32_t row,
                          std::int32_t column, IKeyMapBase& keyMap)
{
    if (ensurePanel(panel)) {
        m_panels[panel]->addDecoderKey(keyNumber, bitmapId, row, column, keyMap);
    }
}

// Gives each listed panel the same key and key map. Panels without a code are skipped one by one,
// so they do not stop the rest.
void OpSim::addDecoderKeyToPanels(const ZelList<std::int32_t>& panels, std::int32_t keyNumber, std::int32_t bitmapId,
                                  std::int32_t row, std::int32_t column, IKeyMapBase& keyMap)
{
    for (std::int32_t panel : panels) {
        addDecoderKey(panel, keyNumber, bitmapId, row, column, keyMap);
    }
}

// Sets a position only on a panel that already exists. A call made before the first successful add
// for the panel has no effect and is not remembered.
void OpSim::configureLever(std::int32_t panel, const ZelString& lever, std::int32_t left, std::int32_t top)
{
    SimulatedOpPanel* found = nullptr;
    if (getPanel(panel, found)) {
        found->setLeverPosition(lever, left, top);
    }
}

// Returns the stored list itself, not a copy, so a caller that changes it changes what the panel
// view will show.
ZelList<OpSim::OpPanelTextData>& OpSim::getPanelTexts(std::int32_t panel) { return m_panelTexts[panel]; }

DataBaseIdent OpSim::getSelectedLeverIdent(std::int32_t panel) const
{
    // Uses the id under which the constructor registered the item, with the panel number selecting
    // that panel's value.
    return DataBaseIdent(m_selectedLeverId, DataBaseIdent::kOwnUnitAtConstruction, panel);
}

// Resets the levers of the panels created so far; a panel added later is not covered by this call.
void OpSim::startPanels()
{
    for (long i = 0; i < m_panels.getCount(); ++i) {
        m_panels.getValueAt(i)->resetLevers();
    }
}
