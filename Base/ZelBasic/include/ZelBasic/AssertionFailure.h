// The zel::assert failure exceptions. Checks that must stop the
// current operation throw one of these (thrown by value, caught by
// reference). They derive virtually from zel::exception::BaseException and
// the standard exception and describe the failed condition in their text,
// e.g.
//     AbstractGuardedTransition.cpp(267): Index 'index' must be in the interval [0, 3): 5.
//     main.cpp(12): 'argc' must be greater or equal than 0: -1.
//     Foo.cpp(3): 'p' must be true.
#ifndef ZELBASIC_ASSERTIONFAILURE_H
#define ZELBASIC_ASSERTIONFAILURE_H

#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <type_traits>

#include "ZelBasic/BaseException.h"

namespace zel::assert {

namespace detail {

// Standard stream formatting of a value (enumerations as their underlying
// integer, character types as numbers).
template <class T>
void appendValue(std::string& out, const T& value)
{
    // A new stream for each value keeps format flags from carrying over. Floating-point values get
    // the default six significant digits, so 0.1234567 reads 0.123457.
    std::ostringstream stream;
    // A scoped enumeration has no stream output of its own, hence the cast. The second cast, to
    // long long, makes an enumeration based on a character type print as a number as well.
    if constexpr (std::is_enum<T>::value) {
        stream << static_cast<long long>(static_cast<typename std::underlying_type<T>::type>(value));
    } else if constexpr (std::is_same<T, char>::value || std::is_same<T, signed char>::value ||
                         std::is_same<T, unsigned char>::value) {
        // Without the cast the stream would write the character itself: 'A' is reported as 65, and
        // a zero byte as 0 instead of an invisible character in the text.
        stream << static_cast<int>(value);
    } else {
        // Other types need an operator<< of their own, or the failure class using them does not
        // compile. A bool prints as 1 or 0, a void* as an address.
        stream << value;
    }
    // Appends, so that the text the caller has already built stays in front.
    out.append(stream.str());
}

} // namespace detail

// Because the bases are virtual, the class of the object actually thrown constructs BaseException.
// Each leaf therefore passes its own message to it, and the "Assertion failure." initializers of
// the classes between are skipped for a leaf. A new leaf must name BaseException in its
// initializer list in the same way.
class AssertionFailure : public virtual zel::exception::BaseException, public virtual std::exception {
public:
    // BaseException message "Assertion failure"; the message member keeps the
    // given text (empty for null).
    AssertionFailure(const char* file, std::int32_t line, const char* message);
    // Throwing by value needs an accessible copy constructor. Declaring it also suppresses the
    // implicit move constructor, so a move of the exception copies its strings.
    AssertionFailure(const AssertionFailure& other) = default;
    ~AssertionFailure() override;

    // BaseException::describe, then the message member.
    void describe(std::string& out) const override;

    // Empty for the variable-based failures below, which pass null as message and build their text
    // in describe. The reference is valid only as long as the exception object.
    const std::string& getAssertMessage() const { return m_assertMessage; }

private:
    // Kept apart from the message of BaseException, so a leaf can set that one while this stays
    // empty.
    std::string m_assertMessage;
};

// Common base of the checks on one named value. It holds what was checked and leaves the wording
// to the leaf's describe, which calls describeVariable.
template <class T>
class SingleVariableAssertionFailure : public AssertionFailure {
public:
    // Name and value are copied, because unwinding may destroy the checked variable before a
    // handler reads them. For a pointer type only the pointer is copied, not what it points to. A
    // null name becomes an empty string, as constructing a std::string from null is undefined.
    SingleVariableAssertionFailure(const char* file, std::int32_t line, const char* variableName, const T& value)
        : zel::exception::BaseException(file, line, "Assertion failure."),
          AssertionFailure(file, line, nullptr),
          m_variableName(variableName != nullptr ? variableName : ""),
          m_value(value)
    {
    }
    SingleVariableAssertionFailure(const SingleVariableAssertionFailure& other) = default;
    ~SingleVariableAssertionFailure() override {}

    const std::string& getVariableName() const { return m_variableName; }
    const T& getValue() const { return m_value; }

protected:
    // " '" (or prefix) + name + condition text.
    void describeVariable(std::string& out, const char* prefix, const char* condition) const
    {
        // The qualified call is essential: a plain describe(out) would be dispatched to the leaf's
        // override, which calls back into this method without end.
        AssertionFailure::describe(out);
        // The quotes round the name are split over two arguments: the prefix ends with the opening
        // one and the condition starts with the closing one. " '" + "argc" + "' must be ..." gives
        // " 'argc' must be ...".
        out.append(prefix);
        out.append(m_variableName);
        out.append(condition);
    }

