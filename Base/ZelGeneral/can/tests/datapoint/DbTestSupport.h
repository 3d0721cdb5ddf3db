// Test helpers of the database datapoint tests: item instances on a boom
// module (database/VariableTestSupport.h) bound by a test database, a mail
// service that records its handlers, and the hand-over of the change mails
// the instances sent to a database datapoint server, as a context's mail
// service would; the configuration of a datapoint on an item element.
#ifndef ZELGENERAL_TESTS_DATAPOINT_DBTESTSUPPORT_H
#define ZELGENERAL_TESTS_DATAPOINT_DBTESTSUPPORT_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrderMailHandler.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/DbDatapointServer.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/QuietMailService.h"
#include "database/VariableTestSupport.h"

namespace dbtest {

enum ItemId : std::int32_t {
    kLongs = 600,   // long, 6 elements 0..100, default 5
    kFloat = 601,   // float, 1 element
    kText = 602,    // 8-bit text of at most 11 characters, "abc"
    kBools = 603,    // bool, 3 elements
    kReadOnly = 604, // long, 1 element, not writable
    kWord = 605,     // word, 1 element
    kDWord = 606,    // dword, 1 element
    kDouble = 607,   // double, 1 element
    kTextUC = 608    // 16-bit text of at most 11 characters, "abc"
};

// The configuration of a datapoint on one element of an item, of unit 2
// unless another is given.
inline zel::datapoint::DbDatapointConfig elementConfig(std::int32_t id, std::int32_t index, std::int32_t unit = 2,
                                                       const char* name = "")
{
    return zel::datapoint::DbDatapointConfig(DataBaseIdent(id, unit, index), ZelString(name));
}

// Keeps the handlers added, to hand mails to them.
class RecordingMailService : public QuietMailService {
public:
    void addMailHandler(zel::mail::IMailHandler* h) override { handlers.push_back(h); }
    void removeMailHandler(zel::mail::IMailHandler* h) noexcept override
    {
        handlers.erase(std::remove(handlers.begin(), handlers.end(), h), handlers.end());
    }

    std::vector<zel::mail::IMailHandler*> handlers;
};

class DbFixture {
public:
    DbFixture() : access(&db)
    {
        add(kLongs, ItemFixture::numeric(0, 6, 0.0, 5.0, 100.0, kLongs), 6, DB_KIND_LONG);
        add(kFloat, ItemFixture::numeric(1, 1, -10.0, 1.5, 10.0, kFloat), 1, DB_KIND_FLOAT);
        add(kText, DataBaseTableItem(kText, "DBI_TEXT", 1, 0, 11, ZelString("abc"), 0, -1), 1, DB_KIND_STRING);
        add(kBools, ItemFixture::numeric(2, 3, 0.0, 0.0, 1.0, kBools), 3, DB_KIND_BOOL);
        add(kReadOnly, ItemFixture::numeric(0, 1, 0.0, 5.0, 100.0, kReadOnly), 1, DB_KIND_LONG, false);
        add(kWord, ItemFixture::numeric(5, 1, 0.0, 7.0, 1000.0, kWord), 1, DB_KIND_WORD);
        add(kDWord, ItemFixture::numeric(6, 1, 0.0, 8.0, 100000.0, kDWord), 1, DB_KIND_DWORD);
        add(kDouble, ItemFixture::numeric(7, 1, -10.0, 2.5, 10.0, kDouble), 1, DB_KIND_DOUBLE);
        add(kTextUC, DataBaseTableItem(kTextUC, "DBI_TEXT_UC", 1, 0, 11, ZelStringUC(u"abc"), 0, -1), 1,
            DB_KIND_STRING_UC);
    }

    vartest::RecordingItem& item(std::int32_t id) { return *m_items.at(static_cast<std::size_t>(id - kLongs)); }

    // Hands the change mails sent to the owner so far to the server, in
    // order; answers how many.
    std::size_t deliver(zel::datapoint::DbDatapointServer& server, const ProcessIdent& owner)
    {
        std::vector<SentMails::Sent> sent;
        sent.swap(items.mails.sent);
        std::size_t delivered = 0;
        for (const SentMails::Sent& entry : sent) {
            if (entry.receiver.getProcessId() != owner.getProcessId()) {
                continue;
            }
            ZelMail mail;
            entry.order.toMail(mail);
            const boost::intrusive_ptr<DbParamOrderMailEvent> event(new DbParamOrderMailEvent(2, mail));
            server.handle(*event);
            ++delivered;
        }
        return delivered;
    }

    ItemFixture items;
    ManualTicks clock{1000};
    vartest::BindingDataBase db;
    DataBaseAccess access;

private:
    void add(std::int32_t id, const DataBaseTableItem& row, std::int32_t count, std::int32_t kind,
             bool writable = true)
    {
        m_items.push_back(std::make_unique<vartest::RecordingItem>(row, 2, true, true, false, &items.memory, &clock,
                                                                   &items.frames, &items.mails));
        db.entries[id] = {m_items.back().get(), count, kind, writable};
    }

    std::vector<std::unique_ptr<vartest::RecordingItem>> m_items;
};

} // namespace dbtest

#endif
