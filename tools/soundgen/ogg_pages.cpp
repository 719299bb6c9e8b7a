/*
 * Replaces the serial number in each page of an Ogg file held in memory. SetOggSerial first checks
 * every page and notes its place, then patches the serials and has OggCrc compute new checksums
 * from the patched bytes.
 */
#include "ogg_pages.h"

#include <cstring>

namespace soundgen {

namespace {

const size_t kHeaderSize = 27;  // fixed part of a page header
const size_t kSerialAt = 14, kChecksumAt = 22, kSegmentsAt = 26;

void PutLittleEndian(unsigned char *at, uint32_t value) {
    for (int i = 0; i < 4; i++) at[i] = (unsigned char)(value >> (8 * i));
}

}  // namespace

uint32_t OggCrc(const unsigned char *data, size_t size) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; bit++) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            table[i] = r;
        }
        ready = true;
    }
    uint32_t crc = 0;
    // The top byte of the running value, mixed with the next data byte, picks the table entry.
    for (size_t i = 0; i < size; i++) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

bool SetOggSerial(std::vector<unsigned char> &bytes, uint32_t serial) {
    // First walk the pages without touching them, so a bad file stays as it is.
    std::vector<std::pair<size_t, size_t>> pages;  // offset, length
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeaderSize || std::memcmp(&bytes[at], "OggS", 4) != 0 ||
            bytes[at + 4] != 0)
            return false;
        size_t segments = bytes[at + kSegmentsAt];
        if (bytes.size() - at < kHeaderSize + segments) return false;
        size_t length = kHeaderSize + segments;
        // The segment table holds one length byte per segment; their sum is the size of the page
        // body.
        for (size_t s = 0; s < segments; s++) length += bytes[at + kHeaderSize + s];
        if (bytes.size() - at < length) return false;
        pages.push_back({at, length});
        at += length;
    }
    if (pages.empty()) return false;
    for (const auto &page : pages) {
        unsigned char *p = &bytes[page.first];
        PutLittleEndian(p + kSerialAt, serial);
        // The checksum is defined over the page with its own field zeroed, and it covers the
        // serial, so both writes have to come before OggCrc runs.
        PutLittleEndian(p + kChecksumAt, 0);
        PutLittleEndian(p + kChecksumAt, OggCrc(p, page.second));
    }
    return true;
}

}  // namespace soundgen
