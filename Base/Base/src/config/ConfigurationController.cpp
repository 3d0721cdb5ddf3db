/*
 * Holds two failure flags that come from no file, so reading merely marks the configuration as
 * loaded.
 */
#include "Base/config/ConfigurationController.h"

ConfigurationController::ConfigurationController() : Configuration(kCfgId, "", ITEM_COUNT)
{
    addItem(LOAD_FAILED, "LOAD_FAILED", 0, 1, 0);
    addItem(MODULE_FAILED, "MODULE_FAILED", 0, 1, 0);
}

void ConfigurationController::print(ZelText&) {}

bool ConfigurationController::read()
{
    setLoaded();
    return true;
}
