// The names in the preset file: one section for each category, with the same two
// keys in each. Stored files depend on them, so they are spelled once, here.
#pragma once

inline constexpr char kHatchSection[] = "SchraffurLayer";
inline constexpr char kDimensionSection[] = "BemassungsLayer";
inline constexpr char kTextSection[] = "TextLayer";

inline constexpr char kLayerNameKey[] = "Layername";
inline constexpr char kLayerColorKey[] = "Layerfarbe";

// Optional in a category's section: the preset layer's other properties.
inline constexpr char kLinetypeKey[] = "Linientyp";
inline constexpr char kLineweightKey[] = "Linienstaerke";
inline constexpr char kPlotKey[] = "Plotten";
inline constexpr char kDescriptionKey[] = "Beschreibung";

// Optional: the user's own commands and the sections of their categories.
inline constexpr char kCommandMapSection[] = "Befehle";

// Optional: the options of the layer switch.
inline constexpr char kOptionsSection[] = "Optionen";
inline constexpr char kThawOptionKey[] = "Auftauen";
inline constexpr char kRestoreOptionKey[] = "Zuruecksetzen";
inline constexpr char kForcePropertiesOptionKey[] = "EigenschaftenErzwingen";
// Objects that LAYERVORGABEPRUEFEN moves get colour, linetype and lineweight by layer.
inline constexpr char kByLayerOptionKey[] = "VonLayer";
// Read from the installation's file alone: where the preset file in force may lie.
inline constexpr char kProjectPresetsOptionKey[] = "Projektvorgaben";
inline constexpr char kUserPresetsOptionKey[] = "Benutzervorgaben";

// Optional: the object types of a drawing and the sections of their categories.
inline constexpr char kObjectMapSection[] = "Objekte";
