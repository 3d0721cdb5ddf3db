// app_bus_peer: plays App (module 0, boom 1) on the simulated bus for the
// start-up tests of Helvik, and tells on its output what it sees of the net
// master and the simulated modules:
//
//   - its heartbeat: 127 (pre-operational) every 100 ms; 'G' (its I/O
//     initialised) once no configuration frame has come for 500 ms after
//     the first; 5 once its NMT start has come;
//   - "Master heartbeat <state>" at every change of module 10's heartbeat;
//   - "Configuration frame <id>" for every configuration frame;
//   - "Database up from <module>" for the first "database up" of module
//     10, which it answers with "database started";
//   - "NMT start node <node>" for every NMT start; after its own it sends a
//     SYNC every 100 ms;
//   - "TIME received" for the first TIME frame;
//   - "PDO <function code> from module <number>" for the first transmit
//     PDO (function code 3, 5, 7 or 9) of the central net's first IoT2
//     module.
//
// SIGINT and SIGTERM end it with status 0.
#include <cstdio>
#include <thread>

#include "Base/BaseModuleInfo.h"
#include "Base/iotable/IoTypes.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/ZelMutex.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DbMessage.h"

namespace {

constexpr std::int32_t kPeerModule = 0;
constexpr std::int32_t kMasterModule = controlunit::kFirstDisplayModule;
constexpr std::uint16_t kPdoCodes[] = {3, 5, 7, 9};
constexpr std::uint32_t kPeerTickMs = 100;
constexpr std::uint32_t kQuietAfterConfigurationMs = 500;

void sendHeartbeat(std::uint8_t state)
{
    CanMail mail(CanMailHeader(0, canopen::kHeartbeatFunction, false, kPeerModule));
    mail.length = 1;
    mail.data[0] = state;
    canSend(mail, false);
}

void sendDatabaseStarted()
{
    DbMessage message;
    message.type = DbMessage::DATABASE_STARTED;
    message.length = 0;
    CanMail mail(CanMailHeader(0, canopen::kDatabaseFunction, false, kPeerModule));
    mail.length = static_cast<std::uint16_t>(message.serialize(mail.data, CanMail::kMaxData, true));
    canSend(mail, false);
}

void sendSync()
{
    CanMail mail(CanMailHeader(0, canopen::kSyncFunction, true, CanMailHeader::kNoModule));
    mail.length = 0;
    canSend(mail, false);
}

void runPeer(OSH_Mailbox box, std::int32_t ownNode, std::int32_t ioT2Module)
{
    std::uint8_t state = canopen::kPreOperationalState;
    int masterState = -1;
    bool configurationSeen = false;
    bool databaseUpSeen = false;
    bool timeSeen = false;
    bool pdoSeen = false;
    bool started = false;
    std::uint32_t lastConfiguration = 0;
    std::uint32_t lastTick = OSH_getTickCount();
    sendHeartbeat(state);
    for (;;) {
        unsigned char slot[CanMailbox::kSlotSize];
        if (OSH_receiveMailTimeout(box, slot, kPeerTickMs / 2)) {
            CanMail mail;
            mail.serialize(slot, CanMailbox::kSlotSize, false);
            if (mail.functionCode == canopen::kHeartbeatFunction && mail.module == kMasterModule && mail.length == 1) {
                if (mail.data[0] != masterState) {
                    masterState = mail.data[0];
                    std::printf("Master heartbeat %d\n", masterState);
                }
            } else if (mail.functionCode == canopen::kHeartbeatFunction) {
                std::printf("Configuration frame %d\n", mail.data[0]);
                configurationSeen = true;
                lastConfiguration = OSH_getTickCount();
            } else if (mail.functionCode == canopen::kDatabaseFunction && !databaseUpSeen) {
                databaseUpSeen = true;
                std::printf("Database up from %d\n", static_cast<int>(mail.module));
                sendDatabaseStarted();
            } else if (mail.functionCode == canopen::kNmtFunction && mail.length >= 2 && mail.data[0] == canopen::kNmtStart) {
                std::printf("NMT start node %d\n", mail.data[1]);
                if (mail.data[1] == ownNode) {
                    started = true;
                    state = canopen::kOperationalState;
                }
            } else if (mail.functionCode == canopen::kTimeFunction && !timeSeen) {
                timeSeen = true;
                std::printf("TIME received\n");
            } else if (mail.module == ioT2Module && !pdoSeen) {
                pdoSeen = true;
                std::printf("PDO %d from module %d\n", mail.functionCode, static_cast<int>(ioT2Module));
            }
        }
        const std::uint32_t now = OSH_getTickCount();
        if (state == 127 && configurationSeen &&
            static_cast<std::int32_t>(now - lastConfiguration - kQuietAfterConfigurationMs) >= 0) {
            state = 'G';
        }
        if (static_cast<std::int32_t>(now - lastTick - kPeerTickMs) >= 0) {
            lastTick = now;
            sendHeartbeat(state);
            if (started) {
                sendSync();
            }
        }
    }
}

} // namespace

int main()
{
    installFrameworkHooks();
    OSH_blockTerminationSignals();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    OSH_initDisks("App1", false);
    OSH_init("App1", false);
    installProcessMutexes();
    static BaseModuleInfo moduleInfo(0, nullptr, "0");
    canInit(true, false, nullptr, kCanDefaultBitRate, kCanDefaultBitRate);
    OSH_Mailbox box = nullptr;
    OSH_createMailbox(&box, MessageSize{CanMailbox::kSlotSize}, MailboxSize{300}, MailboxName{"AppPeerMbx"});
    const std::int32_t ioT2Module = moduleInfo.getModuleNumberOf(IO_MODULE_IOT2, 0);
    canRegisterReceiver(box, CanMailHeader(0, canopen::kHeartbeatFunction, true, CanMailHeader::kNoModule));
    canRegisterReceiver(box, CanMailHeader(0, canopen::kHeartbeatFunction, false, kMasterModule));
    canRegisterReceiver(box, CanMailHeader(0, canopen::kDatabaseFunction, false, kMasterModule));
    canRegisterReceiver(box, CanMailHeader(0, canopen::kNmtFunction, true, CanMailHeader::kNoModule));
    canRegisterReceiver(box, CanMailHeader(0, canopen::kTimeFunction, true, CanMailHeader::kNoModule));
    for (std::uint16_t code : kPdoCodes) {
        canRegisterReceiver(box, CanMailHeader(0, code, false, ioT2Module));
    }
    OSH_start();
    const std::int32_t ownNode = moduleInfo.getNodeNumber(0, kPeerModule);
    std::thread(runPeer, box, ownNode, ioT2Module).detach();
    const int signal = OSH_waitTerminationSignal();
    std::printf("Program ended by signal %d\n", signal);
    if (Can* net = CanNetTable::installed() != nullptr ? CanNetTable::installed()->find(0) : nullptr) {
        net->disconnect();
    }
    OSH_endProgram(0);
}
