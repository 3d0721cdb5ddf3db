// The measure-while-drilling and progress mails of the rig interface:
//
//     31  MWDMail: time (long, seconds since 1970), last-sample flag (one
//         byte), then nine floats: hole length (mm), net force, penetration
//         rate, feed pressure, torque, string speed, bailing pressure, used
//         current, drive speed; 41 bytes. Held as doubles.
//     33  MakeProgressMail: the make-up progress code (long).
//     34  BreakInProgressMail: break-out in progress (one byte).
#ifndef IREDESLOGS_MWDMAILS_H
#define IREDESLOGS_MWDMAILS_H

#include <array>
#include <cstdint>

#include "ZelGeneral/mail/Message.h"

namespace rb {

class MWDMail : public Message {
public:
    static constexpr std::int32_t kMessageId = 31;
    static constexpr std::size_t kValueCount = 8;
    static constexpr std::int32_t kPayloadSize = 41;

    MWDMail() : Message(kMessageId) { values.fill(0.0); }
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t time = 0;
    bool lastSample = false;
    double holeLengthMm = 0.0;
    // Net force, penetration rate, feed pressure, torque, string speed,
    // bailing pressure, used current, drive speed.
    std::array<double, kValueCount> values;
};

class MakeProgressMail : public Message {
public:
    static constexpr std::int32_t kMessageId = 33;
    explicit MakeProgressMail(std::int32_t progress = 0) : Message(kMessageId), progress(progress) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t progress;
};

class BreakInProgressMail : public Message {
public:
    static constexpr std::int32_t kMessageId = 34;
    explicit BreakInProgressMail(bool inProgress = false) : Message(kMessageId), inProgress(inProgress) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    bool inProgress;
};

} // namespace rb

#endif
