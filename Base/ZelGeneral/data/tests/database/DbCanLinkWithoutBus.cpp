// The data tests (and the persistence peer) run without the CAN functions:
// they install a database link to no bus, which takes every frame and sends
// none, as the CAN functions do on a net that was never opened.
#include <cstdint>
#include <memory>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DbCanLink.h"

namespace {

class NoBusAccess : public ICanAccess {
public:
    void canSend(const CanMail&) override {}
    void canRegisterReceiver(OSH_Mailbox, const CanMailHeader&) override {}
    void canUnregisterReceiver(const CanMailHeader&) override {}
};

class NoBusService : public zel::can::ICanService {
public:
    void registerReceiver(const CanMailHeader&) override {}
    void unregisterReceiver(const CanMailHeader&) override {}
    void send(const CanMail&, bool) override {}
    void receive(CanMail&) override {}
    bool receiveTimeout(CanMail&, std::uint32_t) override { return false; }
    bool tryReceive(CanMail&) override { return false; }
    bool is29Bit(std::uint16_t) override { return false; }
};

ICanAccess* noBusAccess()
{
    static NoBusAccess access;
    return &access;
}

std::shared_ptr<zel::can::ICanService> makeNoBusService(const char*) { return std::make_shared<NoBusService>(); }

[[maybe_unused]] const bool kNoBusDbCanLinkInstalled = (installDbCanLink({noBusAccess(), &makeNoBusService}), true);

} // namespace
