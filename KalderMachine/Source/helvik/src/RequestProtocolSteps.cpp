#include "helvik/RequestProtocolSteps.h"

void startHvkStatusServer(const HelvikSettings&) {}

void startHvkRequestServer(const HelvikSettings&) {}
