// IBaseProcessMail: the process mail forwarding between this control module
// and the others, set up once at the end of the configuration phase: one
// ProcessMailSender, and one ProcessMailReceiver for each other module that
// may send here: the CCI (module 7) when CCI_1 is active and this is not the
// CCI, every other active boom module (a layout without any active boom is
// reported and goes on), every other active display module. The tasks start
// with all other tasks and are never destroyed.
#ifndef BASE_STARTUP_IBASEPROCESSMAIL_H
#define BASE_STARTUP_IBASEPROCESSMAIL_H

#include <cstdint>
#include <vector>

class SystemConfiguration;

class IBaseProcessMail {
public:
    // A second call is reported and creates nothing.
    static void setUp(const SystemConfiguration& configuration);

    // The modules that get a receiver, in creation order, for the own
    // module number and type.
    static std::vector<std::int32_t> receiverModules(const SystemConfiguration& configuration,
                                                     std::int32_t ownModule, std::int32_t ownType);
};

#endif
