// Every line a preset command start prints when its preset layer cannot serve as
// asked or was changed; the command goes on either way.
#pragma once
#include <string>

// The colour a new preset layer gets when the preset gives no index from 1 to 255.
const int kFallbackLayerColour = 7;

// Prints a line that is made already.
void Say(const std::string& line);
// The lines of a preset layer that cannot serve as asked; each ends with what
// follows from it for the command that wanted it.
void SayNameRefused(const std::string& name, const std::string& consequence);
void SayLayerFrozen(const std::string& name, const std::string& consequence);
void SayLayerLocked(const std::string& name, const std::string& consequence);
void SayLayerOff(const std::string& name, const std::string& consequence);
// What follows for a preset command: it draws on the layer that stays current.
std::string DrawsOnLayer(const std::string& currentLayer);
// What follows for a preset command on a layer that is off.
std::string NewObjectsHidden();
void SayLayerThawed(const std::string& name);
void SayColourInvalid(const std::string& colourText, const std::string& name);
// The colour of a forced preset is no index: the existing layer keeps its own.
void SayColourKept(const std::string& colourText, const std::string& name);
// A [Befehle] entry whose value is one of the file's own sections, not a category.
void SayEntryNamesNoCategory(const std::string& pattern, const std::string& section,
                             const std::string& currentLayer);

// The lines of a preset's properties, made for Say. A linetype found neither in
// the drawing nor in the host's file:
std::string LinetypeNotFoundNotice(const std::string& linetype, const std::string& layerName);
// an existing layer was given the preset's colour and properties:
std::string PropertiesForcedNotice(const std::string& layerName);
// and, made when the preset is read and printed only when the properties are given
// to a layer, a lineweight or a plot flag that cannot be used.
std::string LineweightInvalidNotice(const std::string& lineweight, const std::string& layerName);
std::string PlotInvalidNotice(const std::string& plot, const std::string& layerName);
