// The dispatcher request and reply events and their wrappers: defaults,
// type chain, cloning, export keys and serialized forms.
#include <string>

#include <boost/mpl/vector.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/eventnet/EventDispatcherCall.h"
#include "event/ArchiveBytes.h"

using eventtest::loadedThrough;
using eventtest::savedThrough;
using eventtest::word;
using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::detail::EventDispatcherReplyD;
using zel::events::detail::EventDispatcherReplyEvent;
using zel::events::detail::EventDispatcherRequestD;
using zel::events::detail::EventDispatcherRequestEvent;
using zel::events::detail::NullEventDispatcher;
using zel::util::TypeInfo;

namespace {

// Reads through an Event pointer, as a receiver would, and casts to the expected class. The result
// is null when the data held another class, so callers check it before use. The returned pointer
// takes its own reference before the local one is released.
template <class T>
boost::intrusive_ptr<T> loadedRequest(const std::string& data)
{
    const auto event = loadedThrough<boost::intrusive_ptr<Event>>(data);
    return boost::intrusive_ptr<T>(dynamic_cast<T*>(event.get()));
}

} // namespace

TEST(EventDispatcherRequestEvent, DefaultAsksForTheUnsetProcessOfTheOwnModule)
{
    const EventDispatcherRequestEvent request;
    // A default request carries process id -3 and instance 0, and takes the module index from the
    // running module instead of a constant.
    EXPECT_EQ(-3, request.getProcessIdent().getProcessId());
    EXPECT_EQ(0, request.getProcessIdent().getInstance());
    EXPECT_EQ(currentModuleIndex(), request.getProcessIdent().getModuleIndex());
    EXPECT_EQ(2, request.getPriority());
    EXPECT_EQ(0, request.getId());
}

TEST(EventDispatcherRequestEvent, RoundTripKeepsTheProcess)
{
    // The three arguments differ from each other, so a field that is dropped or swapped on the way
    // makes the comparison fail.
    const auto request = loadedRequest<EventDispatcherRequestEvent>(
        savedThrough<Event>(EventDispatcherRequestEvent(ProcessIdent(17, 2, 5))));
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(ProcessIdent(17, 2, 5), request->getProcessIdent());
}

TEST(EventDispatcherReplyEvent, AnEmptyDispatcherTravelsAsTheNullPointerMark)
{
    const std::string data = savedThrough<Event>(EventDispatcherReplyEvent());
    // A null pointer is written as two FF bytes with no object after them. The dispatcher is the
    // last thing in a reply, so they end the data. The length 2 is given so that exactly these
    // bytes are compared.
    EXPECT_EQ(std::string("\xFF\xFF", 2), data.substr(data.size() - 2));
    const auto reply = loadedRequest<EventDispatcherReplyEvent>(data);
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(nullptr, reply->getDispatcher());
}

TEST(EventDispatcherReplyEvent, ASerializableDispatcherReadsBackAsANewOwnedObject)
{
    const boost::shared_ptr<IEventDispatcher> dispatcher(new NullEventDispatcher());
    const auto reply =
        loadedRequest<EventDispatcherReplyEvent>(savedThrough<Event>(EventDispatcherReplyEvent(dispatcher)));
    ASSERT_NE(nullptr, reply);
    const boost::shared_ptr<IEventDispatcher> readBack = reply->getDispatcher();
    EXPECT_NE(nullptr, dynamic_cast<NullEventDispatcher*>(readBack.get()));
    // Reading makes a new dispatcher of the same class; sharing one object is possible for a
    // clone, but not through an archive.
    EXPECT_NE(dispatcher, readBack);
    // getDispatcher() hands out a counted pointer, so the object would stay alive through this
    // copy even after the reply is gone.
    EXPECT_EQ(2, readBack.use_count()) << "the reply and this copy";
}

TEST(EventDispatcherReplyEvent, ACloneSharesTheDispatcher)
{
    const boost::shared_ptr<IEventDispatcher> dispatcher(new NullEventDispatcher());
    const boost::intrusive_ptr<Event> reply(new EventDispatcherReplyEvent(dispatcher));
    // The count is taken once the reply holds its share, so the difference of one after clone()
    // comes from the copy alone.
    const long before = dispatcher.use_count();
    const boost::intrusive_ptr<Event> copy = reply->clone();
    EXPECT_EQ(before + 1, dispatcher.use_count());
    EXPECT_EQ(dispatcher, dynamic_cast<const EventDispatcherReplyEvent&>(*copy).getDispatcher());
}

TEST(EventDispatcherRequestReply, TypeChainsOneLevelBelowTheirBases)
{
    // Each row pairs a computed distance with the expected one: 0 for the class itself, one more
    // for each step up, and -1 for a type that is not a base. The wrapper EventDispatcherRequestD
    // stands one step below its request, which puts Event two steps away.
    struct Case {
        int actual;
        int expected;
    };
    const EventDispatcherRequestEvent request;
    const EventDispatcherReplyEvent reply;
    const EventDispatcherRequestD requestD;
    const EventDispatcherReplyD replyD;
    const Case cases[] = {
        {request.inheritanceDistance(TypeInfo(typeid(EventDispatcherRequestEvent))), 0},
        {request.inheritanceDistance(TypeInfo(typeid(Event))), 1},
        {request.inheritanceDistance(TypeInfo(typeid(EventDispatcherReplyEvent))), -1},
        {reply.inheritanceDistance(TypeInfo(typeid(Event))), 1},
        {reply.inheritanceDistance(TypeInfo(typeid(EventDispatcherRequestEvent))), -1},
        {requestD.inheritanceDistance(TypeInfo(typeid(EventDispatcherRequestD))), 0},
        {requestD.inheritanceDistance(TypeInfo(typeid(EventDispatcherRequestEvent))), 1},
        {requestD.inheritanceDistance(TypeInfo(typeid(Event))), 2},
        {replyD.inheritanceDistance(TypeInfo(typeid(EventDispatcherReplyEvent))), 1},
        {replyD.inheritanceDistance(TypeInfo(typeid(EventDispatcherRequestEvent))), -1},
    };
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // The row number is printed on failure, because the values alone do not tell which pair of
        // types was compared.
        EXPECT_EQ(cases[i].expected, cases[i].actual) << i;
    }
}

