// MailFieldWriter and MailFieldReader: a mail class lists its fields once, in
// their payload order, and the one list serves both directions:
//
//     template <class Self, class Fields>
//     void KeyMail::mailFields(Self& self, Fields&& fields) { fields(self.m_key, self.m_name); }
//     void KeyMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }
//     void KeyMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
//
// A field goes by its type: a class with writeToMail and readFromMail
// through those; any other ZelObject as an object; bool, std::uint8_t,
// std::int16_t, std::uint16_t and std::int32_t, exactly these, as the mail's
// typed put and get of that width. A field of another type does not compile.
//
// A field that travels as another number type is listed as
// mailAs<Wire>(field): it is converted to Wire on the way out and back to its
// own type on the way in, as a std::uint16_t net number in one byte
// (mailAs<std::uint8_t>(net)) or a flag byte kept as 0 or 1 (mailAs<bool>).
#ifndef ZELGENERAL_MAIL_MAILFIELDS_H
#define ZELGENERAL_MAIL_MAILFIELDS_H

#include <cstdint>
#include <type_traits>
#include <utility>

#include "ZelBasic/ZelObject.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::mail {
namespace detail {

template <class T, class = void>
struct IsMailRecord : std::false_type {
};

template <class T>
struct IsMailRecord<T, std::void_t<decltype(std::declval<const T&>().writeToMail(std::declval<ZelMail&>())),
                                   decltype(std::declval<T&>().readFromMail(std::declval<ZelMail&>()))>>
    : std::true_type {
};

// The typed put and get of each number type a mail carries; no others.
template <class T, void (ZelMail::*Put)(T), T (ZelMail::*Get)()>
struct MailNumberOps {
    static constexpr auto put = Put;
    static constexpr auto get = Get;
};
template <class T>
struct MailNumber;
template <>
struct MailNumber<bool> : MailNumberOps<bool, &ZelMail::putBool, &ZelMail::getBool> {};
template <>
struct MailNumber<std::uint8_t> : MailNumberOps<std::uint8_t, &ZelMail::putByte, &ZelMail::getByte> {};
template <>
struct MailNumber<std::int16_t> : MailNumberOps<std::int16_t, &ZelMail::putShort, &ZelMail::getShort> {};
template <>
struct MailNumber<std::uint16_t> : MailNumberOps<std::uint16_t, &ZelMail::putWord, &ZelMail::getWord> {};
template <>
struct MailNumber<std::int32_t> : MailNumberOps<std::int32_t, &ZelMail::putLong, &ZelMail::getLong> {};

} // namespace detail

// A field listed with the number type it travels as; made by mailAs.
template <class Wire, class T>
struct MailFieldAs {
    T& field;
};

template <class Wire, class T>
MailFieldAs<Wire, T> mailAs(T& field)
{
    return MailFieldAs<Wire, T>{field};
}

class MailFieldWriter {
public:
    explicit MailFieldWriter(ZelMail& mail) : m_mail(mail) {}

    template <class... T>
    void operator()(const T&... fields)
    {
        (put(fields), ...);
    }

private:
    template <class Wire, class T>
    void put(MailFieldAs<Wire, T> as)
    {
        (m_mail.*detail::MailNumber<Wire>::put)(static_cast<Wire>(as.field));
    }

    template <class T>
    void put(const T& field)
    {
        if constexpr (detail::IsMailRecord<T>::value) {
            field.writeToMail(m_mail);
        } else if constexpr (std::is_base_of<ZelObject, T>::value) {
            m_mail.putObject(field);
        } else {
            (m_mail.*detail::MailNumber<T>::put)(field);
        }
    }

    ZelMail& m_mail;
};

class MailFieldReader {
public:
    explicit MailFieldReader(ZelMail& mail) : m_mail(mail) {}

    template <class... T>
    void operator()(T&&... fields)
    {
        (get(std::forward<T>(fields)), ...);
    }

private:
    template <class Wire, class T>
    void get(MailFieldAs<Wire, T> as)
    {
        as.field = static_cast<T>((m_mail.*detail::MailNumber<Wire>::get)());
    }

    template <class T>
    void get(T& field)
    {
        if constexpr (detail::IsMailRecord<T>::value) {
            field.readFromMail(m_mail);
        } else if constexpr (std::is_base_of<ZelObject, T>::value) {
            m_mail.getObject(field);
        } else {
            field = (m_mail.*detail::MailNumber<T>::get)();
        }
    }

    ZelMail& m_mail;
};

} // namespace zel::mail

#endif
