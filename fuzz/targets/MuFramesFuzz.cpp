// The MU lever modules' frames. The first input byte picks the class by the
// unit's lever-module type (bits 0-1: VoMu, VoSdeMu, VoSafeMu, VoMu3) and
// the module type (bit 2: 13, else 22); the rest are frames as the bus
// hands them: a function-code byte (low four bits), a length byte (modulo
// 9) and that many data bytes. Each frame reaches the module as the I/O
// state machine gives it (SDO answers, emergencies, PDOs), then the module
// runs a cycle and writes its outputs. Every frame it sends is a CAN frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "IoFsm/VoMuModule.h"
#include "IoFsmTest/MuModuleOwner.h"
#include "IoModuleFrames.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace {

constexpr std::int32_t kModule = fsmtest::MuModuleOwner::kModule;
constexpr std::int32_t kUnit = fsmtest::MuModuleOwner::kUnit;

class MuRig : public fsmtest::MuModuleOwner {
public:
    void canSend(const CanMail& mail) override
    {
        if (mail.length > 8) {
            std::abort();
        }
    }
};

} // namespace

void fuzz::fuzzPicked(PickedInput& input)
{
    MuRig rig;
    MuTypeTable::instance().set(kUnit, static_cast<MuType>(input.pick & 3), 0, false);
    const std::int32_t moduleType = (input.pick & 4) != 0 ? VoMuModule::kMuModuleType : VoMuModule::kMuT2ModuleType;
    std::unique_ptr<IOBase> module =
        createMuModuleOfType(moduleType, &rig, 0, kModule, rig.fsm.table, rig.io.access());
    if (module == nullptr) {
        std::abort();
    }
    module->init();
    fuzz::feedIoModuleFrames(*module, 0, kModule, input.data, input.size, 1);
    MuTypeTable::instance().set(kUnit, VoMuType, 0, false);
}
