// VoModule: the base of the module objects of the I/O modules. None of
// them takes SDO or emergency frames: each is a failed check with the
// class's source name, its line and the module number. It also gives the
// module's parts the process ident of the owner (none without an owner).
#ifndef IOFSM_VOMODULE_H
#define IOFSM_VOMODULE_H

#include <cstdint>

#include "Base/io/IOBase.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class VoModule : public IOBase {
public:
    // The failed checks of an SDO and an emergency frame.
    struct RefusedFrames {
        const char* source;
        std::int32_t sdoLine;
        std::int32_t emergencyLine;
    };

    void onSdo(CanMail& mail) override;
    void onEmergency(CanMail& mail) override;

protected:
    // The owner may be null (see IOBase).
    VoModule(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const ZelString& text,
             std::int32_t tag, zel::io::IIoTable& table, const RefusedFrames& refused);

    static ProcessIdent ownerIdent(IIoModuleOwner* process);

private:
    RefusedFrames m_refused;
};

#endif
