// The export keys registered at start-up resolve to their classes, exactly
// as written.
#include <cctype>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "ZelBasic/NoSuchElementException.h"
#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/event/Domain.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"
#include "ZelGeneral/service/detail/ServiceRegistryStartedEvent.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"

using zel::serialization::SerializationUtils;

namespace {

// The reference member stays valid because a type_info object obtained by typeid lasts until the
// program ends.
struct Key {
    const char* key;
    const std::type_info& type;
};

// The spelling matters here: some keys are written in upper case, some in lower, and some mix
// both. Each key holds at least one letter, which the letter-case test needs, because flipping a
// key without letters would give the same key again.
const Key kKeys[] = {
    {"{BCDE7B44-E50C-4899-8D79-28626ADFCA93}", typeid(zel::events::Event)},
    {"{47a24546-e537-4784-9188-455e5d3a1ef4}", typeid(zel::events::NullEventSubscriptionFilter)},
    {"{bda666d8-2a99-41d1-9f48-158a57f73cb5}", typeid(zel::events::NetGuidEntry)},
    {"{84db318a-5216-4b97-8b74-aa84462a0b1f}", typeid(zel::events::TimeStampEntry)},
    {"{29a4848d-ccda-4afb-93bd-55f627d6f4ce}", typeid(zel::events::QosEntry)},
    {"zel::events::Domain", typeid(zel::events::Domain)},
    {"zel::events::Qos", typeid(zel::events::Qos)},
    {"ProcessIdent", typeid(ProcessIdent)},
    {"{6AD22AC4-A7A8-40f5-BEA1-529037BA2C1C}", typeid(zel::messaging::MessageInfo)},
    {"{C95BFC24-77AE-4cf1-B4EF-B511BF2BC4D7}", typeid(zel::messaging::MessageCarrierEvent)},
    {"{F91D25BC-CE39-4286-A9FE-2EFBB80BDEFF}", typeid(zel::messaging::MessageNotHandledEvent)},
    {"{A219E6C8-B350-48bb-B92B-2455B1D24E6E}", typeid(zel::activecxt::detail::ACMessageEndPoint)},
    {"{644ad716-4fad-426f-a10c-489622941572}", typeid(zel::service::detail::ServiceEndPoint)},
    {"{FFB3F862-4E7B-46e2-B992-66215A82004C}", typeid(zel::service::ServiceStatusEvent)},
    {"{5972192F-FB9C-4aef-8548-46BE90633B2C}", typeid(zel::service::detail::ServiceRegistryStartedEvent)},
    {"{FDC33EAB-875B-4E2C-8E3E-46B6EF0B653C}", typeid(zel::service::detail::AddSubscriberCmd)},
    {"{3AB68DA8-A870-4C86-BAF9-A8A639C197BA}", typeid(zel::service::detail::AddRemoteSubscriberCmd)},
};

// "{BCDE7B44-..." becomes "{bcde7b44-...", and "ProcessIdent" becomes "pROCESSiDENT". Digits,
// braces, dashes and colons come back from toupper unchanged.
std::string withCaseFlipped(const std::string& key)
{
    std::string flipped = key;
    for (char& c : flipped) {
        // isupper, tolower and toupper are undefined for negative values other than EOF, which a
        // plain char can hold, so the character goes through unsigned char first.
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    }
    return flipped;
}

} // namespace

TEST(ExportKeys, EveryRegisteredKeyResolvesToItsClass)
{
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the streamed key tells
    // which entry failed.
    for (const Key& k : kKeys) {
        EXPECT_TRUE(SerializationUtils::lookupTypeInfo(k.key) == k.type) << k.key;
    }
}

TEST(ExportKeys, KeysDifferingInLetterCaseDoNotResolve)
{
    // A flipped key must not match a different entry either, so no two registered keys may differ
    // in letter case alone.
    for (const Key& k : kKeys) {
        const std::string flipped = withCaseFlipped(k.key);
        EXPECT_THROW(SerializationUtils::lookupTypeInfo(flipped.c_str()), zel::exception::NoSuchElementException)
            << flipped;
    }
    // The message quotes the key as the caller spelled it, here the first table entry in lower
    // case, and not the registered spelling.
    EXPECT_EQ("Unable to lookup typeinfo from key: {bcde7b44-e50c-4899-8d79-28626adfca93}",
              failuretest::thrownMessage<zel::exception::NoSuchElementException>(
                  [&] { SerializationUtils::lookupTypeInfo("{bcde7b44-e50c-4899-8d79-28626adfca93}"); }));
}
