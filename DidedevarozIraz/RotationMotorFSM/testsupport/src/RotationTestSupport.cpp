/*
 * Keeps a tick count, initially 0, and returns it on request.
 */
#include "RotationMotorTest/RotationTestSupport.h"

namespace rotationtest {

std::uint32_t g_ticks = 0;

std::uint32_t ticks()
{
    return g_ticks;
}

} // namespace rotationtest
