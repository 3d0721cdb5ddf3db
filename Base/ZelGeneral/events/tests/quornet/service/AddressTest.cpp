// Module addresses and IPv4 end points: sharing, texts, the order of the
// process-wide comparator across kinds, maps keyed by addresses, and their
// serialized form.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelGeneral/quornet/service/AddressComparator.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/IConstAddressVisitor.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "event/ArchiveBytes.h"

using eventtest::bytes;
using eventtest::loadedThrough;
using eventtest::read;
using eventtest::savedThrough;
using eventtest::text;
using eventtest::word;
using eventtest::write;
using zel::quornet::service::Address;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::AddressPtrLess;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::GlobalAddressComparator;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::UnsupportedTypeException;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

namespace {

int compare(const Address& a, const Address& b)
{
    return GlobalAddressComparator::instance()->compare(a, b);
}


// A kind the comparator has no comparison for.
class OtherAddress : public Address {
public:
    void accept(zel::quornet::service::IConstAddressVisitor& /*visitor*/) const override {}
    const std::string& toString() const override { return m_text; }

private:
    std::string m_text{"other"};
};

} // namespace

TEST(ModuleAddress, NumbersUpTo999AreSharedOthersAreNew)
{
    EXPECT_EQ(ModuleAddress::create(7), ModuleAddress::create(7));
    EXPECT_EQ(999, ModuleAddress::create(999)->getModuleNumber());
    for (std::int32_t number : {1000, -1}) {
        const auto first = ModuleAddress::create(number);
        EXPECT_NE(first, ModuleAddress::create(number)) << number;
        EXPECT_EQ(number, first->getModuleNumber());
    }
}

TEST(ModuleAddress, TextIsTheSignedDecimalNumber)
{
    EXPECT_EQ("3", ModuleAddress(3).toString());
    EXPECT_EQ("-3", ModuleAddress(-3).toString());
    EXPECT_EQ("0", ModuleAddress().toString());
}

TEST(EndPointIp4, OctetsFillTheValueFromTheLeastSignificantByte)
{
    const EndPointIp4 endPoint(192, 168, 100, 10, 19000);
    EXPECT_EQ(192u, endPoint.getAddress() & 0xFFu);
    EXPECT_EQ(10u, endPoint.getAddress() >> 24);
    EXPECT_EQ("192.168.100.10:19000", endPoint.toString());
    EXPECT_EQ(EndPointIp4(0x0A64A8C0u, 19000).getAddress(), endPoint.getAddress());
    EXPECT_EQ("1.2.3.4:5", EndPointIp4(0x101u, 0x102u, 3, 4, 5).toString()) << "octets keep their low 8 bits";
}

TEST(EndPointIp4, DefaultAndPortOnlyEndPointsAreTheAnyAddress)
{
    EXPECT_EQ("0.0.0.0:0", EndPointIp4().toString());
    EXPECT_EQ("0.0.0.0:19000", EndPointIp4(19000).toString());
    EXPECT_EQ("127.0.0.1:65535", EndPointIp4(EndPointIp4(127, 0, 0, 1, 65535)).toString());
}

TEST(AddressComparator, ComparesModuleNumbersAsSignedIntegers)
{
    EXPECT_LT(compare(ModuleAddress(3), ModuleAddress(7)), 0);
    EXPECT_GT(compare(ModuleAddress(7), ModuleAddress(3)), 0);
    EXPECT_EQ(0, compare(ModuleAddress(7), *ModuleAddress::create(7)));
    EXPECT_EQ(1, compare(ModuleAddress(3), ModuleAddress(-3)));
}

TEST(AddressComparator, ComparesEndPointsByAddressValueThenPort)
{
    struct Case {
        EndPointIp4 a;
        EndPointIp4 b;
        int expected;
    };
    const Case cases[] = {
        {EndPointIp4(10, 0, 0, 1, 80), EndPointIp4(10, 0, 0, 1, 81), -1},
        {EndPointIp4(10, 0, 0, 1, 1), EndPointIp4(10, 0, 0, 1, 65535), -1},
        {EndPointIp4(10, 0, 0, 2, 1), EndPointIp4(10, 0, 0, 1, 9), 1},
        // The fourth octet is the most significant byte of the value.
        {EndPointIp4(10, 0, 0, 1, 1), EndPointIp4(11, 0, 0, 0, 1), 1},
        {EndPointIp4(0x80000000u, 1), EndPointIp4(0x7FFFFFFFu, 2), 1},
        {EndPointIp4(1, 2, 3, 4, 5), EndPointIp4(1, 2, 3, 4, 5), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, compare(c.a, c.b)) << c.a.toString() << " vs " << c.b.toString();
        EXPECT_EQ(c.expected, EndPointIp4::compare(c.a, c.b));
        EXPECT_EQ(c.expected < 0, c.a < c.b);
    }
}

