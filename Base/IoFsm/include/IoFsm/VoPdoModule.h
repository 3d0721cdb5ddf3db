// VoPdoModule: the base of the module objects that send their parts
// through the transmit mail, with the creator that IoInit registers for a
// module type: the module object over the program's I/O table.
#ifndef IOFSM_VOPDOMODULE_H
#define IOFSM_VOPDOMODULE_H

#include <cstdint>
#include <memory>

#include "Base/iotable/IoTable.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoModule.h"

class IIoModuleOwner;

class VoPdoModule : public VoModule {
public:
    template <class Module>
    static std::unique_ptr<IOBase> create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                          bool master)
    {
        return std::unique_ptr<IOBase>(
            new Module(&owner, net, moduleNumber, master, *zel::io::GlobalIoTableProvider::instance()->getIoTable()));
    }

protected:
    using VoModule::VoModule;

    // Packs the part into the transmit mail with the function code and
    // sends it; packing gives the length.
    void sendPart(PDOBase& part, std::uint16_t functionCode, long room);
};

#endif
