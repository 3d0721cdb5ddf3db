/*
 * Hands out linear scalings through a single factory instance; each create returns a new
 * DbLinearScaling that the callers share by pointer.
 */
#include "ZelGeneral/database/GlobalDbLinearScalingFactory.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DbLinearScaling.h"

IDbLinearScalingFactory::~IDbLinearScalingFactory() = default;

GlobalDbLinearScalingFactory* GlobalDbLinearScalingFactory::instance()
{
    return Singleton<GlobalDbLinearScalingFactory>::getInstance();
}

std::shared_ptr<IDbLinearScaling> GlobalDbLinearScalingFactory::create()
{
    return std::make_shared<DbLinearScaling>();
}
