// One game operation's writes as one store transaction, for the scope of a local:
//
//     rt::StoreBatch batch;   // every set and delete until the scope ends lands together
//
// A batch inside another joins it: only the outermost one writes the file. A process killed
// inside a batch leaves the file as it was before the operation.
//
// How a batch ends: leaving its scope normally, early returns included, commits what the
// operation wrote (an early return is the operation deciding it is done). Leaving it because an
// exception is unwinding rolls the whole outermost batch back, file and mirror alike. A commit the
// file refuses is rolled back too and logged. Either way the mirror matches the file afterwards.
#pragma once

#include <exception>

#include "runtime/platform/KeyValueStore.h"

namespace rt {

class StoreBatch {
public:
    explicit StoreBatch(KeyValueStore& store = KeyValueStore::getInstance())
        : store_(store), exceptions_(std::uncaught_exceptions()) {
        store_.beginTransaction();
    }
    ~StoreBatch() {
        if (std::uncaught_exceptions() > exceptions_) {
            store_.abandonTransaction();
        } else {
            store_.commitTransaction();
        }
    }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    KeyValueStore& store_;
    int exceptions_;
};

}  // namespace rt
