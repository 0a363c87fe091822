// The PNG writer: checksums against their published check values, and images that
// read back with the same size and pixels.
#include <gtest/gtest.h>

#include <string.h>

#include "uidriver/png_writer.h"
#include "tests/support/png_reader.h"

namespace {

// Takes the characters without the terminating zero, which would change both checksums. An empty
// text gives an empty vector.
std::vector<uint8_t> Bytes(const char* text) {
    return std::vector<uint8_t>(text, text + strlen(text));
}

// Adler-32 keeps two sums modulo 65521, the first starting at 1. For "IEND" the first runs 74,
// 143, 221, 289 (0x0121) and the second adds these up to 727 (0x02D7), giving 0x02D70121. The
// empty input leaves the start values: 0 for the CRC and 1 for Adler.
TEST(PngWriter, ChecksumsMatchTheirCheckValues) {
    struct Case {
        const char* input;
        uint32_t crc32;
        uint32_t adler32;
    };
    const Case cases[] = {
        {"", 0x00000000u, 0x00000001u},
        {"123456789", 0xCBF43926u, 0x091E01DEu},
        {"Wikipedia", 0xADAAC02Eu, 0x11E60398u},
        {"IEND", 0xAE426082u, 0x02D70121u},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data = Bytes(c.input);
        EXPECT_EQ(PngCrc32(data.data(), data.size()), c.crc32) << '"' << c.input << '"';
        EXPECT_EQ(PngAdler32(data.data(), data.size()), c.adler32) << '"' << c.input << '"';
    }
}

// The block count follows from the raw size, one filter byte plus three bytes per pixel in each
// row. 640x480 gives 1921 * 480 = 922080 bytes, which need 15 blocks of at most 65535, and 300x100
// gives 90100 bytes in 2.
TEST(PngWriter, ImagesReadBackWithTheirSizeAndPixels) {
    struct Case {
        int width;
        int height;
        int storedBlocks;
    };
    // 1x1; a small odd size; one big enough for several stored blocks (65535 each).
    const Case cases[] = {{1, 1, 1}, {3, 2, 1}, {300, 100, 2}, {640, 480, 15}};
    for (const Case& c : cases) {
        std::vector<uint8_t> rgb(size_t(c.width) * size_t(c.height) * 3);
        for (size_t i = 0; i < rgb.size(); ++i) {
            // Neighbouring bytes differ (0, 7, 14, 22, 29, 36), so swapped channels or shifted
            // rows do not pass unnoticed.
            rgb[i] = uint8_t(i * 7 + i / 3);
        }
        std::vector<uint8_t> png = EncodePng(c.width, c.height, rgb.data());
        PngImage image = ReadStoredPng(png);
        ASSERT_TRUE(image.ok) << c.width << "x" << c.height << ": " << image.error;
        EXPECT_EQ(image.width, uint32_t(c.width));
        EXPECT_EQ(image.height, uint32_t(c.height));
        EXPECT_EQ(image.bitDepth, 8);
        // Colour type 2 is red, green and blue without alpha or palette.
        EXPECT_EQ(image.colorType, 2);
        EXPECT_EQ(image.storedBlocks, c.storedBlocks) << c.width << "x" << c.height;
        const size_t row = size_t(c.width) * 3;
        ASSERT_EQ(image.raw.size(), (row + 1) * size_t(c.height));
        for (int y = 0; y < c.height; ++y) {
            // Filter 0 leaves the row's bytes unchanged, which is why they can be compared
            // directly with the source.
            EXPECT_EQ(image.raw[size_t(y) * (row + 1)], 0) << "filter of row " << y;
            EXPECT_EQ(memcmp(&image.raw[size_t(y) * (row + 1) + 1], &rgb[size_t(y) * row], row), 0)
                << c.width << "x" << c.height << " row " << y;
        }
    }
}

// Each call has one cause to fail: zero width, zero height, or no pixels for a valid size.
TEST(PngWriter, NothingForAnEmptyImage) {
    uint8_t pixel[3] = {};
    EXPECT_TRUE(EncodePng(0, 5, pixel).empty());
    EXPECT_TRUE(EncodePng(5, 0, pixel).empty());
    EXPECT_TRUE(EncodePng(1, 1, nullptr).empty());
    EXPECT_FALSE(WritePngFile("never.png", 0, 0, pixel));
}

TEST(PngWriter, UnwritablePathFailsAndLeavesNothing) {
    uint8_t pixel[3] = {1, 2, 3};
    EXPECT_FALSE(WritePngFile("no-such-folder\\picture.png", 1, 1, pixel));
    // The same pixels are written to the current directory, so the failure before came from the
    // path and not from the image.
    EXPECT_TRUE(WritePngFile("picture.png", 1, 1, pixel));
    PngImage image = ReadStoredPng(ReadWholeFile("picture.png"));
    EXPECT_TRUE(image.ok) << image.error;
    remove("picture.png");
}

} // namespace
