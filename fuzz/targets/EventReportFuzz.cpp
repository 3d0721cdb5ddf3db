// The event report's byte forms and mails: the input as the 46-byte event
// entry, the 41-byte DFTT entry and the 80-byte NV-RAM element of the event
// log, each read at every offset it fits; then as a mail record read by the
// event-log and DFTT-log request and entry mails, the assert log's save
// order and the console command mail.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Base/Mail/ConsoleCommandMail.h"
#include "Base/assertlog/AssertLogSaveMail.h"
#include "Base/dftteventreport/DFTTEventEntry.h"
#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/eventreport/EventEntry.h"
#include "Base/eventreport/EventLogMails.h"
#include "Base/eventreport/EventLogStorage.h"
#include "FuzzSupport.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

std::vector<std::unique_ptr<Message>> mailClasses()
{
    std::vector<std::unique_ptr<Message>> classes;
    classes.emplace_back(new zel::eventreport::LogRequestMail);
    classes.emplace_back(new zel::eventreport::LogEntryMail);
    classes.emplace_back(new zel::dftteventreport::DFTTLogRequestMail);
    classes.emplace_back(new zel::dftteventreport::DFTTLogEntryMail);
    classes.emplace_back(new zel::assertlog::AssertLogSaveMail);
    classes.emplace_back(new ConsoleCommandMail);
    return classes;
}

// Every offset of the input that leaves room for the form (and the last
// few bytes, which do not).
template <typename Read>
void everyOffset(const std::uint8_t* data, std::size_t size, std::size_t form, Read read)
{
    std::vector<unsigned char> bytes(data, data + size);
    for (std::size_t at = 0; at < size; at += std::max<std::size_t>(1, form / 2)) {
        read(bytes.data() + at, static_cast<long>(size - at));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    everyOffset(data, size, zel::eventreport::EventEntry::kSerializedSize, [](unsigned char* at, long room) {
        zel::eventreport::EventEntry entry;
        entry.serialize(at, room, false);
    });
    everyOffset(data, size, zel::dftteventreport::DFTTEventEntry::kSerializedSize, [](unsigned char* at, long room) {
        zel::dftteventreport::DFTTEventEntry entry;
        entry.serialize(at, room, false);
    });
    for (std::size_t at = 0; at + zel::eventreport::EventLogStorage::kSize <= size;
         at += zel::eventreport::EventLogStorage::kSize) {
        zel::eventreport::EventLogStorage element;
        std::memcpy(element.bytes, data + at, sizeof element.bytes);
        zel::eventreport::EventEntry entry;
        element.load(entry);
    }

    static const std::vector<std::unique_ptr<Message>> classes = mailClasses();
    ZelMail received;
    if (size > 0) {
        std::memcpy(received.data(), data, std::min<std::size_t>(size, ZelMail::getMailSize()));
    }
    for (const auto& mailClass : classes) {
        ZelMail mail = received;
        mailClass->fromMail(mail);
    }
    return 0;
}
