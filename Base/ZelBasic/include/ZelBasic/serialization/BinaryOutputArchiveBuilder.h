// BinaryOutputArchiveBuilder: creates binary output archives over a stream
// with the builder's flags, handed out through the IOutputArchive interface.
//
//     zel::serialization::BinaryOutputArchiveBuilder builder;
//     builder.setFlags(3);
//     boost::shared_ptr<IOutputArchive> ar = builder.build(stream);
//     *ar << value;
#ifndef ZELBASIC_SERIALIZATION_BINARYOUTPUTARCHIVEBUILDER_H
#define ZELBASIC_SERIALIZATION_BINARYOUTPUTARCHIVEBUILDER_H

#include <iosfwd>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/AbstractBinaryArchiveBuilder.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace zel::serialization {

class BinaryOutputArchiveBuilder : public AbstractBinaryArchiveBuilder {
public:
    // The archive writes its header (unless flag bit 0 is set) at once; the
    // stream must outlive it.
    boost::shared_ptr<IOutputArchive> build(std::ostream& stream) const;
};

} // namespace zel::serialization

#endif
