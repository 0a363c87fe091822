/*
 * Words the German notices about layers and colours and prints them on the command line. The
 * layer-state notices take their second half as a consequence, which DrawsOnLayer and
 * NewObjectsHidden supply, so one state can be reported with different outcomes.
 */
#include "reactor/switch_notices.h"

#include "hostapi/cmdline.h"

// The texts are in the ANSI code page (Windows-1252), as the command line shows them.
void Say(const std::string& line) {
    // The line may hold a layer name with a percent sign, so it must not be the format itself. No
    // line break is added: the text brings its own leading one.
    acutPrintf("%s", line.c_str());
}

void SayNameRefused(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayername \"%s\" ist ung\xFCltig: %s", name.c_str(), consequence.c_str());
}

void SayLayerFrozen(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayer \"%s\" ist gefroren: %s", name.c_str(), consequence.c_str());
}

void SayLayerLocked(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayer \"%s\" ist gesperrt: %s", name.c_str(), consequence.c_str());
}

void SayLayerOff(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayer \"%s\" ist ausgeschaltet: %s", name.c_str(), consequence.c_str());
}

// A clause without a leading line break, made to follow a colon: for layer "0", SayLayerFrozen
// ends in: der Befehl zeichnet auf Layer "0".
std::string DrawsOnLayer(const std::string& currentLayer) {
    return "der Befehl zeichnet auf Layer \"" + currentLayer + "\".";
}

std::string NewObjectsHidden() {
    return "neue Objekte sind nicht sichtbar.";
}

void SayLayerThawed(const std::string& name) {
    acutPrintf("\nLayer \"%s\" wurde getaut und eingeschaltet.", name.c_str());
}

void SayColourInvalid(const std::string& colourText, const std::string& name) {
    acutPrintf("\nFarbe \"%s\" f\xFCr Layer \"%s\" ist ung\xFCltig (erwartet 1 bis 255): Farbe %d.",
               colourText.c_str(), name.c_str(), kFallbackLayerColour);
}

// For an existing layer whose colour stays as it is; SayColourInvalid names kFallbackLayerColour
// instead.
void SayColourKept(const std::string& colourText, const std::string& name) {
    acutPrintf("\nFarbe \"%s\" f\xFCr Layer \"%s\" ist ung\xFCltig (erwartet 1 bis 255): der Layer "
               "beh\xE4lt seine Farbe.",
               colourText.c_str(), name.c_str());
}

void SayEntryNamesNoCategory(const std::string& pattern, const std::string& section,
                             const std::string& currentLayer) {
    acutPrintf("\nDer Eintrag \"%s=%s\" in [Befehle] nennt keine Kategorie: der Befehl zeichnet "
               "auf Layer \"%s\".",
               pattern.c_str(), section.c_str(), currentLayer.c_str());
}
