// The factor of one operator speed step at the speed rpm: pMin percent at
// the start speed, pMid percent half way to the maximum speed and pMax
// percent at the maximum, linear in between; the middle belongs to the
// upper segment. A segment without width steps by its lower percentage.
#ifndef ROTATIONMOTORFSM_RPMSTEP_H
#define ROTATIONMOTORFSM_RPMSTEP_H

namespace rb::application::rotmotor {

double rpmStepFactor(double rpm, double startRpm, double maxRpm, double pMin, double pMid, double pMax);

} // namespace rb::application::rotmotor

#endif
