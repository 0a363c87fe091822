// The group codes of the records the host writes, reads and writes back, one
// table per kind of record, so that the writer (dxfwrite/), the reader (dxfread/)
// and OPEN with its write-back (dxfopen/) spell each code once. Header only: the
// writer and the reader link nothing of each other.
#pragma once

// A record of the LAYER table.
struct DxfLayerCodes {
    int name = 2;
    // Frozen, frozen in new viewports, locked, and bits the host keeps as read.
    int flags = 70;
    // Negative for a layer that is off.
    int color = 62;
    int linetype = 6;
    int plot = 290;
    int lineweight = 370;
    // A handle of the plot style.
    int plotStyle = 390;
};
inline constexpr DxfLayerCodes kDxfLayer{};
// The bits of a layer's flags.
inline constexpr int kDxfLayerFrozen = 1;
inline constexpr int kDxfLayerFrozenInNewViewports = 2;
inline constexpr int kDxfLayerLocked = 4;

// A record of the LTYPE table.
struct DxfLinetypeCodes {
    int name = 2;
    int flags = 70;
    int description = 3;
    int alignment = 72;
    int dashCount = 73;
    int patternLength = 40;
    // Each dash's length, and the kind of what it holds (a plain dash, a shape, a
    // text).
    int dashLength = 49;
    int dashKind = 74;
};
inline constexpr DxfLinetypeCodes kDxfLinetype{};

// The groups every entity has, in its class AcDbEntity: its layer and its own
// look, and where and whether it shows.
struct DxfEntityLookCodes {
    int layer = 8;
    int linetype = 6;
    int color = 62;
    int lineweight = 370;
    int trueColor = 420;
    int colorName = 430;
    int transparency = 440;
    int linetypeScale = 48;
    int visibility = 60;
    int paperSpace = 67;
};
inline constexpr DxfEntityLookCodes kDxfEntityLook{};

// Extended data: the groups from the first code on that follow an object's own,
// each run of them after the name of the application it belongs to.
struct DxfExtendedDataCodes {
    int first = 1000;
    int string = 1000;
    int application = 1001;
    int control = 1002;
    int layerName = 1003;
    int binary = 1004;
    int handle = 1005;
    // A point's x; its y is ten above.
    int point = 1010;
    int pointY = 1020;
    int real = 1040;
    int integer = 1070;
    int longInteger = 1071;
};
inline constexpr DxfExtendedDataCodes kDxfExtendedData{};

// Whether a group of that code belongs to an object's extended data, which ends
// its own groups; no file holds a code above longInteger, the reader refuses one.
constexpr bool isDxfExtendedData(int code) {
    return code >= kDxfExtendedData.first;
}

// The format has no group code for a layer's description: it is the layer's
// extended data of this application, its second string (the first is empty).
inline constexpr char kDxfLayerDescriptionApp[] = "AcAecLayerStandard";
struct DxfLayerDescriptionCodes {
    int application = kDxfExtendedData.application;
    int string = kDxfExtendedData.string;
    // Which of the application's strings, counted from 1, holds the description.
    int descriptionString = 2;
};
inline constexpr DxfLayerDescriptionCodes kDxfLayerDescription{};

// A comment, which may stand anywhere in a file.
inline constexpr int kDxfComment = 999;
