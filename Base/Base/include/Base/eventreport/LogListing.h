// The entry mails of a log listing, one per entry, as the event log and the
// DFTT event log send them to a reader.
#ifndef BASE_EVENTREPORT_LOGLISTING_H
#define BASE_EVENTREPORT_LOGLISTING_H

#include <cstdint>

namespace zel::eventreport {

// From the entry at first on, count entries at the most: each entry read by
// log.getEntry(entry, index) goes out in an EntryMail by send(mail, n), n
// the number of mails so far, and the next index is next(index). The
// listing ends early at an entry that cannot be read; nothing goes out when
// count is 0 or less or the first entry cannot be read.
template <class Entry, class EntryMail, class Log, class Next, class Send>
void sendEntryMails(Log& log, std::int32_t first, std::int32_t count, Next next, Send send)
{
    Entry entry;
    if (count <= 0 || !log.getEntry(entry, first)) {
        return;
    }
    EntryMail mail;
    std::int32_t index = first;
    for (std::int32_t sent = 1; sent <= count; ++sent) {
        mail.setEntry(entry);
        send(mail, sent);
        index = next(index);
        if (!log.getEntry(entry, index)) {
            return;
        }
    }
}

} // namespace zel::eventreport

#endif
