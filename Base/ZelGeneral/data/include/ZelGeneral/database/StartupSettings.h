// StartupSettings: the start-up properties of the program, five property
// groups (settings pairs, Properties.h) in this order:
//
//     network       "Enabled" (false), "UseQuorNetOnMachine" (true)
//     CAN log       "Enabled" (false)
//     log services  "UseDeveloperLogService" (false), "UseAssertLogService" (false)
//     DFTT log      "Enabled" (false)
//     start-up      "SynchronizeStartup", "SynchronizeClocks", "SendConfiguration" (all true)
//
// The readers below answer the value when one was set and otherwise the
// default in brackets, which the first read records among the group's
// defaults. Nothing in the control program sets these properties, so the
// defaults govern.
#ifndef ZELGENERAL_DATABASE_STARTUPSETTINGS_H
#define ZELGENERAL_DATABASE_STARTUPSETTINGS_H

#include "ZelGeneral/util/Properties.h"

class StartupSettings {
public:
    // The program's settings, created on first use under the singleton lock
    // and never destroyed.
    static StartupSettings* instance();

    zel::util::BaseProperties& network() { return m_network; }
    zel::util::BaseProperties& canLog() { return m_canLog; }
    zel::util::BaseProperties& logServices() { return m_logServices; }
    zel::util::BaseProperties& dfttLog() { return m_dfttLog; }
    zel::util::BaseProperties& startup() { return m_startup; }

    bool isNetworkEnabled() { return m_network.isEnabled(); }
    bool useQuorNetOnMachine() { return m_network.getProperty<bool>("UseQuorNetOnMachine", true); }
    bool isCanLogEnabled() { return m_canLog.isEnabled(); }
    bool useDeveloperLogService() { return m_logServices.getProperty<bool>("UseDeveloperLogService", false); }
    bool useAssertLogService() { return m_logServices.getProperty<bool>("UseAssertLogService", false); }
    bool isDfttLogEnabled() { return m_dfttLog.isEnabled(); }
    bool synchronizeStartup() { return m_startup.getProperty<bool>("SynchronizeStartup", true); }
    bool synchronizeClocks() { return m_startup.getProperty<bool>("SynchronizeClocks", true); }
    bool sendConfiguration() { return m_startup.getProperty<bool>("SendConfiguration", true); }

private:
    zel::util::BaseProperties m_network;
    zel::util::BaseProperties m_canLog;
    zel::util::BaseProperties m_logServices;
    zel::util::BaseProperties m_dfttLog;
    zel::util::BaseProperties m_startup;
};

#endif
