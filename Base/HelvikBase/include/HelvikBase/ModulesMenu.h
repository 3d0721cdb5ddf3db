// ModulesMenu (menu 38): every simulated module of every net, one row each
// in the order of the nets (slots 0 to 8) and of the module names: the
// name, a combo box of the module's allowed NMT states and a check box of
// its bus connection (checked: connected).
//
// The controls mirror the module through its notifiers, which may come
// from any thread: a notification only stores the value; the GUI thread
// shows it at its next update tick. A choice in the combo box sets the
// module's state, a toggle of the box connects or disconnects it.
#ifndef HELVIKBASE_MODULESMENU_H
#define HELVIKBASE_MODULESMENU_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Gui/CheckBox.h"
#include "Gui/ComboEdit.h"
#include "Gui/GuiControlLayout.h"
#include "Gui/Menu.h"
#include "HelvikBase/PeripherialModule.h"

class ModuleStatusComboEdit : public ComboEdit, public IPeripherialModuleStateNotifier {
public:
    // "Bootup", "Stopped", "Operational", "Pre operational", "Pre boot";
    // another state is "Unknown state" and a failed check.
    static const char* stateName(std::uint8_t state);

    ModuleStatusComboEdit(int requiredLevel, ZelProcessBase* process, IPeripherialModule* module, int x, int y,
                          int width, int height);

    void onStateChanged(std::uint8_t state) override;
    void onControlEvent(GuiControl* sender) override;
    void onUpdateRequest(int timerId) override;

private:
    static constexpr int kNothingPending = -2;

    IPeripherialModule* m_module;
    std::vector<std::uint8_t> m_states;
    std::atomic<int> m_pendingIndex{kNothingPending};
};

class ModuleBusOffCheckBox : public CheckBox, public IPeripherialModuleConnectionNotifier {
public:
    ModuleBusOffCheckBox(int requiredLevel, ZelProcessBase* process, IPeripherialModule* module, int x, int y,
                         int size);

    void onConnectionChanged(bool connected) override;
    void onControlEvent(GuiControl* sender) override;
    void onUpdateRequest(int timerId) override;

private:
    static constexpr int kNothingPending = -1;

    IPeripherialModule* m_module;
    std::atomic<int> m_pending{kNothingPending};
};

class ModulesMenu : public Menu {
public:
    static constexpr long kMenuId = 38;

    explicit ModulesMenu(ZelProcessBase* process);
    ~ModulesMenu() override;

private:
    std::vector<std::unique_ptr<GuiControl>> m_owned;
    std::unique_ptr<GuiControlLayout> m_layout;
};

#endif
