/*
 * Finds the one-line German text that the command list shows beside a host command. The texts sit
 * in a constant table that is searched from the top for each request, so there is nothing to set
 * up and no order of calls to keep. What the caller gets points to a string literal: it stays
 * valid as long as the program runs and must not be freed or written to.
 */
#include "shell/command_descriptions.h"

#include <windows.h>

namespace {
struct Description {
    const char* name;
    const char* text;
};

// Texts in Windows-1252; a hex escape is closed by ending the literal.
const char kDimension[] = "Bema\xdf"
                          "ung aus zwei Punkten und der Lage der Ma\xdflinie";

// A hex escape takes in every hex digit after it: unsplit, "\xf6" and "ffnet" would read as the
// escape \xf6ff, too large for a char. "\xdflinie" needs no split, since l is no hex digit.
// Commands that share a function still need a row each, as the lookup knows no aliases; the order
// of rows has no effect on the printed list, which is sorted later.
const Description kDescriptions[] = {
    {"LINE", "Linien von Punkt zu Punkt, bis eine leere Zeile kommt"},
    {"HATCH", "Schraffur um einen inneren Punkt"},
    {"BHATCH", "Schraffur um einen inneren Punkt"},
    {"DIMLINEAR", kDimension},
    {"DIMALIGNED", kDimension},
    {"QDIM", kDimension},
    {"DIMBASLINE", kDimension},
    {"DIMCONTINUE", kDimension},
    {"DIMORDINATE", "Koordinatenbema\xdf"
                    "ung"},
    {"DIMRADIUS", "Radiusbema\xdf"
                  "ung"},
    {"DIMDIAMETER", "Durchmesserbema\xdf"
                    "ung"},
    {"DIMANGULAR", "Winkelbema\xdf"
                   "ung"},
    {"DIMCENTER", "Mittelpunktmarkierung"},
    {"DIMARC", "Bogenl\xe4ngenbema\xdf"
               "ung"},
    {"DIMJOGGED", "verk\xfcrzte Radiusbema\xdf"
                  "ung"},
    {"QLEADER", "F\xfchrungslinie mit Text"},
    {"LEADER", "F\xfchrungslinie durch zwei bis acht Punkte, dann ihr Text"},
    {"MLEADER", "Multif\xfchrungslinie: Pfeilspitze, Anlage, Text"},
    {"TEXT", "Text an einem Punkt"},
    {"MTEXT", "Absatztext in einem Rechteck aus zwei Ecken"},
    {"CIRCLE", "Kreis aus Mittelpunkt und Radius"},
    {"RECTANG", "Rechteck aus zwei Ecken"},
    {"XLINE", "Konstruktionslinien durch einen Punkt"},
    {"RAY", "Strahlen von einem Startpunkt aus"},
    {"-LAYER", "Layer anlegen, setzen, f\xe4rben, frieren, ausschalten, sperren, Linientyp, "
               "Linienst\xe4rke, Plotten"},
    {"LAYLIST", "alle Layer mit ihren Eigenschaften"},
    {"CLAYER", "zeigt und setzt den aktuellen Layer"},
    {"ENTLIST", "alle Objekte mit Layer, Punkten und Text"},
    {"LIST", "alle Objekte mit Layer, Punkten und Text"},
    {"SAVE", "speichert die Zeichnung als DXF-Datei"},
    {"SAVEAS", "speichert die Zeichnung als DXF-Datei"},
    {"DXFOUT", "speichert die Zeichnung als DXF-Datei"},
    {"OPEN", "\xf6"
             "ffnet eine DXF-Datei als Zeichnung"},
    {"DXFIN", "\xf6"
              "ffnet eine DXF-Datei als Zeichnung"},
    {"ARX", "Anwendungen laden, entladen und auflisten"},
    {"U", "macht den letzten Befehl r\xfc"
          "ckg\xe4ngig"},
    {"UNDO", "macht eine Anzahl von Befehlen r\xfc"
             "ckg\xe4ngig"},
    {"REDO", "stellt wieder her, was U oder UNDO zuletzt r\xfc"
             "ckg\xe4ngig gemacht hat"},
    {"QUIT", "beendet die Shell"},
    {"HILFE", "diese Liste der Befehle"},
    {"?", "diese Liste der Befehle"},
};
} // namespace

const char* describeHostCommand(const char* globalName) {
    for (const Description& description : kDescriptions) {
        // Compares whole names without regard to case: "line" finds LINE, while "DIM" finds
        // nothing.
        if (lstrcmpiA(description.name, globalName) == 0) {
            return description.text;
        }
    }
    // Null rather than an empty text, so callers must test it before making a string of it.
    return nullptr;
}
