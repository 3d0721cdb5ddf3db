// The connector names of the I/O table, generated at build time from
// data/IoConnectorNames.csv: (connector number, name) in ascending number
// order, ended by the number -1.
#ifndef BASE_SRC_IOTABLE_IOCONNECTORNAMES_H
#define BASE_SRC_IOTABLE_IOCONNECTORNAMES_H

#include <cstdint>

namespace zel::io::detail {

struct IoConnectorName {
    std::int32_t number;
    const char* name;
};

const IoConnectorName* getIoConnectorNames();

} // namespace zel::io::detail

#endif
