// The answer of a log's service form to a load/save order: a
// LoadSaveReplyMail with the result, sent in the name of the log's context
// to the sender of the order through the program's mail server.
#ifndef BASE_LOGFILESERVICE_LOADSAVEANSWER_H
#define BASE_LOGFILESERVICE_LOADSAVEANSWER_H

#include <cstdint>

#include "ZelGeneral/process/ProcessIdent.h"

namespace zel {
namespace logfileservice {

void answerLoadSave(const ProcessIdent& from, const ProcessIdent& to, std::int32_t result);

} // namespace logfileservice
} // namespace zel

#endif
