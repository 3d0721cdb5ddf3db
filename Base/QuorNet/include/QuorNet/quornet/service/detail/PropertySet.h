// zel::quornet::service::detail::PropertySet: the text-keyed property set of
// the transport's builders. set stores a value with its type under a key,
// replacing what was there; get<T> returns the stored value. A key never
// set throws NoSuchPropertyException ("... Property '<key>' does not
// exist."), a value of another type BadPropertyTypeException ("...
// Requested property type is '<wanted>', but actual type is '<stored>'.").
//
//     builder.set("MaxPeerCount", std::uint32_t{200});
//     std::uint32_t peers = builder.get<std::uint32_t>("MaxPeerCount");
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_PROPERTYSET_H
#define QUORNET_QUORNET_SERVICE_DETAIL_PROPERTYSET_H

#include <map>
#include <string>
#include <typeinfo>

#include <boost/any.hpp>

#include "ZelBasic/BaseException.h"

namespace zel {
namespace quornet {
namespace service {
namespace detail {

class PropertyException : public virtual zel::exception::BaseException {
public:
    PropertyException(const char* file, std::int32_t line, const std::string& key);
    ~PropertyException() override;
    const std::string& getKey() const { return m_key; }

private:
    std::string m_key;
};

class NoSuchPropertyException : public PropertyException {
public:
    NoSuchPropertyException(const char* file, std::int32_t line, const std::string& key);
    ~NoSuchPropertyException() override;
    void describe(std::string& out) const override;
};

class BadPropertyTypeException : public PropertyException {
public:
    BadPropertyTypeException(const char* file, std::int32_t line, const std::string& key, const std::type_info& wanted,
                             const std::type_info& stored);
    ~BadPropertyTypeException() override;
    void describe(std::string& out) const override;

private:
    std::string m_wanted;
    std::string m_stored;
};

class PropertySet {
public:
    virtual ~PropertySet() = default;

    template <class T>
    void set(const std::string& key, const T& value)
    {
        m_values[key] = value;
    }

    template <class T>
    const T& get(const std::string& key) const
    {
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            throw NoSuchPropertyException(__FILE__, __LINE__, key);
        }
        const T* value = boost::any_cast<T>(&found->second);
        if (value == nullptr) {
            throw BadPropertyTypeException(__FILE__, __LINE__, key, typeid(T), found->second.type());
        }
        return *value;
    }

private:
    std::map<std::string, boost::any> m_values;
};

} // namespace detail
} // namespace service
} // namespace quornet
} // namespace zel

#endif
