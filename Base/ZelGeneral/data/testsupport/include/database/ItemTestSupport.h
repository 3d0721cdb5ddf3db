// Test helpers of the item instances: a CAN service that keeps the database
// messages sent, a mail server that keeps the change mails, a clock, and a
// fixture that builds instances over them.
#ifndef ZELGENERAL_TESTS_DATABASE_ITEMTESTSUPPORT_H
#define ZELGENERAL_TESTS_DATABASE_ITEMTESTSUPPORT_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Hw/OsShell.h"
#include "ZelGeneral/database/DbItemImpl.h"
#include "ZelGeneral/database/DbMessage.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "database/DbMessageOf.h"
#include "database/KeyModuleInfo.h"
#include "database/SentFrames.h"
#include "process/KeepingMailServer.h"

class SentMails : public KeepingMailServer {
public:
    struct Sent {
        ProcessIdent receiver;
        DbParamOrder order;
        std::int32_t messageId;
    };

    std::vector<Sent> sent;

private:
    bool keep(const ProcessIdent& ident, ZelMail& mail) override
    {
        Sent entry{ident, DbParamOrder(), mail.getMsgId()};
        entry.order.fromMail(mail);
        sent.push_back(entry);
        return true;
    }
};

// Instances on a boom module (module number 2, unit 2) over a Ram.
class ItemFixture {
public:
    ItemFixture() : info(0, 2), installed(info) {}

    std::unique_ptr<DbItemImpl> make(const DataBaseTableItem& row, bool isLocal = true, std::int32_t unit = 2,
                                     bool initFromDefaults = false, bool isSingle = false)
    {
        return std::make_unique<DbItemImpl>(row, unit, initFromDefaults, isLocal, isSingle, &memory, &clock, &frames,
                                            &mails);
    }

    // A numeric row in RAM.
    static DataBaseTableItem numeric(std::int32_t type, std::int32_t count, double minValue, double defaultValue,
                                     double maxValue, std::int32_t id = 500)
    {
        return DataBaseTableItem(id, "DBI_TEST", type, 1, 0, count, minValue, defaultValue, maxValue, 0, nullptr, -1);
    }

    // A message from another module about the item.
    static DbMessage message(std::int32_t type, std::int32_t index, std::vector<unsigned char> data = {},
                             std::int32_t id = 500, std::int32_t unit = 2)
    {
        return dbMessageOf(type, unit, id, index, data);
    }

    class BoomInfo : public KeyModuleInfo {
    public:
        BoomInfo(std::int32_t type, std::int32_t index) : KeyModuleInfo(type, index) {}
        std::int32_t getModuleNumber() const override { return 2; }
        std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
        {
            return type * 100 + index;
        }
    };

    BoomInfo info;
    InstalledModuleInfo installed;
    zel::memory::Ram memory;
    ManualTicks clock{1000};
    SentFrames frames;
    SentMails mails;
};

#endif
