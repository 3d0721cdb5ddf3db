// Mails as they come out of a mailbox, and the post-office frames that carry
// them between modules. The input is a mail record (header and payload,
// padded with zeros) read by every mail class of the framework and by the
// base services' mails that list their fields, then, from
// the same bytes taken as 22-byte CAN frames, start and data frames unpacked
// into a mail and acknowledge bytes decoded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Base/Mail/AllocMail.h"
#include "Base/Mail/FileBoxMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "Base/eventreport/EventLogMails.h"
#include "Base/io/IoFsmControlMail.h"
#include "Base/iotable/CanConnectMessage.h"
#include "Base/keyled/KeyLedMail.h"
#include "FuzzSupport.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/can/ProcessMailFrames.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/can/ZelDDCanMailWithTime.h"
#include "ZelGeneral/canftp/CanFtpClientMail.h"
#include "ZelGeneral/canftp/CanFtpReplyMail.h"
#include "ZelGeneral/canftp/CanFtpServerMail.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/DbStatusMail.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/database/OutputTimeoutMail.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/globalres/GlobalResourceMail.h"
#include "ZelGeneral/mail/StorageMail.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

// Builds one default-constructed object of each listed mail class and hands over ownership. The
// target reads a mail only through the classes listed here, so a mail class added elsewhere is not
// covered until it gets its own line.
std::vector<std::unique_ptr<Message>> mailClasses()
{
    std::vector<std::unique_ptr<Message>> classes;
    classes.emplace_back(new GeneralStatusMail);
    classes.emplace_back(new ZelCanMail);
    classes.emplace_back(new zel::can::ZelDDCanMailWithTime);
    classes.emplace_back(new CanFtpClientMail);
    classes.emplace_back(new CanFtpReplyMail);
    classes.emplace_back(new CanFtpServerMail);
    classes.emplace_back(new DbParamOrder);
    classes.emplace_back(new DbStatusMail);
    classes.emplace_back(new LoadSaveMail);
    classes.emplace_back(new LoadSaveReplyMail);
    classes.emplace_back(new zel::exception::DeadThreadMail);
    classes.emplace_back(new zel::exception::DisableOutputMail);
    classes.emplace_back(new zel::exception::OutputTimeoutMail);
    classes.emplace_back(new GlobalResourceMail);
    classes.emplace_back(new StorageMail);
    classes.emplace_back(new StringMail);
    classes.emplace_back(new ZelTimerMail);
    classes.emplace_back(new AllocMail);
    classes.emplace_back(new FileBoxMail);
    classes.emplace_back(new ReportMail);
    classes.emplace_back(new StatusBarMail);
    classes.emplace_back(new zel::eventreport::LogRequestMail);
    classes.emplace_back(new IoFsmControlMail);
    classes.emplace_back(new CanConnectMessage);
    classes.emplace_back(new KeyLedMail);
    return classes;
}

// As the receiving post office takes them: a start frame within a mail's
// payload opens a transfer, the data frames of its sequence fill the mail.
void readFrames(const std::uint8_t* data, std::size_t size)
{
    ZelMail mail;
    // A value of -1 means that no transfer is open; 0 is an open transfer with an empty payload,
    // which the first data frame ends.
    std::int32_t payloadSize = -1;
    std::int32_t position = 0;
    std::uint8_t sequence = 0;
    // Bytes at the end that don't fill a frame are ignored: with 22-byte frames, 50 bytes give
    // frames at 0 and 22, and the last 6 are dropped.
    for (std::size_t at = 0; at + CanMail::kSerializedSize <= size; at += CanMail::kSerializedSize) {
        CanMail frame;
        // The bytes are copied because serialize takes a writable buffer, and the fuzzer's input
        // must stay unchanged.
        unsigned char bytes[CanMail::kSerializedSize];
        std::memcpy(bytes, data + at, sizeof bytes);
        // A record that doesn't load is skipped and leaves an open transfer as it was.
        if (frame.serialize(bytes, sizeof bytes, false) <= 0) {
            continue;
        }
        if (frame.functionCode == ProcessMailFrames::kStartCode) {
            ProcessMailFrames::receiverOf(frame);
            // A new start frame drops the transfer in progress, even when the checks below then
            // refuse it.
            payloadSize = -1;
            // The order matters: the size is read only from a frame of full start length, and the
            // mail is unpacked only once that size is known to fit its payload.
            if (frame.length == ProcessMailFrames::kStartLength
                && ProcessMailFrames::payloadSizeOf(frame) <= ZelMail::kPayloadSize
                && ProcessMailFrames::unpackStart(frame, mail)) {
                payloadSize = ProcessMailFrames::payloadSizeOf(frame);
                position = 0;
                sequence = 0;
                mail.getMsgId();
                mail.getSender();
                mail.getReceiver();
            }
        } else if (frame.functionCode == ProcessMailFrames::kDataCode && payloadSize >= 0) {
            const std::int32_t count = ProcessMailFrames::dataBytesAt(payloadSize, position);
            // The first data byte is the sequence number, hence count + 1. A repeated, skipped or
            // surplus frame closes the transfer: if 0 comes again where 1 is due, later data
            // frames are taken as acknowledgements until a start frame is accepted.
            if (position >= payloadSize || frame.length != count + 1 || frame.data[0] != sequence) {
                payloadSize = -1;
                continue;
            }
            mail.putBytes(count, frame.data + 1, position);
            position += count;
            ++sequence;
        } else if (frame.length >= 1) {
            // Data frames without an open transfer end up here too; the length check above makes
            // sure that the byte read belongs to the frame.
            ProcessMailAck::fromByte(frame.data[0]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    // Built at the first input and kept for the whole run, so each object is read into again and
    // again and may still hold fields of an earlier input.
    static const std::vector<std::unique_ptr<Message>> classes = mailClasses();
    ZelMail received;
    // An empty input may come with a null pointer, which memcpy must not get even for zero bytes.
    // Longer inputs are cut to the size of a mail.
    if (size > 0) {
        std::memcpy(received.data(), data, std::min<std::size_t>(size, ZelMail::getMailSize()));
    }
    received.getMsgId();
    received.getPayloadSize();
    received.getSender();
    received.getReceiver();
    for (const auto& mailClass : classes) {
        // Each class gets its own copy, so nothing one fromMail does to its mail reaches the next
        // class.
        ZelMail mail = received;
        mailClass->fromMail(mail);
    }
    // The frames start again at the first byte and use the whole input, including what was cut
    // from the mail above.
    readFrames(data, size);
    return 0;
}
