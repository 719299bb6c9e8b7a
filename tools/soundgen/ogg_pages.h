// Ogg pages carry a stream serial number that the encoder picks at random.
// Rewriting it to a fixed value (and the page checksums with it) makes the
// music files the same on every build.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// The Ogg checksum: CRC-32, polynomial 0x04c11db7, no reflection, initial 0.
uint32_t OggCrc(const unsigned char *data, size_t size);

// Sets the serial of every page to `serial` and recomputes each page's
// checksum. False, with `bytes` unchanged, when they are not a whole,
// well-formed sequence of Ogg pages.
bool SetOggSerial(std::vector<unsigned char> &bytes, uint32_t serial);

}  // namespace soundgen
