// Reads back what the PNG writer makes (stored deflate blocks only), checking
// every checksum on the way, so that tests can look at the pixels.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct PngImage {
    bool ok = false;
    std::string error;
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
    std::vector<uint8_t> raw; // the filtered rows as stored
    int storedBlocks = 0;
};

PngImage ReadStoredPng(const std::vector<uint8_t>& file);
std::vector<uint8_t> ReadWholeFile(const std::string& path);
