// The developer log front. Entries written before the developer
// log service installs its store are buffered (a ring of 50; a full ring
// drops the new entry) and replayed in arrival order when it is installed.
#ifndef ZELBASIC_DEVELOPERLOG_H
#define ZELBASIC_DEVELOPERLOG_H

#include <cstdint>

class ZelString;

// The developer log's store (implemented by IDeveloperLogStore of the log
// service). Write operations in this order: storeKind2,
// storeKind1, store.
class IDeveloperLogStoreBase {
public:
    virtual void storeKind2(const ZelString& text, std::int32_t value) = 0;
    virtual void storeKind1(const ZelString& text, std::int32_t value) = 0;
    virtual void store(const ZelString& text, std::int32_t value) = 0;
    virtual ~IDeveloperLogStoreBase();
};

// With a store installed: call its store / storeKind1 / storeKind2 with
// (text, value); without one: buffer the entry with kind 0 / 1 / 2.
void writeDeveloperLogKind0(const ZelString& text, std::int32_t value);
void writeDeveloperLogKind1(const ZelString& text, std::int32_t value);
void writeDeveloperLogKind2(const ZelString& text, std::int32_t value);

// Installs the store (not owned), then replays every buffered entry in
// arrival order (kind 0: store, 1: storeKind1, 2: storeKind2) and deletes the
// ring. A null store uninstalls (entries buffer again).
void setDeveloperLogStore(IDeveloperLogStoreBase* store);
IDeveloperLogStoreBase* getDeveloperLogStore();

// Number of buffered entries (0 without ring).
long developerLogBufferedCount();

// For tests only: uninstalls the store and drops the buffered entries.
void resetDeveloperLogForTesting();

#endif