TEST(RequestEventD, WritesTheReplyToPointerBeforeTheRequestId)
{
    EventDispatcherRequestD request(EventDispatcherRequestEvent(ProcessIdent(4)));
    // The id has four different bytes, so its byte order is checked along with its place.
    request.setRequestId(0x11223344);
    const std::string data = savedThrough<Event>(request);
    // The last six bytes are the two of the null reply-to pointer and then the four of the request
    // id. Writer and reader have to agree on this order, since nothing in these bytes names the
    // fields.
    EXPECT_EQ(std::string("\xFF\xFF", 2) + word(0x11223344), data.substr(data.size() - 6));

    const auto readBack = loadedRequest<EventDispatcherRequestD>(data);
    ASSERT_NE(nullptr, readBack);
    EXPECT_EQ(0x11223344, readBack->getRequestId());
    EXPECT_EQ(nullptr, readBack->getReplyTo());
    // The process sits in the wrapped request, so this shows that the base part was written too
    // and not only what the wrapper adds.
    EXPECT_EQ(4, readBack->getProcessIdent().getProcessId());
}

TEST(RequestEventD, CopiesKeepTheIdAndShareTheReplyTo)
{
    EventDispatcherRequestD request(EventDispatcherRequestEvent(ProcessIdent(4)));
    request.setRequestId(9);
    request.setReplyTo(boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher()));
    // The clone copies the id but shares the reply-to dispatcher, so both requests lead their
    // answer to the same object.
    const boost::intrusive_ptr<Event> copy = request.clone();
    const auto& typed = dynamic_cast<const EventDispatcherRequestD&>(*copy);
    EXPECT_EQ(9, typed.getRequestId());
    EXPECT_EQ(request.getReplyTo(), typed.getReplyTo());

    // Through the archive the reply-to becomes a new object, so only its class is compared here,
    // not the pointer.
    const auto readBack = loadedRequest<EventDispatcherRequestD>(savedThrough<Event>(request));
    ASSERT_NE(nullptr, readBack);
    EXPECT_NE(nullptr, dynamic_cast<NullEventDispatcher*>(readBack->getReplyTo().get()));
}

TEST(RequestEventD, AHandlerOfTheRequestReceivesTheWrapper)
{
    // The handler lists the plain request alone. The wrapper has to reach it by its type chain, as
    // a class one step below the listed one.
    struct RequestHandler : zel::events::EventHandler<boost::mpl::vector<EventDispatcherRequestEvent>> {
        void handle(const EventDispatcherRequestEvent& event) override { process = event.getProcessIdent(); }
        ProcessIdent process;
    };
    RequestHandler handler;
    // The call has to go through the interface. The handle() declared in RequestHandler hides the
    // inherited ones, so calling it on handler would convert the wrapper to its base at compile
    // time and skip the type matching under test.
    zel::events::IEventHandler& asHandler = handler;
    EXPECT_TRUE(asHandler.handle(EventDispatcherRequestD(EventDispatcherRequestEvent(ProcessIdent(31)))));
    // The typed handle() ran with the request inside the wrapper: process started as a default
    // ident and now holds 31.
    EXPECT_EQ(31, handler.process.getProcessId());
}

TEST(ReplyEventD, RoundTripKeepsTheReplyAndTheRequestId)
{
    const boost::shared_ptr<IEventDispatcher> dispatcher(new NullEventDispatcher());
    const std::string data = savedThrough<Event>(EventDispatcherReplyD(EventDispatcherReplyEvent(dispatcher), 77));
    // The request id follows the whole reply, dispatcher included, and so makes up the last four
    // bytes.
    EXPECT_EQ(word(77), data.substr(data.size() - 4));
    const auto reply = loadedRequest<EventDispatcherReplyD>(data);
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(77, reply->getRequestId());
    // The dispatcher comes before the id in the data, so reading the id correctly also depends on
    // the dispatcher being read to its end.
    EXPECT_NE(nullptr, dynamic_cast<NullEventDispatcher*>(reply->getDispatcher().get()));
}

TEST(EventDispatcherRequestReply, ExportKeysResolveToTheirClasses)
{
    using zel::serialization::SerializationUtils;
    // The key is the text that stands for the class in written data. Changing one, or binding it
    // to another class, would leave data written earlier unreadable, or readable only as the wrong
    // class. The wrappers have keys of their own, apart from those of the events they wrap.
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{D9C03A53-93A3-48e6-9863-E52204696AC0}") ==
                typeid(EventDispatcherRequestEvent));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{AB821C42-3526-4475-AB1E-B20B860A2F05}") ==
                typeid(EventDispatcherReplyEvent));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{E504ED07-2A9B-4834-8E8D-63E41CC60FA8}") ==
                typeid(EventDispatcherRequestD));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{9E64DE05-3AC4-4a1e-B4F6-9F52588A4653}") ==
                typeid(EventDispatcherReplyD));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{90e9d3cc-bdda-4436-9ce0-eeeb6b11fbfc}") ==
                typeid(NullEventDispatcher));
}
