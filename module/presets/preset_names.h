// The names in the preset file: one section for each category, with the same two
// keys in each. Stored files depend on them, so they are spelled once, here.
#pragma once

inline constexpr char kHatchSection[] = "SchraffurLayer";
inline constexpr char kDimensionSection[] = "BemassungsLayer";
inline constexpr char kTextSection[] = "TextLayer";

inline constexpr char kLayerNameKey[] = "Layername";
inline constexpr char kLayerColorKey[] = "Layerfarbe";

// Optional: the user's own commands and the sections of their categories.
inline constexpr char kCommandMapSection[] = "Befehle";

// Optional: the options of the layer switch.
inline constexpr char kOptionsSection[] = "Optionen";
inline constexpr char kThawOptionKey[] = "Auftauen";
inline constexpr char kRestoreOptionKey[] = "Zuruecksetzen";
