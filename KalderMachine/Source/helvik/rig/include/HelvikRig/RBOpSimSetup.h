// The operator-panel mode's set-up of the rig: the middle-position inputs
// of the first panel's pipe-loader, drill and jog levers (404, 405, 406,
// 410, 411, 412, 416, 417, 418 of the central net) set to 1, so the levers
// start in their middle. Ids the rig table does not define are skipped.
// Runs on the main thread after the rig table exists.
#ifndef HELVIKRIG_RBOPSIMSETUP_H
#define HELVIKRIG_RBOPSIMSETUP_H

void setLeverMiddlePositions();

#endif
