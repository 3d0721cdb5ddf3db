// KMAppInit: the start-up object of App, the machine-control program. It
// runs the base start-up (BaseAppInit) as module type 0 with the machine's
// settings: a data proxy time-out of 30000 ms per proxy, an NV-RAM of
// 0x8000 bytes, both CAN nets with the parameter block 3, 9, 4, 3 on the PC
// platform (version format 4), the application version "4.2.5" with the
// net-master flag on module 10, and the T2 operator panels. Module 10 is
// left out of the data proxy ring. A terminating signal stops the outputs
// as a disable-output mail does and writes the signal log out before the
// program ends.
#ifndef KMAPP_KMAPPINIT_H
#define KMAPP_KMAPPINIT_H

#include "Base/startup/BaseAppInit.h"

namespace kalder {
class KMConf;
}
namespace siglog {
class SignalLoggerServerProcess;
}

class KMAppInit : public BaseAppInit {
public:
    static constexpr std::uint32_t kDataProxyTimeoutMs = 30000;
    static constexpr std::uint32_t kNvRamSize = 0x8000;
    static constexpr std::int32_t kNvItemCapacity = 2500;
    static constexpr std::int32_t kEventMapCapacity = 700;

    KMAppInit(int argc, char** argv);

    void initCan(const DDCanConfiguration* settings0, const DDCanConfiguration* settings1) override;
    void initVersions() override;
    void onConfigurationLoaded() override;
    void createTables() override;
    void createKeyHandling() override;
    void createAppProcesses() override;
    void onEndBySignal() override;

private:
    void createEventRecorderServers();

    kalder::KMConf* m_pConf;
    siglog::SignalLoggerServerProcess* m_signalLogger = nullptr;
};

#endif
