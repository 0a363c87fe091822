/*
 * Unpacks a PNG whose deflate data is stored uncompressed and checks its structure on the way.
 * ReadStoredPng walks the chunks and joins their IDAT data, then copies the stored blocks of that
 * zlib stream into raw, which keeps the filter byte of each scanline. A failed check returns a new
 * image from Failed, so what was read up to then is not handed out.
 */
#include "tests/support/png_reader.h"

#include <stdio.h>
#include <string.h>

#include "uidriver/png_writer.h"

namespace {

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

PngImage Failed(const std::string& why) {
    PngImage image;
    image.error = why;
    return image;
}

} // namespace

// A file that cannot be opened gives no bytes, which ReadStoredPng refuses for want of a
// signature.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        return data;
    }
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.insert(data.end(), buffer, buffer + n);
    }
    fclose(file);
    return data;
}

PngImage ReadStoredPng(const std::vector<uint8_t>& file) {
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || memcmp(file.data(), signature, 8) != 0) {
        return Failed("no PNG signature");
    }
    PngImage image;
    std::vector<uint8_t> zlib;
    size_t at = 8;
    bool sawEnd = false;
    bool first = true;
    // A chunk has 12 bytes besides its data: length, type and CRC, 4 each. Bytes behind IEND are
    // not looked at.
    while (at + 12 <= file.size() && !sawEnd) {
        uint32_t length = BigEndian(&file[at]);
        if (at + 12 + length > file.size()) {
            return Failed("chunk runs past the end");
        }
        std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const uint8_t* data = &file[at + 8];
        uint32_t crc = BigEndian(&file[at + 8 + length]);
        // The CRC covers type and data but not the length field, hence length + 4 bytes from the
        // type on.
        if (PngCrc32(&file[at + 4], length + 4) != crc) {
            return Failed("bad CRC in " + type);
        }
        if (first && type != "IHDR") {
            return Failed("first chunk is " + type);
        }
        first = false;
        if (type == "IHDR") {
            if (length != 13) {
                return Failed("IHDR length");
            }
            image.width = BigEndian(data);
            image.height = BigEndian(data + 4);
            image.bitDepth = data[8];
            image.colorType = data[9];
        } else if (type == "IDAT") {
            // The stream may be split between IDAT chunks at any byte, so it is joined before it
            // is read.
            zlib.insert(zlib.end(), data, data + length);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        at += 12 + length;
    }
    if (!sawEnd) {
        return Failed("no IEND");
    }
    // The first two bytes as one number must divide by 31: 0x78 0x01 is 30721, or 31 * 991. A low
    // half of 8 means deflate.
    if (zlib.size() < 6 || ((zlib[0] << 8) | zlib[1]) % 31 != 0 || (zlib[0] & 0x0F) != 8) {
        return Failed("bad zlib header");
    }
    size_t p = 2;
    bool last = false;
    while (!last) {
        if (p + 5 > zlib.size()) {
            return Failed("truncated deflate block");
        }
        uint8_t header = zlib[p];
        last = header & 1;
        // Bit 0 marks the last block and the next two give the type, 0 for stored. The padding
        // bits must be zero here too, so only 0 and 1 pass.
        if ((header >> 1) != 0) {
            return Failed("not a stored block");
        }
        uint16_t len = uint16_t(zlib[p + 1] | (zlib[p + 2] << 8));
        uint16_t nlen = uint16_t(zlib[p + 3] | (zlib[p + 4] << 8));
        if (uint16_t(~len) != nlen) {
            return Failed("LEN and NLEN disagree");
        }
        p += 5;
        if (p + len > zlib.size()) {
            return Failed("stored block runs past the end");
        }
        image.raw.insert(image.raw.end(), zlib.begin() + long(p), zlib.begin() + long(p + len));
        p += len;
        ++image.storedBlocks;
    }
    // Exactly the 4 bytes of the checksum over the unpacked data must be left.
    if (p + 4 != zlib.size()) {
        return Failed("bytes after the last block");
    }
    if (BigEndian(&zlib[p]) != PngAdler32(image.raw.data(), image.raw.size())) {
        return Failed("bad Adler32");
    }
    image.ok = true;
    return image;
}
