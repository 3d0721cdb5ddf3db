/*
 * Checks the events with which the three log-file services are announced. One template does the
 * same for each service's event type: it compares the export key, the place in the event hierarchy
 * and the defaults, then sends the event through an archive by base pointer. A last test clones an
 * event and looks at its end point.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/export.hpp>

#include "Base/assertlog/AssertLogFileService.h"
#include "Base/autolog/AutoLogFileService.h"
#include "Base/devlog/DeveloperLogFileService.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"
#include "event/ArchiveBytes.h"

namespace {

using zel::events::Event;
using zel::service::ServiceAvailableEvent;
using zel::service::ServiceStatusEvent;

// Names the key in each failure message, as the same lines run for three types. The distance
// counts the steps up the hierarchy: 0 for the type itself, 1 for ServiceStatusEvent, 2 for Event.
template <class T>
void checkAnnouncement(const char* key)
{
    SCOPED_TRACE(key);
    EXPECT_STREQ(key, boost::serialization::guid<T>());

    const T event;
    EXPECT_EQ(0, event.inheritanceDistance(zel::util::TypeInfo(typeid(T))));
    EXPECT_EQ(1, event.inheritanceDistance(zel::util::TypeInfo(typeid(ServiceStatusEvent))));
    EXPECT_EQ(2, event.inheritanceDistance(zel::util::TypeInfo(typeid(Event))));
    EXPECT_EQ(2, event.getPriority());
    EXPECT_FALSE(event.getServiceEndPoint());

    // Travels under its own key; read back it is the same announcement.
    const Event* written = new T(boost::shared_ptr<zel::service::IServiceEndPoint>());
    // Events count their references, so the intrusive pointer deletes them, also when an ASSERT
    // leaves early.
    const boost::intrusive_ptr<const Event> writtenOwner(written);
    const std::string data = eventtest::write([&](zel::serialization::IOutputArchive& ar) { ar << written; });
    EXPECT_NE(std::string::npos, data.find(key));
    Event* read = nullptr;
    eventtest::read(data, [&](zel::serialization::IInputArchive& ar) { ar >> read; });
    const boost::intrusive_ptr<Event> owner(read);
    ASSERT_NE(nullptr, read);
    // typeid looks at the object behind the base pointer, so a mere base event would fail.
    EXPECT_EQ(typeid(T), typeid(*read));
    EXPECT_TRUE(read->isExactType());
}

} // namespace

TEST(ServiceAvailableEventTest, EachFileServiceIsAnnouncedUnderItsOwnKey)
{
    checkAnnouncement<ServiceAvailableEvent<zel::devlog::DeveloperLogFileService>>(
        "{EC6BCD2D-3359-4FFF-9DDE-AB52C105C8A6}");
    checkAnnouncement<ServiceAvailableEvent<zel::assertlog::AssertLogFileService>>(
        "{10D2E1FF-84C6-40BA-A27B-4B4FD9B4446F}");
    checkAnnouncement<ServiceAvailableEvent<zel::autolog::AutoLogFileService>>(
        "{E2B93671-DC64-446A-935D-ACE0D09D3839}");
}

TEST(ServiceAvailableEventTest, ACopyKeepsTheEndPoint)
{
    const boost::shared_ptr<zel::service::IServiceEndPoint> endPoint(new zel::service::detail::ServiceEndPoint());
    const ServiceAvailableEvent<zel::devlog::DeveloperLogFileService> event(endPoint);
    const boost::intrusive_ptr<Event> copy = event.clone();
    const auto* status = dynamic_cast<const ServiceStatusEvent*>(copy.get());
    ASSERT_NE(nullptr, status);
    // Compares the pointers: the clone shares the end point and does not copy it.
    EXPECT_EQ(endPoint, status->getServiceEndPoint());
}
