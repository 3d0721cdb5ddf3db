// Readers of the two records a command carries (layouts in FbdFormats.h).
//
// readFbdProgram reads a program record depth first and answers the whole
// program, or none when anything in it is malformed: a missing byte, a
// block type code outside 2..13, a connection naming a block id its network
// lacks, a port index beyond its block's ports, a scalar port joined with an
// array port, or memory running out. Whatever was built is released then.
//
// applyFbdParameters reads a parameter record and applies each entry before
// reading the next; it stops with kFbdFailed at the first entry it cannot
// apply (an unknown network id, kind or block id, a block of another type
// than the kind, a missing byte, memory running out), keeping the entries
// applied before.
#ifndef HELVIKFBD_FBDRECORDS_H
#define HELVIKFBD_FBDRECORDS_H

#include <memory>

#include "HelvikFbd/FbdBlockFactory.h"
#include "HelvikFbd/FbdByteReader.h"
#include "HelvikFbd/FbdFormats.h"
#include "HelvikFbd/FbdProgram.h"

namespace helvikfbd {

std::unique_ptr<FbdProgram> readFbdProgram(FbdByteReader& reader, const FbdBlockFactory& factory);

FbdResult applyFbdParameters(FbdByteReader& reader, FbdProgram& program);

} // namespace helvikfbd

#endif
