// Test support: the rigs of the MMI, PWM and power I/O module objects, each
// on net 1 with its module number and status items, over a recording SDO
// download (SdoModuleRig).
#ifndef IOFSMTEST_IOMODULERIGS_H
#define IOFSMTEST_IOMODULERIGS_H

#include "IoFsm/VoMmiIo.h"
#include "IoFsm/VoPowIo.h"
#include "IoFsm/VoPwmIo.h"
#include "IoFsmTest/SdoModuleRig.h"

namespace fsmtest {

// Module 241.
struct MmiIoModuleRig : SdoModuleRig<VoMmiIo> {
    MmiIoModuleRig() : SdoModuleRig<VoMmiIo>(241, {-72, -74, -125, -126, -130, -131}) {}
};

// Module 231.
struct PwmIoModuleRig : SdoModuleRig<VoPwmIo> {
    PwmIoModuleRig() : SdoModuleRig<VoPwmIo>(231, {-68, -70, -115, -116, -120, -121}) {}
};

// Module 221.
struct PowIoModuleRig : SdoModuleRig<VoPowIo> {
    PowIoModuleRig() : SdoModuleRig<VoPowIo>(221, {-66, -105, -106, -110, -111}) {}
};

} // namespace fsmtest

#endif
