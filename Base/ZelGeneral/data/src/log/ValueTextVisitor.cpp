/*
 * Turns data values of the supported types into text, leaving the result in m_texts. A scalar or
 * string gives one text and a vector one per element, each visit replacing the texts of the one
 * before. Numbers go through the formattedValue overloads, where the C++ type picks the format,
 * and floating-point values end in formatExponent.
 */
#include "ZelGeneral/log/detail/ValueTextVisitor.h"

#include <cstdio>
#include <string>

namespace zel::log::detail {

namespace {

ZelString formattedValue(std::int32_t value)
{
    ZelString out;
    out.format("%d", static_cast<int>(value));
    return out;
}

ZelString formattedValue(std::uint32_t value)
{
    ZelString out;
    out.format("%u", static_cast<unsigned>(value));
    return out;
}

ZelString formattedValue(std::uint16_t value)
{
    // Widened without loss to share the unsigned format.
    return formattedValue(static_cast<std::uint32_t>(value));
}

ZelString formattedValue(bool value)
{
    return ZelString(value ? "1" : "0");
}

ZelString formattedValue(float value)
{
    // Six decimals give seven significant digits: 1.5f becomes 1.500000e+000.
    return formatExponent(static_cast<double>(value), 6);
}

ZelString formattedValue(double value)
{
    // Sixteen decimals make 17 significant digits, enough to read the same double back.
    return formatExponent(value, 16);
}

} // namespace

ZelString formatExponent(double value, int decimals)
{
    char buffer[64];
    // 64 characters are ample for the callers here: with 16 decimals the longest result, such as a
    // negative number with a three-digit exponent, has 24 characters.
    std::snprintf(buffer, sizeof(buffer), "%.*e", decimals, value);
    std::string result(buffer);
    const std::string::size_type e = result.find('e');
    // Pads the exponent to at least three digits. For 1.500000e+00 the e is at index 8, the digits
    // start at 10 and count is 2, so one zero is inserted there: 1.500000e+000. An exponent such
    // as e+100 stays as it is, and infinity or not-a-number has no e and passes unchanged.
    if (e != std::string::npos && e + 2 < result.size()) {
        const std::string::size_type digits = e + 2;
        const std::string::size_type count = result.size() - digits;
        if (count < 3) {
            result.insert(digits, 3 - count, '0');
        }
    }
    return ZelString(result.c_str());
}

ValueTextVisitor::~ValueTextVisitor() = default;

template <class T>
void ValueTextVisitor::visitVector(const ZelVector<T>& values)
{
    // Cleared first, so an empty vector leaves no texts at all, not those of an earlier visit.
    m_texts.clear();
    for (long i = 0; i < values.getSize(); ++i) {
        m_texts.push_back(formattedValue(values[i]));
    }
}

void ValueTextVisitor::visit(const DataValue<std::int32_t>& value)
{
    // assign drops earlier texts and leaves exactly one, so a visitor can be used for value after
    // value.
    m_texts.assign(1, formattedValue(value.getValue()));
}

void ValueTextVisitor::visit(const DataValue<float>& value)
{
    m_texts.assign(1, formattedValue(value.getValue()));
}

void ValueTextVisitor::visit(const DataValue<bool>& value)
{
    m_texts.assign(1, formattedValue(value.getValue()));
}

void ValueTextVisitor::visit(const DataValue<ZelString>& value)
{
    // Strings are taken over as they are, without quoting or escaping a separator.
    m_texts.assign(1, value.getValue());
}

void ValueTextVisitor::visit(const DataValue<ZelStringUC>& value)
{
    ZelString narrow;
    // The texts are narrow strings, so wide text is converted to Latin-1 first.
    value.getValue().toLatin1(narrow);
    m_texts.assign(1, narrow);
}

void ValueTextVisitor::visit(const DataValue<std::uint16_t>& value)
{
    m_texts.assign(1, formattedValue(value.getValue()));
}

void ValueTextVisitor::visit(const DataValue<std::uint32_t>& value)
{
    m_texts.assign(1, formattedValue(value.getValue()));
}

void ValueTextVisitor::visit(const DataValue<double>& value)
{
    m_texts.assign(1, formattedValue(value.getValue()));
}

void ValueTextVisitor::visit(const DataValue<ZelVector<std::int32_t>>& value)
{
    visitVector(value.getValue());
}

void ValueTextVisitor::visit(const DataValue<ZelVector<float>>& value)
{
    visitVector(value.getValue());
}

void ValueTextVisitor::visit(const DataValue<ZelVector<bool>>& value)
{
    visitVector(value.getValue());
}

void ValueTextVisitor::visit(const DataValue<ZelVector<std::uint16_t>>& value)
{
    visitVector(value.getValue());
}

void ValueTextVisitor::visit(const DataValue<ZelVector<std::uint32_t>>& value)
{
    visitVector(value.getValue());
}

void ValueTextVisitor::visit(const DataValue<ZelVector<double>>& value)
{
    visitVector(value.getValue());
}

} // namespace zel::log::detail
