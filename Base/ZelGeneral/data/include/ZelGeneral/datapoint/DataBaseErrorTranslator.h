// zel::datapoint::DataBaseErrorTranslator: turns the result codes of the
// database variables (TypedDataBaseVariable.h) into the database failures
// of DbExceptions.h, each carrying a copy of the datapoint's configuration:
//
//     code   translate                     translateVector
//     0      returns                       returns
//     4      DbUnexpectedErrorException    DbWrongVectorSizeException (sizes)
//     5      DbNoAccessException           DbNoAccessException
//     6      DbTimeoutException            DbTimeoutException
//     other  DbUnexpectedErrorException with the code
#ifndef ZELGENERAL_DATAPOINT_DATABASEERRORTRANSLATOR_H
#define ZELGENERAL_DATAPOINT_DATABASEERRORTRANSLATOR_H

#include <cstdint>

#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace zel::datapoint {

class DataBaseErrorTranslator {
public:
    static void translate(std::int32_t code, const DbDatapointConfig& config);
    // actual: the element count of the vector read; expected: the
    // datapoint's size.
    static void translateVector(std::int32_t code, const DbDatapointConfig& config, std::int32_t actual,
                                std::int32_t expected);
};

} // namespace zel::datapoint

#endif
