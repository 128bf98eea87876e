#pragma once
// Tables of expected store values and the checks that walk them: each row names
// a key and its value, or says that the key must not exist.
#include "support/core/model_fixture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

struct StoredInt {
    const char* key;
    int value; // -1: the key does not exist (and reads -1)
};

struct StoredText {
    const char* key;
    const char* text; // UTF-8; nullptr: the key does not exist
};

inline void ExpectStored(const CModelGraph& m, std::span<const StoredInt> rows) {
    for (const StoredInt& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(m.Has(r.key), r.value != -1);
        EXPECT_EQ(m.Int(r.key), r.value);
    }
}

inline void ExpectStored(const CModelGraph& m, std::span<const StoredText> rows) {
    for (const StoredText& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(m.Has(r.key), r.text != nullptr);
        if (r.text) {
            EXPECT_EQ(m.Utf8(r.key), r.text);
        }
    }
}
