// zel::util::Properties: named settings of any type, a sorted map from key
// text (compared as bytes) to a value that knows its type. Typed reads fail
// loudly (PropertyExceptions.h):
//
//     Properties p;
//     p.set("Port", 5289L);
//     long port = p.get<long>("Port");     // 5289
//     p.get<bool>("Port");                 // BadPropertyTypeException
//     p.get<long>("Host");                 // NoSuchPropertyException
//
// BaseProperties is a settings pair: the values and the defaults; a value
// present among the values wins, otherwise the default is used, and a
// default read for the first time is recorded. No lock: the bags are filled
// and read by the start-up.
#ifndef ZELGENERAL_UTIL_PROPERTIES_H
#define ZELGENERAL_UTIL_PROPERTIES_H

#include <map>
#include <string>

#include <boost/any.hpp>

#include "ZelGeneral/util/PropertyExceptions.h"

namespace zel::util {

class Properties {
public:
    template <class T>
    T get(const std::string& key) const
    {
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            throw NoSuchPropertyException("ZelGeneral\\Include\\util/detail/Properties", 69, key);
        }
        const T* value = boost::any_cast<T>(&found->second);
        if (value == nullptr) {
            throw BadPropertyTypeException("ZelGeneral\\Include\\util/detail/Properties", 80, key, typeid(T),
                                           found->second.type());
        }
        return *value;
    }

    // Inserts or replaces.
    template <class T>
    void set(const std::string& key, const T& value)
    {
        m_values[key] = boost::any(value);
    }

    bool contains(const std::string& key) const { return m_values.count(key) != 0; }
    std::size_t size() const { return m_values.size(); }

private:
    std::map<std::string, boost::any> m_values;
};

class BaseProperties {
public:
    virtual ~BaseProperties() = default;

    // The value when one is set; otherwise the default, after recording
    // defaultValue as the default when none was recorded. A value or
    // default of another type throws BadPropertyTypeException.
    template <class T>
    T getProperty(const std::string& key, const T& defaultValue)
    {
        if (m_values.contains(key)) {
            return m_values.get<T>(key);
        }
        if (!m_defaults.contains(key)) {
            m_defaults.set(key, defaultValue);
        }
        return m_defaults.get<T>(key);
    }

    template <class T>
    void setProperty(const std::string& key, const T& value)
    {
        m_values.set(key, value);
    }

    // The boolean "Enabled", false by default.
    bool isEnabled() { return getProperty<bool>("Enabled", false); }

    const Properties& getValues() const { return m_values; }
    const Properties& getDefaults() const { return m_defaults; }

private:
    Properties m_values;
    Properties m_defaults;
};

} // namespace zel::util

#endif
