#pragma once

#include <cstddef>

// The tables generated from the brand file at build time (see src/brandgen).
namespace ovelin::brand {

struct BrandEntry {
    const char* key;
    const char* value;
};

extern const BrandEntry kConfigTable[];
extern const std::size_t kConfigTableSize;
extern const char kEndpointsJson[];
extern const unsigned char kScrambleKey[16];

} // namespace ovelin::brand
