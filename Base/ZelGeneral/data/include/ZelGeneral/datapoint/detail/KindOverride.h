// ZEL_KIND_OVERRIDE_BEGIN / ZEL_KIND_OVERRIDE_END: around a member of a
// datapoint implementation template that overrides for some kinds only and
// is the implementation's own for the others (the by-value get of the
// numeric kinds, the three-argument set of the numeric vector kinds). Such
// a member cannot be marked override; between the two, clang's check that
// a class marks all its overrides or none is off.
//
//     ZEL_KIND_OVERRIDE_BEGIN
//     ValueType get() const { ... }
//     ZEL_KIND_OVERRIDE_END
#ifndef ZELGENERAL_DATAPOINT_DETAIL_KINDOVERRIDE_H
#define ZELGENERAL_DATAPOINT_DETAIL_KINDOVERRIDE_H

#ifdef __clang__
#define ZEL_KIND_OVERRIDE_BEGIN                                                                                        \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")
#define ZEL_KIND_OVERRIDE_END _Pragma("clang diagnostic pop")
#else
#define ZEL_KIND_OVERRIDE_BEGIN
#define ZEL_KIND_OVERRIDE_END
#endif

#endif