    std::string m_variableName;
    T m_value;
};

// Adds the limit that the value was compared with. The class only reports; the comparison has been
// made, and has failed, before it is constructed.
template <class T>
class ThresholdAssertionFailure : public SingleVariableAssertionFailure<T> {
public:
    // Value and threshold share the type T, so both are printed by the same rules. The order is
    // value first, then threshold; swapped arguments would still compile and give a reversed
    // report.
    ThresholdAssertionFailure(const char* file, std::int32_t line, const char* variableName, const T& value,
                              const T& threshold)
        : zel::exception::BaseException(file, line, "Assertion failure."),
          SingleVariableAssertionFailure<T>(file, line, variableName, value),
          m_threshold(threshold)
    {
    }
    ThresholdAssertionFailure(const ThresholdAssertionFailure& other) = default;
    ~ThresholdAssertionFailure() override {}

    const T& getThreshold() const { return m_threshold; }

protected:
    // The leaf text: name, condition, threshold, ": ", value, ".".
    void describeThreshold(std::string& out, const char* condition, bool withValue) const
    {
        // this-> is required here: the base class depends on T, so an unqualified name would not
        // be looked up in it.
        this->describeVariable(out, " '", condition);
        detail::appendValue(out, m_threshold);
        // Left out where the value adds nothing: a failed "must not be equal to 3" already says
        // that the value is 3, whereas "must be equal to 3" needs the ": 5" after it.
        if (withValue) {
            out.append(": ");
            detail::appendValue(out, this->m_value);
        }
        out.push_back('.');
    }

    T m_threshold;
};

// Adds both ends of the permitted range and whether each is excluded. An open end excludes the
// limit itself, a closed one includes it.
template <class T>
class IntervalAssertionFailure : public SingleVariableAssertionFailure<T> {
public:
    // The flags follow the order of the limits, lower before upper. They affect only the brackets
    // in the text, so they must match the comparison the caller made.
    IntervalAssertionFailure(const char* file, std::int32_t line, const char* variableName, const T& value,
                             const T& lower, const T& upper, bool lowerOpen, bool upperOpen)
        : zel::exception::BaseException(file, line, "Assertion failure."),
          SingleVariableAssertionFailure<T>(file, line, variableName, value),
          m_lower(lower),
          m_upper(upper),
          m_lowerOpen(lowerOpen),
          m_upperOpen(upperOpen)
    {
    }
    IntervalAssertionFailure(const IntervalAssertionFailure& other) = default;
    ~IntervalAssertionFailure() override {}

    const T& getLower() const { return m_lower; }
    const T& getUpper() const { return m_upper; }
    bool isLowerOpen() const { return m_lowerOpen; }
    bool isUpperOpen() const { return m_upperOpen; }

protected:
    // With the name index, value 5, limits 0 and 3, a closed lower and an open upper end, this
    // appends " Index 'index' must be in the interval [0, 3): 5." when the prefix is " Index '".
    void describeInterval(std::string& out, const char* prefix) const
    {
        this->describeVariable(out, prefix, "' must be in the interval ");
        // A round bracket marks an excluded limit, a square one an included limit; the same holds
        // for the closing bracket below.
        out.push_back(m_lowerOpen ? '(' : '[');
        detail::appendValue(out, m_lower);
        out.append(", ");
        detail::appendValue(out, m_upper);
        out.push_back(m_upperOpen ? ')' : ']');
        out.append(": ");
        detail::appendValue(out, this->m_value);
        out.push_back('.');
    }

