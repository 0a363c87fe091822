/*
 * Builds an RGB picture as PNG in memory and writes it to a file. EncodePng puts a filter byte
 * before each row, StoredZlib wraps the rows in uncompressed blocks, and PutChunk frames each part
 * with its length and checksum. An empty vector from EncodePng means bad arguments, and
 * WritePngFile then returns false without creating a file.
 */
#include "uidriver/png_writer.h"

#include <stdio.h>

#include <memory>

namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value >> 24));
    out.push_back(uint8_t(value >> 16));
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutBigEndian(out, uint32_t(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data, not the length.
    PutBigEndian(out, PngCrc32(&out[typeAt], out.size() - typeAt));
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out;
    out.push_back(0x78); // deflate, 32K window
    out.push_back(0x01); // no preset dictionary, fastest; 0x7801 is a multiple of 31
    const size_t kMaxBlock = 65535;
    size_t at = 0;
    // A do loop, so that empty data still gets its final block. 150000 bytes give blocks of 65535,
    // 65535 and 18930, the last one marked.
    do {
        size_t length = raw.size() - at < kMaxBlock ? raw.size() - at : kMaxBlock;
        bool last = at + length == raw.size();
        // The low bit marks the final block; the two type bits are 0 for stored, and the rest pads
        // to a whole byte.
        out.push_back(last ? 1 : 0);
        out.push_back(uint8_t(length));
        out.push_back(uint8_t(length >> 8));
        // A stored block repeats its length as the ones' complement, low byte first like the
        // length itself.
        out.push_back(uint8_t(~length));
        out.push_back(uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + length));
        at += length;
    } while (at < raw.size());
    // Taken over the raw bytes, not the blocks, and written high byte first, unlike the block
    // lengths.
    PutBigEndian(out, PngAdler32(raw.data(), raw.size()));
    return out;
}

} // namespace

// crc may be the result for the bytes before these: the complements at the end of one call and the
// start of the next cancel out, so a checksum can be built piece by piece.
uint32_t PngCrc32(const uint8_t* data, size_t size, uint32_t crc) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

uint32_t PngAdler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at each step keeps both sums below 65521, so each fits its 16 bits. The single
        // byte 97 gives a = b = 98, so 0x00620062.
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgb) {
    std::vector<uint8_t> png;
    if (width <= 0 || height <= 0 || !rgb) {
        return png;
    }
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), signature, signature + 8);

    std::vector<uint8_t> header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    header.push_back(8); // bits per sample
    header.push_back(2); // colour type: RGB
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering
    header.push_back(0); // no interlace
    PutChunk(png, "IHDR", header);

    const size_t rowBytes = size_t(width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // filter: none
        const uint8_t* row = rgb + rowBytes * size_t(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", std::vector<uint8_t>());
    return png;
}

bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgb) {
    std::vector<uint8_t> png = EncodePng(width, height, rgb);
    if (png.empty()) {
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "wb"), &fclose);
    if (!file) {
        return false;
    }
    bool written = fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    // A full disk shows up at close.
    if (fclose(file.release()) != 0) {
        written = false;
    }
    if (!written) {
        // A partly written file is not left behind.
        remove(path.c_str());
    }
    return written;
}
