/*
 * Builds a menu page that lists the modules of the nets in a grid and lets the user change their
 * state and connection. The combo box and the check box work in both directions: user input goes
 * through onControlEvent to the module, while a module's notifications are only stored in an
 * atomic until onUpdateRequest takes them up. Between two updates only the newest notification is
 * kept.
 */
#include "HelvikBase/ModulesMenu.h"

#include "Gui/MatrixLayout.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kModulesMenuSource[] = "Base/HelvikBase/Source/ModulesMenu";
const DataBaseIdent kUnbound(-1, -1, -1);
constexpr int kLevel = 1;

} // namespace

const char* ModuleStatusComboEdit::stateName(std::uint8_t state)
{
    const char* text = stateText(state);
    // An empty text marks a state stateText does not know; it is reported and gets a visible
    // placeholder instead of a blank entry.
    if (*text == '\0') {
        DebugInfo::reportAssertValue(kModulesMenuSource, __LINE__, state);
        return "Unknown state";
    }
    return text;
}

ModuleStatusComboEdit::ModuleStatusComboEdit(int requiredLevel, ZelProcessBase* process, IPeripherialModule* module,
                                             int x, int y, int width, int height)
    : ComboEdit(requiredLevel, process, nullptr, 0, {}, x, y, width, height, 0, 0, 0, false, 0, 6), m_module(module)
{
    setListener(this);
    // Without a module the list stays empty and no notifier is registered; onControlEvent checks
    // for null again.
    if (module == nullptr) {
        DebugInfo::reportAssertFormatted(kModulesMenuSource, __LINE__, "module");
        return;
    }
    for (std::uint8_t state : module->getAllowedStates()) {
        ComboEditItem item;
        item.setText(ZelStringUC(ZelString(stateName(state))));
        item.setValue(state);
        getItems().push_back(item);
        // m_states grows together with the items, so a position in it is also the position of the
        // item for that state.
        m_states.push_back(state);
    }
    itemsChanged();
    // Only a BasePeripherialModule is asked for its present state; for other kinds nothing is
    // pending until the first notification.
    if (const auto* known = dynamic_cast<const BasePeripherialModule*>(module)) {
        onStateChanged(known->getState());
    }
    module->addStateNotifier(this);
}

void ModuleStatusComboEdit::onStateChanged(std::uint8_t state)
{
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i] == state) {
            // Only the position is noted here, and painting is left to onUpdateRequest. A state
            // outside the allowed ones leaves the pending index unchanged.
            m_pendingIndex.store(static_cast<int>(i));
            return;
        }
    }
}

void ModuleStatusComboEdit::onControlEvent(GuiControl* sender)
{
    if (sender != this || m_module == nullptr) {
        return;
    }
    const int index = getIndex();
    // The index counts visible items, so the state is taken from the chosen item's value and not
    // from m_states.
    if (index >= 0 && index < static_cast<int>(getVisibleItems().size())) {
        m_module->setState(static_cast<std::uint8_t>(getVisibleItems()[static_cast<std::size_t>(index)].getValue()));
    }
}

void ModuleStatusComboEdit::onUpdateRequest(int timerId)
{
    ComboEdit::onUpdateRequest(timerId);
    // exchange reads and empties the slot in one step, so a change that arrives after it stays
    // pending for the next update.
    const int index = m_pendingIndex.exchange(kNothingPending);
    if (index != kNothingPending && !isOpen()) {
        setIndexByValue(index);
        invalidate();
        paint(false);
    }
}

ModuleBusOffCheckBox::ModuleBusOffCheckBox(int requiredLevel, ZelProcessBase* process, IPeripherialModule* module,
                                           int x, int y, int size)
    : CheckBox(requiredLevel, process, nullptr, 0, x, y, size, false, true, 0), m_module(module)
{
    setListener(this);
    if (module != nullptr) {
        module->addConnectionNotifier(this);
    }
}

// Stored as 1 or 0 so that kNothingPending can mean that no change is waiting.
void ModuleBusOffCheckBox::onConnectionChanged(bool connected) { m_pending.store(connected ? 1 : 0); }

void ModuleBusOffCheckBox::onControlEvent(GuiControl* sender)
{
    if (sender != this || m_module == nullptr) {
        return;
    }
    // A ticked box means connected, matching the column heading and the value onUpdateRequest
    // sets.
    if (isChecked()) {
        m_module->connect();
    } else {
        m_module->disconnect();
    }
}

void ModuleBusOffCheckBox::onUpdateRequest(int timerId)
{
    CheckBox::onUpdateRequest(timerId);
    const int pending = m_pending.exchange(kNothingPending);
    if (pending != kNothingPending) {
        setChecked(pending == 1);
        invalidate();
        paint(false);
    }
}

ModulesMenu::ModulesMenu(ZelProcessBase* process) : Menu(kMenuId, process, false, false, kUnbound, false)
{
    // m_owned keeps the control alive while the grid and the menu work with the raw pointer. The
    // vector may grow, since moving a unique_ptr leaves the control at its address.
    auto text = [&](const ZelString& value, int x, int y, int align, int font) {
        m_owned.push_back(std::make_unique<StrOutView>(kLevel, process, value, x, y, align, font, false));
        return m_owned.back().get();
    };
    addControl(text(ZelString("Modules"), 320, 11, 1, 5));
    auto grid = std::make_unique<MatrixLayout>(10, 50, 140, 35);
    // The state combo boxes fill their column, wide enough for
    // "Operational".
    grid->setColumnWidth(0, 70);
    // Row 0 holds the headings, and the count runs on across nets: with three modules on the first
    // net and two on the next, they fill rows 1 to 3 and 4 to 5.
    long row = 0;
    grid->add(row, 0, text(ZelString("Module"), 0, 0, 0, 0), 1, 1);
    grid->add(row, 1, text(ZelString("State"), 0, 0, 0, 0), 1, 1);
    grid->add(row, 2, text(ZelString("Connected"), 0, 0, 0, 0), 1, 1);
    for (std::int32_t slot = 0; slot < Nets::kSlots; ++slot) {
        Net* net = nullptr;
        // Slots without a net are skipped and use no row.
        if (!Nets::instance()->getNet(slot, net)) {
            continue;
        }
        const ZelMap<ZelString, IPeripherialModule*> modules = net->getModules();
        for (long i = 0; i < modules.getCount(); ++i) {
            ++row;
            IPeripherialModule* module = modules.getValueAt(i);
            grid->add(row, 0, text(modules.getKeyAt(i), 0, 0, 0, 1), 1, 1);
            m_owned.push_back(std::make_unique<ModuleStatusComboEdit>(kLevel, process, module, 0, 0, 136, 22));
            grid->add(row, 1, m_owned.back().get(), 1, 1);
            m_owned.push_back(std::make_unique<ModuleBusOffCheckBox>(kLevel, process, module, 0, 0, 25));
            grid->add(row, 2, m_owned.back().get(), 1, 1);
        }
    }
    // Has to come before the move, which leaves grid null.
    addControls(*grid);
    m_layout = std::move(grid);
}

ModulesMenu::~ModulesMenu() = default;
