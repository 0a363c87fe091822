// A small PNG writer: 8-bit RGB, the image data in stored (uncompressed) deflate
// blocks, so it needs no compression library.
#pragma once
#include <stdint.h>
#include <stddef.h>

#include <string>
#include <vector>

uint32_t PngCrc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t PngAdler32(const uint8_t* data, size_t size);

// rgb: height rows of width pixels, three bytes each (red, green, blue), no padding.
std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgb);
bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgb);
