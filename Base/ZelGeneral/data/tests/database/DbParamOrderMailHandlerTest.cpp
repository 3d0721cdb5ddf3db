#include <gtest/gtest.h>

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/database/DbParamOrderMailHandler.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/mail/StringMail.h"

namespace {

class ItemWatcher : public DbParamOrderMailHandler {
public:
    void handle(const DbParamOrderMailEvent& event) override
    {
        ++calls;
        id = event.getMessage().getDataBaseIdent().id;
        value = event.getMessage().getLong();
    }
    int calls = 0;
    std::int32_t id = 0;
    std::int32_t value = 0;
};

ZelMail orderChangeMail(std::int32_t id, std::int32_t value)
{
    DbParamOrder order;
    order.initShort(id, 0, static_cast<std::uint32_t>(value), 0, DB_KIND_LONG, 0, 0);
    ZelMail mail;
    order.toMail(mail);
    mail.setReceiver(30, 0, 0);
    return mail;
}

typedef zel::mail::ZelMailEvent<StringMail, StringMail::kMessageId> StringMailEvent;

} // namespace

TEST(DbParamOrderMailHandlerTest, TakesTheChangeMailEventAndRefusesOthers)
{
    zel::mail::MailEventFactory<zel::mail::ExceptionalFactoryErrorPolicy> factory;
    factory.registerCreator(std::make_shared<DbParamOrderMailEvent::Creator>(2));
    factory.registerCreator(std::make_shared<StringMailEvent::Creator>(2));

    ItemWatcher watcher;
    zel::events::IEventHandler& handler = watcher;

    const ZelMail change = orderChangeMail(-367, 4711);
    boost::intrusive_ptr<zel::mail::MailEvent> event = factory.create(change, nullptr);
    EXPECT_TRUE(handler.handle(*event));
    EXPECT_EQ(1, watcher.calls);
    EXPECT_EQ(-367, watcher.id);
    EXPECT_EQ(4711, watcher.value);

    ZelMail text;
    StringMail().toMail(text);
    boost::intrusive_ptr<zel::mail::MailEvent> other = factory.create(text, nullptr);
    EXPECT_FALSE(handler.handle(*other));
    boost::intrusive_ptr<zel::mail::MailEvent> untyped(new zel::mail::MailEvent(2, DbParamOrder::kMessageId, change));
    EXPECT_FALSE(handler.handle(*untyped)) << "a plain mail event of the same id is not the typed event";
    EXPECT_EQ(1, watcher.calls);
}
