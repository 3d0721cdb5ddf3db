// zel::log::detail::DatapointProperties: a visitor of every datapoint kind
// that gives the width of the kind's widest value text (ValueTextVisitor.h),
// the same for a scalar kind and its vector kind:
//
//     long 11   float 14   bool 1   word 5   dword 10   double 24
//     8-bit and 16-bit text 0 (no fixed width)
//
//     DatapointProperties properties;
//     datapoint->acceptConst(properties);
//     std::int32_t width = properties.getValueWidth();
#ifndef ZELGENERAL_LOG_DETAIL_DATAPOINTPROPERTIES_H
#define ZELGENERAL_LOG_DETAIL_DATAPOINTPROPERTIES_H

#include <cstdint>

#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/event/Visitor.h"

namespace zel::log::detail {

// Turns a datapoint's static kind into a column width by double dispatch: acceptConst selects one
// visit overload, which stores that kind's constant in m_valueWidth for getValueWidth to read. The
// datapoint argument itself is ignored, so a vector's width is that of one element, whatever its
// size. Each visit overwrites the last result instead of adding to it or taking the maximum, so a
// reused visitor must be read before the next datapoint is visited. A result of 0 is ambiguous: it
// means either a text kind or no visit yet. Integer widths count the sign: -2147483648 takes 11
// characters, while the unsigned 4294967295 takes 10 and 65535 takes 5.
class DatapointProperties : public virtual zel::behavior::IVisitor,
                            public zel::behavior::Visitor<const zel::datapoint::LongDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::FloatDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::BoolDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::StringDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::StringUCDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::WordDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::DWordDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::DoubleDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::LongVectorDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::FloatVectorDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::BoolVectorDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::WordVectorDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::DWordVectorDatapoint, void>,
                            public zel::behavior::Visitor<const zel::datapoint::DoubleVectorDatapoint, void> {
public:
    static constexpr std::int32_t kLongWidth = 11;
    static constexpr std::int32_t kFloatWidth = 14;
    static constexpr std::int32_t kBoolWidth = 1;
    static constexpr std::int32_t kTextWidth = 0;
    static constexpr std::int32_t kWordWidth = 5;
    static constexpr std::int32_t kDWordWidth = 10;
    static constexpr std::int32_t kDoubleWidth = 24;

    void visit(const zel::datapoint::LongDatapoint&) override { m_valueWidth = kLongWidth; }
    void visit(const zel::datapoint::FloatDatapoint&) override { m_valueWidth = kFloatWidth; }
    void visit(const zel::datapoint::BoolDatapoint&) override { m_valueWidth = kBoolWidth; }
    void visit(const zel::datapoint::StringDatapoint&) override { m_valueWidth = kTextWidth; }
    void visit(const zel::datapoint::StringUCDatapoint&) override { m_valueWidth = kTextWidth; }
    void visit(const zel::datapoint::WordDatapoint&) override { m_valueWidth = kWordWidth; }
    void visit(const zel::datapoint::DWordDatapoint&) override { m_valueWidth = kDWordWidth; }
    void visit(const zel::datapoint::DoubleDatapoint&) override { m_valueWidth = kDoubleWidth; }
    void visit(const zel::datapoint::LongVectorDatapoint&) override { m_valueWidth = kLongWidth; }
    void visit(const zel::datapoint::FloatVectorDatapoint&) override { m_valueWidth = kFloatWidth; }
    void visit(const zel::datapoint::BoolVectorDatapoint&) override { m_valueWidth = kBoolWidth; }
    void visit(const zel::datapoint::WordVectorDatapoint&) override { m_valueWidth = kWordWidth; }
    void visit(const zel::datapoint::DWordVectorDatapoint&) override { m_valueWidth = kDWordWidth; }
    void visit(const zel::datapoint::DoubleVectorDatapoint&) override { m_valueWidth = kDoubleWidth; }

    // The width set by the last visit (0 before any).
    std::int32_t getValueWidth() const { return m_valueWidth; }

private:
    std::int32_t m_valueWidth = 0;
};

} // namespace zel::log::detail

#endif
