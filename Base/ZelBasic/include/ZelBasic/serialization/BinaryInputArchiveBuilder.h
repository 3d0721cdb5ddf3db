// BinaryInputArchiveBuilder: creates binary input archives over a stream with
// the builder's flags, handed out through the IInputArchive interface.
#ifndef ZELBASIC_SERIALIZATION_BINARYINPUTARCHIVEBUILDER_H
#define ZELBASIC_SERIALIZATION_BINARYINPUTARCHIVEBUILDER_H

#include <iosfwd>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/AbstractBinaryArchiveBuilder.h"
#include "ZelBasic/serialization/IInputArchive.h"

namespace zel::serialization {

class BinaryInputArchiveBuilder : public AbstractBinaryArchiveBuilder {
public:
    // Reads and checks the header (unless flag bit 0 is set) at once and
    // throws boost::archive::archive_exception when it is bad; the stream
    // must outlive the archive.
    boost::shared_ptr<IInputArchive> build(std::istream& stream) const;
};

} // namespace zel::serialization

#endif
