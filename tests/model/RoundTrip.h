#pragma once
// Helpers of the record tests: a record stored as its memory image keeps
// every byte (the byte helpers are in support/RecordBytes.h).
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/BinaryIO.h"
#include "support/RecordBytes.h"

// A record stored as its memory image: any bytes read are written back
// unchanged, and a default record writes `size` bytes. The records are kept on
// the heap (some are large).
template <typename R>
void ExpectRawRoundTrip(size_t size, uint8_t seed = 1) {
    const auto b = Pattern(size, seed);
    auto rec = std::make_unique<R>();
    BinaryReader r(b);
    rec->Read(r);
    EXPECT_EQ(BytesOf(*rec), b);
    EXPECT_EQ(BytesOf(*std::make_unique<R>()).size(), size);
}
