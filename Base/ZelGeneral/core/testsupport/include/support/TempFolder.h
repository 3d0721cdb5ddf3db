// Test helper: a fresh temporary folder, removed with its contents at the
// end; the framework's tests take the one of the base utilities' test
// support.
#ifndef ZELGENERAL_TESTS_TEMPFOLDER_H
#define ZELGENERAL_TESTS_TEMPFOLDER_H

#include "ZelBasicTest/TempFolder.h"

#endif
