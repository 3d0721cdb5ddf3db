#include "Hw/IZelStopWatch.h"

IZelStopWatch::~IZelStopWatch() {}
