#include "ZelGeneral/database/StartupSettings.h"

#include "ZelBasic/Singleton.h"

StartupSettings* StartupSettings::instance()
{
    return Singleton<StartupSettings>::getInstance();
}
