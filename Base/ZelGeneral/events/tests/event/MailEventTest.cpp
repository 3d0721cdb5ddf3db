#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/SingleMailHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/mail/Message.h"

namespace {

class OrderMail : public Message {
public:
    OrderMail() : Message(28) {}
    void write(ZelMail& mail) const override { mail.putWord(order); }
    void read(ZelMail& mail) override { order = mail.getWord(); }
    std::uint16_t order = 0;
};

typedef zel::mail::ZelMailEvent<OrderMail, 28> OrderMailEvent;
typedef zel::mail::ZelMailEvent<OrderMail, -119> ButtonMailEvent;

ZelMail orderMail(std::uint16_t order)
{
    OrderMail message;
    message.order = order;
    ZelMail mail(12, 1);
    message.toMail(mail);
    mail.setReceiver(13, 0, 0);
    return mail;
}

typedef zel::mail::MailEventFactory<zel::mail::ExceptionalFactoryErrorPolicy> MailFactory;

} // namespace

TEST(MailEventTest, FactoryDecodesTheRegisteredType)
{
    MailFactory factory;
    factory.registerCreator(std::make_shared<OrderMailEvent::Creator>(2));
    const ZelMail mail = orderMail(0x1234);
    boost::intrusive_ptr<zel::mail::MailEvent> event = factory.create(mail, nullptr);
    ASSERT_TRUE(event);
    EXPECT_EQ(1, event->getRefCount());
    EXPECT_EQ(28, event->getId());
    EXPECT_EQ(2, event->getPriority());
    EXPECT_TRUE(event->getMail() == mail);
    const auto* typed = dynamic_cast<const OrderMailEvent*>(event.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_EQ(0x1234, typed->getMessage().order);
    EXPECT_TRUE(typed->isExactType());
}

TEST(MailEventTest, UnknownIdThrowsWithTheId)
{
    MailFactory factory;
    ZelMail mail;
    mail.setMessageId(-999);
    try {
        factory.create(mail, nullptr);
        FAIL() << "no exception";
    } catch (const zel::mail::NotSupportedMailTypeException& exception) {
        const std::string text = exception.what();
        const std::string tail = "Mail with message ID -999 not supported.";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(tail, text.substr(text.size() - tail.size()));
        EXPECT_EQ(-999, exception.getMail().getMsgId());
    }
}

TEST(MailEventTest, FirstCreatorOfAnIdWins)
{
    MailFactory factory;
    ButtonMailEvent::Creator first(2);
    ButtonMailEvent::Creator second(5);
    factory.registerCreator(&first);
    factory.registerCreator(&second);
    ZelMail mail;
    mail.setMessageId(-119);
    EXPECT_EQ(2, factory.create(mail, nullptr)->getPriority());
}

TEST(MailEventTest, CreatorRefusesAMailOfAnotherId)
{
    OrderMailEvent::Creator creator(2);
    ZelMail mail;
    mail.setMessageId(27);
    EXPECT_THROW(creator.create(mail, nullptr), zel::assert::AssertEqualFailure<long>);
}

TEST(MailEventTest, InheritanceDistances)
{
    const zel::util::TypeInfo event(typeid(zel::events::Event));
    const zel::util::TypeInfo mailEvent(typeid(zel::mail::MailEvent));
    const zel::util::TypeInfo orderEvent(typeid(OrderMailEvent));
    boost::intrusive_ptr<zel::mail::MailEvent> plain(new zel::mail::MailEvent(2, 28, orderMail(1)));
    boost::intrusive_ptr<zel::mail::MailEvent> typed(new OrderMailEvent(2, orderMail(1)));
    EXPECT_EQ(0, plain->inheritanceDistance(mailEvent));
    EXPECT_EQ(1, plain->inheritanceDistance(event));
    EXPECT_EQ(-1, plain->inheritanceDistance(orderEvent));
    EXPECT_EQ(0, typed->inheritanceDistance(orderEvent));
    EXPECT_EQ(1, typed->inheritanceDistance(mailEvent));
    EXPECT_EQ(2, typed->inheritanceDistance(event));
    EXPECT_EQ(-1, typed->inheritanceDistance(zel::util::TypeInfo(typeid(ButtonMailEvent))));
}

TEST(MailEventTest, CloneIsAnEqualIndependentCopy)
{
    boost::intrusive_ptr<zel::mail::MailEvent> original(new OrderMailEvent(2, orderMail(77)));
    boost::intrusive_ptr<zel::events::Event> copy = original->clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(original.get(), copy.get());
    EXPECT_EQ(1, original->getRefCount());
    EXPECT_EQ(1, copy->getRefCount());
    const auto* typed = dynamic_cast<const OrderMailEvent*>(copy.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_EQ(77, typed->getMessage().order);
    EXPECT_TRUE(typed->getMail() == original->getMail());
}

namespace {

class OrderHandler : public zel::mail::SingleMailHandler<OrderMailEvent> {
public:
    void handle(const OrderMailEvent& event) override { order = event.getMessage().order; }
    int order = -1;
};

} // namespace

TEST(MailEventTest, SingleMailHandlerTakesOnlyItsEventType)
{
    OrderHandler handler;
    boost::intrusive_ptr<zel::mail::MailEvent> plain(new zel::mail::MailEvent(2, 28, orderMail(5)));
    ZelMail button;
    button.setMessageId(-119);
    boost::intrusive_ptr<zel::mail::MailEvent> other(new ButtonMailEvent(2, button));
    zel::events::IEventHandler& asHandler = handler;
    EXPECT_FALSE(asHandler.handle(*plain));
    EXPECT_FALSE(asHandler.handle(*other));
    EXPECT_EQ(-1, handler.order);
    boost::intrusive_ptr<zel::mail::MailEvent> typed(new OrderMailEvent(2, orderMail(9)));
    EXPECT_TRUE(asHandler.handle(*typed));
    EXPECT_EQ(9, handler.order);
}
