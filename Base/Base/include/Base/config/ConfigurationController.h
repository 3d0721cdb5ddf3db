// ConfigurationController: the start-up's verdict, carried to the other
// nodes with the configurations (configuration id 183): "LOAD_FAILED" and
// "MODULE_FAILED", both 0..1, default 0. It is never read from the file (it
// names no file) and writes nothing into the rewritten one; it becomes
// loaded at the first load.
#ifndef BASE_CONFIG_CONFIGURATIONCONTROLLER_H
#define BASE_CONFIG_CONFIGURATIONCONTROLLER_H

#include "ZelGeneral/database/Configuration.h"

class ConfigurationController : public Configuration {
public:
    static constexpr int kCfgId = 183;
    enum SystemParam { LOAD_FAILED, MODULE_FAILED, ITEM_COUNT };

    ConfigurationController();

    void print(ZelText& file) override;
    bool read() override;

    // Set by the start-up's task or by its frame while the start-up polls.
    void setLoadFailed() { item(LOAD_FAILED).store(1); }
    bool isLoadFailed() const { return getItem(LOAD_FAILED).load() != 0; }
    void setModuleFailed() { item(MODULE_FAILED).store(1); }
    bool isModuleFailed() const { return getItem(MODULE_FAILED).load() != 0; }
};

#endif
