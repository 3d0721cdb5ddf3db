// Serialization of the framework strings through the archives: a ZelString
// travels exactly as a std::string (4-byte length, then the bytes), a
// ZelStringUC exactly as a std::u16string (4-byte length in units, then 2
// bytes per unit); neither carries class information or tracking. The text
// ends at its first NUL unit, as the strings themselves do.
//
//     #include "ZelBasic/serialization/ZelStringSerialization.h"
//     ar & m_name;   // a ZelString member
#ifndef ZELBASIC_SERIALIZATION_ZELSTRINGSERIALIZATION_H
#define ZELBASIC_SERIALIZATION_ZELSTRINGSERIALIZATION_H

#include <string>

#include <boost/serialization/level.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/tracking.hpp>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/serialization/U16StringLevel.h"

template <class Archive>
void save(Archive& ar, const ZelString& text, const unsigned int /*version*/)
{
    const std::string value(text.c_str(), static_cast<std::size_t>(text.getLength()));
    ar << value;
}

template <class Archive>
void load(Archive& ar, ZelString& text, const unsigned int /*version*/)
{
    std::string value;
    ar >> value;
    text = value.c_str();
}

template <class Archive>
void serialize(Archive& ar, ZelString& text, const unsigned int version)
{
    boost::serialization::split_free(ar, text, version);
}

template <class Archive>
void save(Archive& ar, const ZelStringUC& text, const unsigned int /*version*/)
{
    const std::u16string value(text.c_str(), static_cast<std::size_t>(text.getLength()));
    ar << value;
}

template <class Archive>
void load(Archive& ar, ZelStringUC& text, const unsigned int /*version*/)
{
    std::u16string value;
    ar >> value;
    text = value.c_str();
}

template <class Archive>
void serialize(Archive& ar, ZelStringUC& text, const unsigned int version)
{
    boost::serialization::split_free(ar, text, version);
}

BOOST_CLASS_IMPLEMENTATION(ZelString, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(ZelString, boost::serialization::track_never)
BOOST_CLASS_IMPLEMENTATION(ZelStringUC, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(ZelStringUC, boost::serialization::track_never)

#endif
