/*
 * Starts the console commander first and, in a later step, the keyboard processes, which have to
 * wait until the database is up. Both steps call OSH_start so that the tasks created so far run.
 */
#include "HelvikBase/SimulatorBaseServices.h"

#include "Base/console/BaseConsoleCommander.h"
#include "Base/keyled/IKeyLed.h"
#include "Base/keys/DispKeyDecoderProcess.h"
#include "Base/startup/KeyMapConsoleSink.h"
#include "HelvikBase/SimulatorConfigurations.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/KeyboardProcess.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/hw/ILed.h"

namespace {

constexpr std::uint32_t kDatabasePollMs = 100;

} // namespace

void startBaseConsoleCommands()
{
    // Called for its effect: the first call builds the configuration set, here before any task is
    // started by the call below.
    simulatorConfigurations();
    ILed::create();
    OSH_start();
    static BaseConsoleCommander commander;
    (void)commander;
}

void startKeyboardProcesses(IKeyMapBase* keyMap)
{
    OSH_start();
    ZelDataBase* database = GlobalDataBaseFactory::instance()->getDataBase();
    // The wait has no time limit, and it takes place even when there is no key map.
    while (!database->isUp()) {
        OSH_sleep(kDatabasePollMs);
    }
    printText("Db isInitReady");
    if (keyMap != nullptr) {
        IKeyLed().setKeyMap(keyMap);
        // Built from the key map of the first call only, and static so that it outlasts this
        // function like the process that receives it.
        static KeyMapConsoleSink sink(*keyMap);
        new KeyboardProcess(sink);
        (new DispKeyDecoderProcess(*keyMap, *simulatorConfigurations().system))->resume();
    }
}
