// The request protocol's steps of Helvik's start-up (full mode only): the
// status server on the status and update ports, and the request process
// with its TCP server on the request port, each on the settings' address
// (HvkServices). The status server's step comes first.
#ifndef HELVIK_REQUESTPROTOCOLSTEPS_H
#define HELVIK_REQUESTPROTOCOLSTEPS_H

#include "helvik/HelvikSettings.h"

void startHvkStatusServer(const HelvikSettings& settings);
void startHvkRequestServer(const HelvikSettings& settings);

#endif
