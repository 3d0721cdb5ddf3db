// VoMuModule: what the four MU lever module classes share. init sends the
// two initialisation frames with receive PDO 4; onSdo and onEmergency are
// failed checks; the text reply (transmit PDO 3 of VoMu and VoMu3) writes
// byte 1 into the unit's text reply item when byte 0 is 0.
//
// createMuModuleOfType makes the class of an MU unit (module type 13 or 22) from
// the lever-module type table by the unit's index: 0 VoMu, 1 VoSdeMu,
// 2 VoSafeMu, 3 VoMu3. Another type is a failed check ("IOFSM") and makes
// nothing.
#ifndef IOFSM_VOMUMODULE_H
#define IOFSM_VOMUMODULE_H

#include <cstdint>
#include <memory>

#include "Base/iomodules/MuLayout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoModule.h"
#include "IoFsm/VoMuParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoMuModule : public VoModule {
public:
    static constexpr std::int32_t kMuModuleType = mu::kModuleType;
    static constexpr std::int32_t kMuT2ModuleType = mu::kT2ModuleType;

    // The failed-check lines of the class.
    struct Lines {
        std::int32_t textReply;
        std::int32_t pdo;
        std::int32_t sdo;
        std::int32_t emergency;
    };

    void init() override;
    void onParameterChange(DbParamOrder&) override {}
    void setOutputSupervision(bool) override {}

protected:
    VoMuModule(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const char* source,
               const Lines& lines, zel::io::IIoTable& table, DataBaseAccess database);

    void onTextReply(const CanMail& mail);
    void reportUnknownPdo(const CanMail& mail);
    void sendFrame(std::uint16_t functionCode, PDOBase& part, long length);

    const char* m_source;
    Lines m_lines;
    DataBaseAccess m_database;
    VoMuInitSend m_initSend;
    VoMuInitSync m_initSync;
};

// The class of an MU unit of the module type given (13 or 22), over a
// given table and database.
std::unique_ptr<IOBase> createMuModuleOfType(std::int32_t moduleType, IIoModuleOwner* owner, std::int32_t net,
                                             std::int32_t moduleNumber, zel::io::IIoTable& table,
                                             DataBaseAccess database = DataBaseAccess());
// The creators of the two types (IoInit.h, IoModuleCreatorOf below):
// the class over the program's table and database.
std::unique_ptr<IOBase> createMuModule(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber, bool master);
std::unique_ptr<IOBase> createMuT2Module(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                         bool master);

// The creators IoInit registers for the two MU kinds (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_MU> : IoModuleCreatorIs<&createMuModule> {
};
template <>
struct IoModuleCreatorOf<IO_MODULE_MUT2> : IoModuleCreatorIs<&createMuT2Module> {
};

#endif
