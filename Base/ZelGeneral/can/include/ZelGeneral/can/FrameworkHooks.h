// installFrameworkHooks: the work that the framework's higher libraries lend
// the lower ones, installed by every program that links the CAN functions
// as the first thing its main does, before its first thread, process or
// database:
//   - the data library's hooks (installDataHooks): the DefaultExceptionHandler
//     of the thread bodies made without a handler,
//   - the database's link to the bus (installDbCanLink): the configurations'
//     default bus access, a CanAccess, and the maker of a stand-alone
//     database's CAN service, the GlobalCanServiceFactory,
//   - ZelProcess's CAN conveniences (ZelProcess::installCanFunctions):
//     subscribing through the CanToProcessMapper, sending with canSend.
// The generated main of the test programs calls it when the program links
// the CAN functions. The first call installs them (calls side by side wait
// for it); later calls change nothing.
#ifndef ZELGENERAL_CAN_FRAMEWORKHOOKS_H
#define ZELGENERAL_CAN_FRAMEWORKHOOKS_H

void installFrameworkHooks();

#endif
