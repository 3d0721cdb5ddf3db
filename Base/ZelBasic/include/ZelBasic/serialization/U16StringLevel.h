// Makes std::u16string (the text of ZelStringUC) a primitive of the
// framework's archives, like std::string and std::wstring: it is written by
// the archive itself as a 4-byte length in 16-bit units and 2 bytes per unit.
#ifndef ZELBASIC_SERIALIZATION_U16STRINGLEVEL_H
#define ZELBASIC_SERIALIZATION_U16STRINGLEVEL_H

#include <string>

#include <boost/serialization/level.hpp>

BOOST_CLASS_IMPLEMENTATION(std::u16string, boost::serialization::primitive_type)

#endif
