// Test helpers of the log processes: a reader process whose mailbox the
// test empties itself (and through which it gives load/save orders), an export file factory whose node can stop
// answering, and a mail that no log process takes.
#ifndef BASE_TESTS_EVENTREPORT_MAILBOXREADER_H
#define BASE_TESTS_EVENTREPORT_MAILBOXREADER_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "Base/eventreport/ExportFileFactory.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/ProcessTestSupport.h"

namespace ertest {

// A reader whose mails the test takes from its mailbox itself: the process
// is never resumed.
class Reader : public ZelProcess {
public:
    explicit Reader(std::int32_t id)
        : ZelProcess(proctest::localId(id), ProcessSetup{TaskPriority{20}, StackSize{16384}, MailboxSize{300}},
                     "Reader", nullptr, true)
    {
    }
    void run() override {}

    std::size_t drain()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ZelMail mail;
        while (tryReceive(mail)) {
            m_mails.push_back(mail);
        }
        return m_mails.size();
    }
    // The mails up to and with the next one of the id (empty when none
    // comes within 5 s).
    std::vector<ZelMail> takeThrough(std::int32_t messageId)
    {
        std::vector<ZelMail> taken;
        proctest::waitFor([&] {
            drain();
            std::lock_guard<std::mutex> lock(m_mutex);
            for (std::size_t i = 0; i < m_mails.size(); ++i) {
                if (m_mails[i].getMsgId() == messageId) {
                    taken.assign(m_mails.begin(), m_mails.begin() + static_cast<long>(i) + 1);
                    m_mails.erase(m_mails.begin(), m_mails.begin() + static_cast<long>(i) + 1);
                    return true;
                }
            }
            return false;
        });
        return taken;
    }
    // The entries of the next listing, ended by its end mail: each entry
    // mail read through EntryMail (a message with getEntry).
    template <class EntryMail, class Entry = typename std::decay<decltype(EntryMail().getEntry())>::type>
    std::vector<Entry> listing(std::int32_t endId)
    {
        std::vector<Entry> entries;
        for (ZelMail& mail : takeThrough(endId)) {
            if (mail.getMsgId() == EntryMail::kMessageId) {
                EntryMail entryMail;
                entryMail.fromMail(mail);
                entries.push_back(entryMail.getEntry());
            }
        }
        return entries;
    }
    // Sends the load/save order (made out to answer this reader) and
    // answers the result of its reply; -1 when no single reply came.
    std::int32_t order(const ProcessIdent& to, LoadSaveMail& mail, std::int32_t command, const ZelFileInfo& file)
    {
        mail.setRequest(command, 0, ProcessIdentRecord(getProcessIdent()), file);
        send(to, mail);
        std::vector<ZelMail> reply = takeThrough(LoadSaveReplyMail::kMessageId);
        if (reply.size() != 1) {
            return -1;
        }
        LoadSaveReplyMail answer;
        answer.fromMail(reply[0]);
        return answer.getResult();
    }
    bool isEmpty()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mails.empty();
    }

private:
    std::mutex m_mutex;
    std::vector<ZelMail> m_mails;
};

// The files of this node, or a node that does not answer.
class SwitchableExportFiles : public zel::eventreport::IExportFileFactory {
public:
    std::shared_ptr<ZelFile> create(const ZelFileInfo& file, std::int32_t location) override
    {
        if (timeOut) {
            throw zel::exception::RequestTimeoutException(__FILE__, __LINE__, "Timed out waiting for event reply");
        }
        return m_local.create(file, location);
    }
    bool timeOut = false;

private:
    zel::eventreport::LocalExportFileFactory m_local;
};

// A mail of the id without payload: its fields read as zeros.
class BareMail : public Message {
public:
    explicit BareMail(std::int32_t id) : Message(id) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

class UnknownMail : public Message {
public:
    UnknownMail() : Message(-999) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

} // namespace ertest

#endif