TEST(AddressComparator, KindsWithoutAComparisonAreUnsupported)
{
    try {
        compare(ModuleAddress(1), OtherAddress());
        FAIL() << "no exception";
    } catch (const UnsupportedTypeException& e) {
        const std::string what = e.what();
        EXPECT_NE(std::string::npos, what.find(": Unsupported types. ")) << what;
        const std::string tail = "Callback with argument list ( zel::quornet::service::ModuleAddress, "
                                 "(anonymous namespace)::OtherAddress ) does not exist.";
        ASSERT_GE(what.size(), tail.size());
        EXPECT_EQ(tail, what.substr(what.size() - tail.size())) << what;
    }
    EXPECT_THROW(compare(EndPointIp4(1), ModuleAddress(1)), UnsupportedTypeException)
        << "mixed kinds need the address resolver's comparisons";
}

TEST(AddressComparator, OperatorsAndMapsFollowTheComparator)
{
    EXPECT_TRUE(ModuleAddress(4) == *ModuleAddress::create(4));
    EXPECT_TRUE(ModuleAddress(4) != ModuleAddress(5));
    EXPECT_TRUE(static_cast<const Address&>(ModuleAddress(4)) < static_cast<const Address&>(ModuleAddress(5)));

    std::map<AddressPtr, int, AddressPtrLess> byAddress;
    byAddress[AddressPtr(new EndPointIp4(10, 0, 0, 1, 80))] = 1;
    byAddress[AddressPtr(new EndPointIp4(10, 0, 0, 1, 80))] = 2;
    byAddress[AddressPtr()] = 3;
    byAddress[AddressPtr(new EndPointIp4(9, 0, 0, 1, 80))] = 4;
    ASSERT_EQ(3u, byAddress.size());
    EXPECT_EQ(3, byAddress.begin()->second) << "the empty pointer sorts first";
    EXPECT_EQ(2, byAddress[AddressPtr(new EndPointIp4(10, 0, 0, 1, 80))]);

    std::map<AddressPtr, int, AddressPtrLess> byModule;
    byModule[ModuleAddress::create(1000)] = 1;
    byModule[ModuleAddress::create(1000)] = 2;
    ASSERT_EQ(1u, byModule.size());
    EXPECT_EQ(2, byModule[AddressPtr(new ModuleAddress(1000))]);
}

TEST(AddressSerialization, ModuleAddressBytesAndRoundTrip)
{
    const std::string key = "{6a5a6316-bc73-4eb1-8e72-ee022f24551c}";
    // Class id 0 with its key, tracked, version 0, object id 0; the Address
    // part (untracked, version 0, no data); the module number.
    const std::string expected = bytes({0, 0}) + text(key) + bytes({1}) + word(0) + word(0) + bytes({0}) + word(0) +
                                 word(static_cast<std::uint32_t>(-5));
    EXPECT_EQ(eventtest::hex(expected), eventtest::hex(savedThrough<Address>(ModuleAddress(-5))));

    const AddressPtr address = loadedThrough<AddressPtr>(expected);
    const auto* module = dynamic_cast<const ModuleAddress*>(address.get());
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(-5, module->getModuleNumber());
    EXPECT_EQ("-5", module->toString());
}

TEST(AddressSerialization, LoadingRebuildsTheText)
{
    ModuleAddress target(1);
    EXPECT_EQ("1", target.toString());
    const ModuleAddress written(42);
    read(write([&](IOutputArchive& ar) { ar << written; }), [&](IInputArchive& ar) { ar >> target; });
    EXPECT_EQ("42", target.toString());

    const EndPointIp4 endPoint(127, 0, 0, 1, 19003);
    EXPECT_EQ("127.0.0.1:19003", endPoint.toString());
    const AddressPtr address = loadedThrough<AddressPtr>(savedThrough<Address>(endPoint));
    const auto* copy = dynamic_cast<const EndPointIp4*>(address.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(endPoint.getAddress(), copy->getAddress());
    EXPECT_EQ(19003, copy->getPort());
    EXPECT_EQ("127.0.0.1:19003", copy->toString());
}

TEST(AddressSerialization, EndPointWritesAddressThenPort)
{
    const std::string data = savedThrough<Address>(EndPointIp4(0x04030201u, 0x0605));
    EXPECT_EQ(word(0x04030201u) + bytes({5, 6}), data.substr(data.size() - 6));
    EXPECT_NE(std::string::npos, data.find("{7ab63db0-4981-41a3-9781-e941ed00f938}"));
}

TEST(AddressSerialization, ExportKeysResolve)
{
    using zel::serialization::SerializationUtils;
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{bb1c42c3-0322-4f73-b340-00d611b0c3b7}") == typeid(Address));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{6a5a6316-bc73-4eb1-8e72-ee022f24551c}") == typeid(ModuleAddress));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{7ab63db0-4981-41a3-9781-e941ed00f938}") == typeid(EndPointIp4));
}

TEST(AddressVisitor, EachKindCallsItsOwnOperation)
{
    struct Recorder : zel::quornet::service::ConstAddressVisitorAdapter {
        using ConstAddressVisitorAdapter::visit;
        void visit(const EndPointIp4& address) override { port = address.getPort(); }
        int port = -1;
    };
    Recorder recorder;
    ModuleAddress(3).accept(recorder);
    EXPECT_EQ(-1, recorder.port);
    EndPointIp4(77).accept(recorder);
    EXPECT_EQ(77, recorder.port);
}
