// The program's log services as the base start-up sets them up before the
// drill context is built: the log datapoint server's two processes and the
// log service's process, each with a fresh process id.
#ifndef QUORSYSTEM_TESTS_PROGRAMLOGSERVICES_H
#define QUORSYSTEM_TESTS_PROGRAMLOGSERVICES_H

#include "DrillTest/TestContexts.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace quortest {

inline void setUpProgramLogServices()
{
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(rb::test::TestContexts::freshProcessId()),
                                                            ProcessIdent(rb::test::TestContexts::freshProcessId()));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(rb::test::TestContexts::freshProcessId()));
}

} // namespace quortest

#endif
