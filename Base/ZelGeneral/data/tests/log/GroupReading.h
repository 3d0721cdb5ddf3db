// Reading a log group in tests: every pair as (ticks, datapoint, value
// text), the value formatted by a visitor of all fourteen value types.
#ifndef ZELGENERAL_TESTS_LOG_GROUPREADING_H
#define ZELGENERAL_TESTS_LOG_GROUPREADING_H

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/event/Visitor.h"
#include "ZelGeneral/log/ITimeValuePairIterator.h"
#include "ZelGeneral/log/detail/DataValue.h"

namespace grouptest {

template <class V>
using ConstValueVisitor = zel::behavior::Visitor<const zel::log::detail::DataValue<V>, void>;

// "type:value" of a data value, vectors as "type:a,b,c".
class ValueText : public ConstValueVisitor<std::int32_t>,
                  public ConstValueVisitor<float>,
                  public ConstValueVisitor<bool>,
                  public ConstValueVisitor<ZelString>,
                  public ConstValueVisitor<ZelStringUC>,
                  public ConstValueVisitor<std::uint16_t>,
                  public ConstValueVisitor<std::uint32_t>,
                  public ConstValueVisitor<double>,
                  public ConstValueVisitor<ZelVector<std::int32_t>>,
                  public ConstValueVisitor<ZelVector<float>>,
                  public ConstValueVisitor<ZelVector<bool>>,
                  public ConstValueVisitor<ZelVector<std::uint16_t>>,
                  public ConstValueVisitor<ZelVector<std::uint32_t>>,
                  public ConstValueVisitor<ZelVector<double>> {
public:
    static std::string of(const zel::log::IDataValue& value)
    {
        ValueText visitor;
        value.acceptConst(visitor);
        return visitor.m_text;
    }

    void visit(const zel::log::detail::DataValue<std::int32_t>& v) override { scalar("long", v.getValue()); }
    void visit(const zel::log::detail::DataValue<float>& v) override { scalar("float", v.getValue()); }
    void visit(const zel::log::detail::DataValue<bool>& v) override { scalar("bool", v.getValue()); }
    void visit(const zel::log::detail::DataValue<ZelString>& v) override
    {
        m_text = std::string("string:") + v.getValue().c_str();
    }
    void visit(const zel::log::detail::DataValue<ZelStringUC>& v) override
    {
        ZelString latin1;
        v.getValue().toLatin1(latin1);
        m_text = std::string("stringUC:") + latin1.c_str();
    }
    void visit(const zel::log::detail::DataValue<std::uint16_t>& v) override { scalar("word", v.getValue()); }
    void visit(const zel::log::detail::DataValue<std::uint32_t>& v) override { scalar("dword", v.getValue()); }
    void visit(const zel::log::detail::DataValue<double>& v) override { scalar("double", v.getValue()); }
    void visit(const zel::log::detail::DataValue<ZelVector<std::int32_t>>& v) override { vector("long[]", v); }
    void visit(const zel::log::detail::DataValue<ZelVector<float>>& v) override { vector("float[]", v); }
    void visit(const zel::log::detail::DataValue<ZelVector<bool>>& v) override { vector("bool[]", v); }
    void visit(const zel::log::detail::DataValue<ZelVector<std::uint16_t>>& v) override { vector("word[]", v); }
    void visit(const zel::log::detail::DataValue<ZelVector<std::uint32_t>>& v) override { vector("dword[]", v); }
    void visit(const zel::log::detail::DataValue<ZelVector<double>>& v) override { vector("double[]", v); }

private:
    template <class T>
    void scalar(const char* type, const T& value)
    {
        std::ostringstream text;
        text << type << ":" << +value;
        m_text = text.str();
    }
    template <class T>
    void vector(const char* type, const zel::log::detail::DataValue<ZelVector<T>>& value)
    {
        std::ostringstream text;
        text << type << ":";
        for (long i = 0; i < value.getValue().getSize(); ++i) {
            text << (i > 0 ? "," : "") << +value.getValue()[i];
        }
        m_text = text.str();
    }

    std::string m_text;
};

struct Entry {
    std::uint64_t ticks;
    std::string datapoint;
    std::string value;
    bool operator==(const Entry& other) const
    {
        return ticks == other.ticks && datapoint == other.datapoint && value == other.value;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    return out << "(" << entry.ticks << " " << entry.datapoint << " " << entry.value << ")";
}

using Entries = std::vector<Entry>;

inline Entries readAll(zel::log::ITimeValuePairIterator& iterator)
{
    Entries entries;
    while (iterator.hasNext()) {
        const auto pair = iterator.next();
        const zel::datapoint::Datapoint* datapoint = pair->getValue().getDatapoint();
        entries.push_back({pair->getTimeStamp().getTicks(),
                           datapoint == nullptr ? "" : datapoint->getConfig().getName().c_str(),
                           ValueText::of(pair->getValue())});
    }
    return entries;
}

} // namespace grouptest

#endif
