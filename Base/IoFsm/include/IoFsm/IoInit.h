// IoInit: the start of the I/O system. It creates the I/O process with its
// CAN task and cycle timer, the I/O state machine and one module object per
// unit that SYSCONF.TXT configures (for the module types whose class is
// registered), lets the OS shell start the processes and sleeps 300 ms.
// The I/O process sets the I/O-initialised flag once it has initialised the
// modules; the application's start-up waits for it.
//
//     IoInit(ownModuleNumber == 0, -11, 80, 200);   // prints "Sync pulse interval = 200"
#ifndef IOFSM_IOINIT_H
#define IOFSM_IOINIT_H

#include <cstdint>
#include <memory>

#include "Base/iomodules/IoModuleCodes.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IIoModuleOwner;
class IOBase;
class IOFSM;
class InitDoneFlag;

// A module class's creator: (owner, net, module number, master).
typedef std::unique_ptr<IOBase> (*IoModuleCreator)(IIoModuleOwner& owner, std::int32_t net,
                                                   std::int32_t moduleNumber, bool master);

// The creator of each I/O module type of the list (KALDER_IO_MODULE_TYPES)
// by its type code, which IoInit registers: declared here and never
// defined, specialised in the header of the type's class (kCreator null
// for a type without a CAN module object), so that a type without one is a
// build error that names it:
//     template <>
//     struct IoModuleCreatorOf<IO_MODULE_IOT2> : IoModuleCreatorIs<&VoPdoModule::create<VoIoT2>> {};
template <IoModuleTypeCode Code>
struct IoModuleCreatorOf;
// What a specialisation derives from: the creator.
template <IoModuleCreator Creator>
struct IoModuleCreatorIs {
    static constexpr IoModuleCreator kCreator = Creator;
};

// The class of a module type code (its description's typeCode,
// Base/iomodules/IoModuleTypes.h), in place of the one this library
// registers for every I/O module type and the two MU kinds; before IoInit.
void setIoModuleCreator(std::int32_t typeCode, IoModuleCreator creator);

// The PC interval is taken. A second call is a failed check ("IoInit").
void IoInit(bool master, std::int32_t processId, std::int32_t targetIntervalMs, std::int32_t pcIntervalMs);

// Set by the I/O process once the modules are initialised: the flag the
// start-up waits on before "System prestarted".
InitDoneFlag& getIoInitialisedFlag();
// Whether IoInit ran, and the I/O process's ident for control mails.
bool hasIoProcess();
ProcessIdent getIoProcessIdent();
// Stops the outputs at once on the caller's thread, as a disable-output
// mail does: the emergency stop of the I/O state machine (once). Nothing
// before IoInit.
void stopIoOutputs();
// Arms the alive supervision; before IoInit the request is kept for it.
void enableIoAliveSupervision();

#endif
