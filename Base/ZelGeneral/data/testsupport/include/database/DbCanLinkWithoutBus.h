// The database's link for programs of the data library without the CAN
// functions (the data tests, the persistence peer): a link to no bus, which
// takes every frame and sends none, as the CAN functions do on a net that
// was never opened. Installed at start-up, before the first database.
#ifndef ZELGENERAL_TESTS_DATABASE_DBCANLINKWITHOUTBUS_H
#define ZELGENERAL_TESTS_DATABASE_DBCANLINKWITHOUTBUS_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DbCanLink.h"

namespace dbtest {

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

inline std::shared_ptr<zel::can::ICanService> makeNoBusService(const char*)
{
    return std::make_shared<NoBusService>();
}

inline void installDbCanLinkWithoutBus()
{
    static NoBusAccess access;
    installDbCanLink({&access, &makeNoBusService});
}

} // namespace dbtest

#endif
