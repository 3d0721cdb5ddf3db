// VoDecT3: the module object of a decoder T3 (module type 21): 24 analog
// inputs in four groups of six, 35 digital inputs and three encoders, 56
// digital outputs and two LED feeds. init sends the eight initialisation
// messages over RPDO 4; each cycle it takes
//
//     TPDO 1  byte 0 bits 0..3: 0..3 an analog group, 4 the digital inputs,
//             6 the encoders (others ignored)
//     TPDO 4  the status words (also outside the read phase)
//
// and writes the digital outputs and the LED feeds over RPDO 1. The
// analog groups update once all of them and the digital inputs have
// arrived. A group or part without bound channels is never waited for. A
// status fault (bit 0 or 1 of status part 1) marks every analog input not
// OK. What it does alike with the decoder T2 is VoDecModule's.
#ifndef IOFSM_VODECT3_H
#define IOFSM_VODECT3_H

#include <cstddef>
#include <cstdint>

#include "Base/iomodules/DecT3Layout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoDecModule.h"
#include "IoFsm/VoDecT3InitMessages.h"
#include "IoFsm/VoDecT3Parts.h"

// The decoder T3 as VoDecModule sees it: counter group 0 the encoders.
struct DecT3Module {
    using Ain = VoDecT3Ain;
    using Digin = VoDecT3Digin;
    using DOut = VoDecT3DOut;
    using FeedOut = VoDecT3LedFeedOut;
    using InitMessages = VoDecT3InitMessages;
    using Status = VoDecT3Status;
    static constexpr std::size_t kGroups = dect3::kAnalogGroups;
    static constexpr VoDecModuleLayout kLayout{{"VoDecT3", 260, 265}, 102, dect3::kFirstAnalogChannel,
        dect3::kGroupInputs, dect3::kInputFunction, dect3::kStatusFunction, dect3::kOutputFunction,
        dect3::kMessageFunction};
    static constexpr VoDecConnection kConnections[2] = {{dect3::kInputFunction, false},
                                                        {dect3::kStatusFunction, true}};
    static VoDecCounterGroups counterGroups(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                            const ProcessIdent& process, DataBaseAccess database);
};

extern template class VoDecModule<DecT3Module>;

class VoDecT3 : public VoDecModule<DecT3Module> {
public:
    static constexpr std::int32_t kModuleType = dect3::kModuleType;

    VoDecT3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
    ~VoDecT3() override;

private:
    void onInputPdo(CanMail& mail) override;
    void updateGroupsWhenAllArrived();
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_DECT3> : IoModuleCreatorIs<&VoPdoModule::create<VoDecT3>> {
};

#endif
