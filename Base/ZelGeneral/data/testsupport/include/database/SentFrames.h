// Test helper: a CAN service that keeps the frames sent (and whether each
// was local) and reads them back as database messages.
#ifndef ZELGENERAL_TESTS_DATABASE_SENTFRAMES_H
#define ZELGENERAL_TESTS_DATABASE_SENTFRAMES_H

#include <cstdint>
#include <vector>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DbMessage.h"

// Each frame passed to send is stored unparsed, and decoding waits until messages is called, which
// rebuilds the whole list every time. types runs on top of messages, so its entries follow the
// sending order. The receiving side is inert: the receive calls leave the mail untouched and
// report nothing received.
class SentFrames : public zel::can::ICanService {
public:
    void registerReceiver(const CanMailHeader&) override {}
    void unregisterReceiver(const CanMailHeader&) override {}
    void send(const CanMail& mail, bool local) override
    {
        // mails[i] and locals[i] describe the same frame, so both vectors must grow together here
        // and be emptied together in clear.
        mails.push_back(mail);
        locals.push_back(local);
    }
    void receive(CanMail&) override {}
    bool receiveTimeout(CanMail&, std::uint32_t) override { return false; }
    bool tryReceive(CanMail&) override { return false; }
    bool is29Bit(std::uint16_t) override { return false; }

    // The frames sent as database messages.
    std::vector<DbMessage> messages() const
    {
        std::vector<DbMessage> result;
        for (const CanMail& mail : mails) {
            // The kept frames are const in this method; serialize is given a local, modifiable
            // copy.
            CanMail copy(mail);
            DbMessage message;
            message.serialize(copy.data, copy.length, false);
            result.push_back(message);
        }
        return result;
    }
    std::vector<std::int32_t> types() const
    {
        std::vector<std::int32_t> result;
        for (const DbMessage& message : messages()) {
            result.push_back(message.type);
        }
        return result;
    }
    void clear()
    {
        mails.clear();
        locals.clear();
    }

    std::vector<CanMail> mails;
    std::vector<bool> locals;
};

#endif
