// BaseAppInit: the base start-up of an application program (module type
// 0 unless the application says otherwise), with the hooks that every
// application of the base system shares: the system log's items
// (onDbStart), the NV variables of the database data block (onDbStarted),
// the event log process on module 0 (onMainStart), the base processes
// (createBaseProcesses, the CAN log among them) and the end of the start on every module
// (onExitRun: on module 0 DBI_STARTUP_STATUS_STR_ID -32 and
// DBI_STARTUP_FINISHED true, then "Storage module DI_1").
#ifndef BASE_STARTUP_BASEAPPINIT_H
#define BASE_STARTUP_BASEAPPINIT_H

#include "Base/startup/BaseInit.h"

class BaseAppInit : public BaseInit {
public:
    BaseAppInit(int argc, char** argv, zel::hw::IOsShell* shell = nullptr);
    // An application of another module type or identity source.
    BaseAppInit(std::int32_t moduleType, const IModuleIdentitySource* identity, int argc, char** argv,
                zel::hw::IOsShell* shell = nullptr);

    void onDbStart() override;
    void onDbStarted() override;
    void onMainStart() override;
    void createBaseProcesses(BAS_DispStartData* displayStartData) override;
    void onExitRun() override;

protected:
    // The CAN log step of createBaseProcesses: makes sure the NV-RAM exists;
    // when it has its reserved device and the CAN log's "Enabled" is set,
    // the CAN log of both nets, its process (run with the application's
    // processes) and its dump actor on the "BaseAid" context.
    void createCanLog();
};

#endif
