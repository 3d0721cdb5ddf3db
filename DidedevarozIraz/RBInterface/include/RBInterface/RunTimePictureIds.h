// The run-time picture ids: the base picture family's count goes on after
// its last named id (BasePictureBase + BasePictureCount, -9963), one id for
// each picture handed out while the program runs, never twice.
#ifndef RBINTERFACE_RUNTIMEPICTUREIDS_H
#define RBINTERFACE_RUNTIMEPICTUREIDS_H

#include <cstdint>

// The next free picture id; any thread may call.
std::int32_t takeRunTimePictureId();

#endif
