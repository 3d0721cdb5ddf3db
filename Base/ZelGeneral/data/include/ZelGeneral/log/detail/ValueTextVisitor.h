// zel::log::detail::ValueTextVisitor: the DataValueVisitor of the text log
// files. Visiting a value leaves its texts in getTexts, one per element (one
// for a scalar):
//
//     long, word, dword   decimal ("%d", "%u")
//     float               "%e" of the value as double, e.g. 1.000000e+000
//     double              "%.16e"
//     bool                "0" or "1" (also every element of a bool vector)
//     8-bit text          the text itself
//     16-bit text         the low byte of every character
//
// The exponent forms always have a sign and three exponent digits, which
// the column widths of DatapointProperties assume.
#ifndef ZELGENERAL_LOG_DETAIL_VALUETEXTVISITOR_H
#define ZELGENERAL_LOG_DETAIL_VALUETEXTVISITOR_H

#include <cstdint>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/log/detail/DataValueVisitor.h"

namespace zel::log::detail {

// printf's "%.<decimals>e" of the value with the exponent widened to three
// digits ("1.5e+01" becomes "1.5e+001"); infinities and NaN as printf
// writes them.
ZelString formatExponent(double value, int decimals);

class ValueTextVisitor : public DataValueVisitor {
public:
    ~ValueTextVisitor() override;

    void visit(const DataValue<std::int32_t>& value) override;
    void visit(const DataValue<float>& value) override;
    void visit(const DataValue<bool>& value) override;
    void visit(const DataValue<ZelString>& value) override;
    void visit(const DataValue<ZelStringUC>& value) override;
    void visit(const DataValue<std::uint16_t>& value) override;
    void visit(const DataValue<std::uint32_t>& value) override;
    void visit(const DataValue<double>& value) override;
    void visit(const DataValue<ZelVector<std::int32_t>>& value) override;
    void visit(const DataValue<ZelVector<float>>& value) override;
    void visit(const DataValue<ZelVector<bool>>& value) override;
    void visit(const DataValue<ZelVector<std::uint16_t>>& value) override;
    void visit(const DataValue<ZelVector<std::uint32_t>>& value) override;
    void visit(const DataValue<ZelVector<double>>& value) override;

    // The texts of the value visited last.
    const std::vector<ZelString>& getTexts() const { return m_texts; }

private:
    template <class T>
    void visitVector(const ZelVector<T>& values);

    std::vector<ZelString> m_texts;
};

} // namespace zel::log::detail

#endif
