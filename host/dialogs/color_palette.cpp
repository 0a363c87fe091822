#include "dialogs/color_palette.h"

#include "dialogs/color_list.h"

namespace {

// A hue from 0 to 360 degrees at full saturation and value, as red, green, blue.
void HueColor(int hue, double rgb[3]) {
    const double h = (hue % 360) / 60.0;
    const int sector = int(h);
    const double f = h - sector;
    const double rising = f, falling = 1.0 - f;
    const double table[6][3] = {{1, rising, 0},  {falling, 1, 0}, {0, 1, rising},
                                {0, falling, 1}, {rising, 0, 1},  {1, 0, falling}};
    for (int c = 0; c < 3; ++c) {
        rgb[c] = table[sector][c];
    }
}

BYTE Channel(double value) {
    return BYTE(value * 255.0 + 0.5);
}

} // namespace

// 10 to 249: 24 hues 15 degrees apart, each in five shades that grow darker, every
// shade once full and once pale. 250 to 255: greys from dark to white.
COLORREF IndexedColorSwatch(int colorIndex) {
    if (colorIndex < 1 || colorIndex > 255) {
        return RGB(255, 255, 255);
    }
    for (int i = 0; i < kColorListSize; ++i) {
        if (kColorList[i].isIndexedColor && kColorList[i].colorIndex == colorIndex) {
            return kColorList[i].swatch;
        }
    }
    if (colorIndex == 8) {
        return RGB(128, 128, 128);
    }
    if (colorIndex == 9) {
        return RGB(192, 192, 192);
    }
    if (colorIndex >= 250) {
        const BYTE grey[] = {51, 91, 132, 173, 214, 255};
        const BYTE g = grey[colorIndex - 250];
        return RGB(g, g, g);
    }
    const double values[] = {1.0, 0.8, 0.6, 0.5, 0.3};
    const int shade = colorIndex % 10;
    const double value = values[shade / 2];
    const bool pale = (shade % 2) == 1;
    double rgb[3];
    HueColor((colorIndex / 10 - 1) * 15, rgb);
    for (double& c : rgb) {
        c = value * (pale ? 0.5 + c / 2 : c);
    }
    return RGB(Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2]));
}

std::string IndexedColorName(int colorIndex) {
    return "Farbe " + std::to_string(colorIndex);
}
