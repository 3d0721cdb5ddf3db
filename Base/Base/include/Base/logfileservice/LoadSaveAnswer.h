// The answer to a load/save order: a LoadSaveReplyMail with the result, sent
// to the sender of the order. A log's service form sends it in the name of
// the log's context through the program's mail server; a log process sends
// it itself.
#ifndef BASE_LOGFILESERVICE_LOADSAVEANSWER_H
#define BASE_LOGFILESERVICE_LOADSAVEANSWER_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"

class ZelProcessBase;

namespace zel::logfileservice {

void answerLoadSave(const ProcessIdent& from, const ProcessIdent& to, std::int32_t result);
void answerLoadSave(ZelProcessBase& from, const ProcessIdent& to, std::int32_t result);

} // namespace zel::logfileservice

#endif
