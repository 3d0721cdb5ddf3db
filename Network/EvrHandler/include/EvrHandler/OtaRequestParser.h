// OtaRequestParser: turns one received line of the request channel into
// what the OTA server does with it. Requests, with their token counts (the
// checksum token included) and fields:
//
//     type  count  fields                                 becomes
//     01    1      -                                      handler type 1, reply 81
//     10    6      index, item, qualifier, value type,    handler type 2 (no reply
//                  value                                  to the client)
//     11    4      index, item, qualifier                 handler type 3, reply 91
//     12    2      item name                              handler type 4, reply 92
//     13    3      mode (1 position), position or id      handler type 5, reply 93
//     14    2      key name                               handler type 14
//     20    2      event name                             handler type 6, reply A0
//     21    3      mode (1 position), position or id      handler type 7, reply A1
//     22    3      event id or name, state                handler type 9 (always
//                                                         accepted, mailed only
//                                                         when both fields pass)
//     B0    3      button + 1000000, receiver + 1000000   CmdButtonMail
//     B1    2      drill-plan file name                   FileBoxMail to -57
//
// index is hex 0..4, the item's unit n - 1 (0 for 0). An item or event token
// is an id (hex) when every character is a hex digit, otherwise a name of
// 7-bit characters. A numeric value that does not fit its value type (a
// long outside -80000000..ffffffff, a negative bool, word or dword, a word
// above ffff, a dword above ffffffff) is refused, never cut to its low
// bits. A line that fails a check is refused: the server sends
// the negative acknowledgement with the sequence of the last header read.
// With the checksum check on, a wrong checksum prints "Check Sum Error".
#ifndef EVRHANDLER_OTAREQUESTPARSER_H
#define EVRHANDLER_OTAREQUESTPARSER_H

#include <cstdint>
#include <functional>
#include <string>

#include "EvrHandler/EvrMessage.h"

namespace evr {

struct OtaRequest {
    enum Kind {
        kRefused,      // negative acknowledgement
        kToHandler,    // message goes to the handler
        kCmdButton,    // CmdButtonMail with button to receiver
        kDrillPlan,    // FileBoxMail with fileName
        kNothing       // accepted, nothing to send
    };

    Kind kind = kRefused;
    EvrMessage message{kRequestMail};
    // The handler answers it: the server waits for the reply.
    bool awaitsReply = false;
    std::int32_t button = 0;
    std::int32_t receiver = 0;
    std::string fileName;
};

class OtaRequestParser {
public:
    // receiverAllowed: whether a command button may go to a process id.
    OtaRequestParser(bool checkChecksum, std::function<bool(std::int32_t)> receiverAllowed);

    OtaRequest parse(const std::string& line);

    // Of the last request whose header was read (0 when it failed).
    std::uint8_t getSequence() const { return m_sequence; }
    std::uint8_t getRequestCode() const { return m_requestCode; }

    // The key code of a key name (upper-cased first); -1 when none.
    static std::int32_t keyCode(const std::string& name);

private:
    bool m_checkChecksum;
    std::function<bool(std::int32_t)> m_receiverAllowed;
    std::uint8_t m_sequence = 0;
    std::uint8_t m_requestCode = 0;
};

} // namespace evr

#endif