    T m_lower;
    T m_upper;
    bool m_lowerOpen;
    bool m_upperOpen;
};

// Threshold leaves.
#define ZEL_THRESHOLD_FAILURE(Name, Message, Condition, WithValue)                                      \
    template <class T>                                                                                  \
    class Name : public ThresholdAssertionFailure<T> {                                                  \
    public:                                                                                             \
        Name(const char* file, std::int32_t line, const char* variableName, const T& value,             \
             const T& threshold)                                                                        \
            : zel::exception::BaseException(file, line, Message),                                       \
              ThresholdAssertionFailure<T>(file, line, variableName, value, threshold)                  \
        {                                                                                               \
        }                                                                                               \
        Name(const Name& other) = default;                                                              \
        ~Name() override {}                                                                             \
        void describe(std::string& out) const override                                                  \
        {                                                                                               \
            this->describeThreshold(out, Condition, WithValue);                                         \
        }                                                                                               \
    }

// Each use defines one complete leaf template with its own BaseException message and condition
// text. The condition must begin with the closing quote of the name and end with a space, since
// the threshold follows directly.
ZEL_THRESHOLD_FAILURE(AssertEqualFailure, "Assert equal failure.", "' must be equal to ", true);
// The only threshold leaf without the value, which on failure equals the threshold: n = 3 gives "
// 'n' must not be equal to 3."
ZEL_THRESHOLD_FAILURE(AssertNotEqualFailure, "Assert not equal failure.", "' must not be equal to ", false);
ZEL_THRESHOLD_FAILURE(AssertGreaterFailure, "Assert greater failure.", "' must be strictly greater than ", true);
// For argc = -1 and threshold 0 the parts join to " 'argc' must be greater or equal than 0: -1."
ZEL_THRESHOLD_FAILURE(AssertGreaterEqualFailure, "Assert greater equal failure.", "' must be greater or equal than ",
                      true);
// Strict, so a value equal to the threshold is a failure here, while the less-or-equal leaf below
// is meant for values above it.
ZEL_THRESHOLD_FAILURE(AssertLessFailure, "Assert less failure.", "' must be strictly less than ", true);
ZEL_THRESHOLD_FAILURE(AssertLessEqualFailure, "Assert Less Equal Failure", "' must be less or equal than ", true);

#undef ZEL_THRESHOLD_FAILURE

// Interval leaves.
template <class T>
class AssertIndexWithinBoundsFailure : public IntervalAssertionFailure<T> {
public:
    // The default flags give the half-open range of a container index: with lower 0 and upper 3
    // (the size), 0 to 2 are valid and 3 is not. An empty container yields [0, 0), which no index
    // satisfies.
    AssertIndexWithinBoundsFailure(const char* file, std::int32_t line, const char* variableName, const T& value,
                                   const T& lower, const T& upper, bool lowerOpen = false, bool upperOpen = true)
        : zel::exception::BaseException(file, line, "Assert index within bounds failure."),
          IntervalAssertionFailure<T>(file, line, variableName, value, lower, upper, lowerOpen, upperOpen)
    {
    }
    AssertIndexWithinBoundsFailure(const AssertIndexWithinBoundsFailure& other) = default;
    ~AssertIndexWithinBoundsFailure() override {}
    // The prefix is the only difference in wording from AssertWithinIntervalFailure.
    void describe(std::string& out) const override { this->describeInterval(out, " Index '"); }
};

// For values that are not indexes. It has no default flags, so the thrower must state for both
// ends whether the limit itself is permitted.
template <class T>
class AssertWithinIntervalFailure : public IntervalAssertionFailure<T> {
public:
    AssertWithinIntervalFailure(const char* file, std::int32_t line, const char* variableName, const T& value,
                                const T& lower, const T& upper, bool lowerOpen, bool upperOpen)
        : zel::exception::BaseException(file, line, "Assert within interval failure"),
          IntervalAssertionFailure<T>(file, line, variableName, value, lower, upper, lowerOpen, upperOpen)
    {
    }
    AssertWithinIntervalFailure(const AssertWithinIntervalFailure& other) = default;
    ~AssertWithinIntervalFailure() override {}
    void describe(std::string& out) const override { this->describeInterval(out, " '"); }
};

// Pointer leaves, over void*.
#define ZEL_POINTER_FAILURE(Name, Message, Condition)                                                   \
    class Name : public SingleVariableAssertionFailure<void*> {                                         \
    public:                                                                                             \
        Name(const char* file, std::int32_t line, const char* variableName,                             \
             const void* value = nullptr);                                                              \
        Name(const Name& other) = default;                                                              \
        ~Name() override;                                                                               \
        void describe(std::string& out) const override;                                                 \
    }

// The pointer leaves are ordinary classes, so their members can be defined once in a source file.
// ZEL_ASSERT_TRUE passes no value, which leaves the default null; the expression text serves as
// the name, and a failed check of p reads "'p' must be true."
ZEL_POINTER_FAILURE(AssertTrueFailure, "Assert true failure.", "' must be true.");
// Needs no value from the thrower, since the default null is the very value that failed the check.
ZEL_POINTER_FAILURE(AssertNotNullFailure, "Assert not null failure.", "' must not be null.");
// Here the offending pointer is not null, so a thrower has to pass it for getValue to return it.
ZEL_POINTER_FAILURE(AssertNullFailure, "Assert null failure.", "' must be null.");

#undef ZEL_POINTER_FAILURE

// True for a non-null pointer, else throws AssertNotNullFailure (file, line,
// name).
bool assertNotNull(const void* pointer, const char* name, const char* file, std::int32_t line);

} // namespace zel::assert

// Throwing checks with the expression text as the variable name.
#define ZEL_ASSERT_TRUE(cond)                                                                            \
    do {                                                                                                \
        if (!(cond)) {                                                                                  \
            throw ::zel::assert::AssertTrueFailure(__FILE__, __LINE__, #cond);                          \
        }                                                                                               \
    } while (0)
// A macro, so that __FILE__ and __LINE__ name the place of the check and #p gives its text. The
// pointer is evaluated once, and the result is a bool expression, unlike ZEL_ASSERT_TRUE, which is
// a statement. The argument must convert to const void*, so a smart pointer has to be passed as
// its get().
#define ZEL_ASSERT_NOT_NULL(p) ::zel::assert::assertNotNull((p), #p, __FILE__, __LINE__)

#endif
