#include "Base/IModuleIdentitySource.h"

IModuleIdentitySource::~IModuleIdentitySource() = default;
