#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/log/detail/DataValue.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/UnknownVisitorException.h"
#include "log/TestDatapoints.h"

namespace {

using zel::log::detail::DataValue;

class LongPrinter : public zel::behavior::Visitor<const DataValue<std::int32_t>, void>,
                    public zel::behavior::Visitor<DataValue<std::int32_t>, void> {
public:
    void visit(const DataValue<std::int32_t>& value) override { text = "const " + std::to_string(value.getValue()); }
    void visit(DataValue<std::int32_t>& value) override { text = "mutable " + std::to_string(value.getValue()); }
    std::string text;
};

TEST(DataValueTest, VisitorsOfItsValueTypeGetTheValue)
{
    grouptest::TestLong datapoint("A");
    DataValue<std::int32_t> value(42, &datapoint);
    LongPrinter printer;
    const zel::log::IDataValue& asConst = value;
    asConst.acceptConst(printer);
    EXPECT_EQ("const 42", printer.text);
    value.accept(printer);
    EXPECT_EQ("mutable 42", printer.text);
    EXPECT_EQ(&datapoint, value.getDatapoint());
}

TEST(DataValueTest, AVisitorOfAnotherValueTypeIsRefused)
{
    DataValue<double> value(1.5, nullptr);
    LongPrinter printer;
    const std::string text =
        failuretest::thrownText<zel::behavior::UnknownVisitorException>([&] { value.acceptConst(printer); });
    EXPECT_NE(std::string::npos, text.find("Visitable 'zel::log::detail::DataValue<double>'")) << text;
    EXPECT_NE(std::string::npos, text.find("LongPrinter")) << text;
    EXPECT_THROW(value.accept(printer), zel::behavior::UnknownVisitorException);
}

} // namespace
