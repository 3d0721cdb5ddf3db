// Test support: the rigs of the decoder T2 and T3 module objects
// (DecoderModuleRig) and of the MMI, PWM and power I/O module objects, the
// latter over a recording SDO download (SdoModuleRig), each on net 1 with
// its module number and status items.
#ifndef IOFSMTEST_IOMODULERIGS_H
#define IOFSMTEST_IOMODULERIGS_H

#include "IoFsm/VoDecT2.h"
#include "IoFsm/VoDecT3.h"
#include "IoFsm/VoMmiIo.h"
#include "IoFsm/VoPowIo.h"
#include "IoFsm/VoPwmIo.h"
#include "IoFsmTest/DecoderModuleRig.h"
#include "IoFsmTest/SdoModuleRig.h"

namespace fsmtest {

// Module 161.
struct DecT2ModuleRig : DecoderModuleRig<VoDecT2> {
    DecT2ModuleRig() : DecoderModuleRig<VoDecT2>(161, {-59, -60}) {}
};

// Module 191.
struct DecT3ModuleRig : DecoderModuleRig<VoDecT3> {
    DecT3ModuleRig() : DecoderModuleRig<VoDecT3>(191, {-61, -62, -63, -64}) {}
};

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
