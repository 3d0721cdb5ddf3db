/*
 * Gives the key-LED drivers their common parts. Calls without a panel are repeated for each panel
 * that panelsOf names, through the driver's own panel methods. Flash speeds become LED states, and
 * one endless task per speed calls the driver's step with the state it has to blink.
 */
#include "Base/keyled/KeyLedBase.h"

#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr StackSize kBlinkStack{16384};

// Owned by its task and never freed, since blink doesn't return. The shell and whatever step
// captures must therefore outlive the task.
struct BlinkTask {
    std::function<void(std::int32_t)> step;
    std::int32_t state;
    std::uint32_t periodMs;
    zel::hw::IOsShell* shell;
};

void blink(void* data)
{
    const BlinkTask& task = *static_cast<BlinkTask*>(data);
    for (;;) {
        task.shell->OSH_sleep(task.periodMs);
        task.step(task.state);
    }
}

} // namespace

// Fallback for drivers without a text display: the panel is reported and the caller gets false.
bool KeyLedBase::setText(const ZelStringUC&, std::int32_t, std::int32_t, std::int32_t, std::int32_t panel)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, panel);
    return false;
}

template <class Operation>
void KeyLedBase::forEveryPanel(std::int32_t code, Operation operation)
{
    ZelList<std::int32_t> panels;
    panelsOf(code, panels);
    for (std::int32_t panel : panels) {
        operation(panel);
    }
}

void KeyLedBase::ledOn(std::int32_t code)
{
    forEveryPanel(code, [this, code](std::int32_t panel) { panelLedOn(code, panel); });
}

void KeyLedBase::ledOff(std::int32_t code)
{
    forEveryPanel(code, [this, code](std::int32_t panel) { panelLedOff(code, panel); });
}

void KeyLedBase::setLed(std::int32_t code, std::int32_t speed)
{
    forEveryPanel(code, [this, code, speed](std::int32_t panel) { panelLedFlash(code, speed, panel); });
}

// Speeds 0, 1 and 2 give the states 1, 2 and 3. Any other speed is reported with the caller's
// position and switches the LED to kOff.
std::int32_t KeyLedBase::flashState(std::int32_t speed, const char* source, int line)
{
    if (speed < 0 || speed > 2) {
        DebugInfo::reportAssertValue(source, line, speed);
        return kOff;
    }
    return speed + 1;
}

// The first map that is not null stays; a later call is reported and changes nothing.
void KeyLedBase::keepFirstKeyMap(IKeyMapBase*& kept, IKeyMapBase* keyMap, const char* source, int line)
{
    if (kept != nullptr) {
        DebugInfo::reportAssert(source, line);
        return;
    }
    kept = keyMap;
}

void KeyLedBase::startBlinkTasks(zel::hw::IOsShell& shell, const char* const (&names)[3],
                                 std::function<void(std::int32_t state)> step)
{
    const std::uint32_t periods[] = {1000, 500, 250};
    for (std::int32_t speed = 0; speed < 3; ++speed) {
        // The state given here must equal flashState of the same speed, or LEDs of that speed
        // would not be found by the step. Speed 0 steps every 1000 ms, speed 2 every 250 ms.
        shell.OSH_createTask(names[speed], blink, TaskPriority::kKeyLedBlink, kBlinkStack,
                             new BlinkTask{step, kFlashLow + speed, periods[speed], &shell});
    }
}
