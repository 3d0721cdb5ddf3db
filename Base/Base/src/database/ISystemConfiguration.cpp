#include "Base/database/ISystemConfiguration.h"

ISystemConfiguration::~ISystemConfiguration() = default;
