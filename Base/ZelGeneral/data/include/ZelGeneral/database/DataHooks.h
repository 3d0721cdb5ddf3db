// installDataHooks: what the data library lends the core library, installed
// by the program at start-up, before its first thread: the
// DefaultExceptionHandler as the defaultExceptionHandler of the thread
// bodies. A program that links the CAN functions calls their
// installFrameworkHooks instead, which installs these too; one that links
// the data library without them calls this. Calls after the first change
// nothing.
#ifndef ZELGENERAL_DATABASE_DATAHOOKS_H
#define ZELGENERAL_DATABASE_DATAHOOKS_H

void installDataHooks();

#endif
