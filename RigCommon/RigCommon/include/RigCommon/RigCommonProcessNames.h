// RigCommonProcessNames: registers the rig-common processes (ids -128 to
// -139, -136 left to the application) with their module types and names in
// the process map, generated at build time from
// data/RigCommonProcessNames.csv. The map refuses an id it knows already,
// so a second run adds nothing and reports each entry once.
#ifndef RIGCOMMON_RIGCOMMONPROCESSNAMES_H
#define RIGCOMMON_RIGCOMMONPROCESSNAMES_H

class IfaceProcessMap;

class RigCommonProcessNames {
public:
    // Into the program's process map.
    RigCommonProcessNames();
    explicit RigCommonProcessNames(IfaceProcessMap& map);
};

#endif
