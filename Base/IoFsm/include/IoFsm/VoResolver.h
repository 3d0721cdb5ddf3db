// VoResolver: the module object of a resolver module (module type 3): five
// resolver angles, one encoder and six analog inputs, all inputs. init
// sends its configuration (RPDO 4) and synchronisation configuration
// (RPDO 3); each cycle it takes
//
//     TPDO 1  resolvers 1..4                    the resolver flag
//     TPDO 2  the encoder, or else resolver 5   the second flag
//     TPDO 3  six analog inputs                 the analog flag
//     TPDO 4  the status words (also outside the read phase)
//
// and isInputComplete writes each item's status (its flag, no channel
// error, the status bytes of the encoder and analog supply in range) and
// answers whether all three flags are set. Without the encoder and
// resolver 5 the second flag stays set.
#ifndef IOFSM_VORESOLVER_H
#define IOFSM_VORESOLVER_H

#include <cstdint>
#include <memory>

#include "Base/iomodules/ResolverLayout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoModule.h"
#include "IoFsm/VoResParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoResolver : public VoModule {
public:
    static constexpr std::int32_t kModuleType = resolver::kModuleType;

    VoResolver(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
               DataBaseAccess database = DataBaseAccess());
    ~VoResolver() override;

    // The creator that IoInit registers for module type 3, over the
    // program's I/O table.
    static std::unique_ptr<IOBase> create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                          bool master);

    void init() override;
    void writeOutputs() override {}
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;

    const VoResStatus& getStatus() const { return m_status; }

private:
    bool hasSecondPdo() const;

    VoResStatus m_status;
    VoResInit m_init;
    VoResInitSync m_initSync;
    VoResResolver m_resolver;
    VoResEncoder m_encoder;
    VoResAin m_ain;
    bool m_resolverReceived;
    bool m_secondReceived;
    bool m_analogReceived;
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_RESOLVER> : IoModuleCreatorIs<&VoResolver::create> {
};

#endif
