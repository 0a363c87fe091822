#!/usr/bin/python3
"""Short sessions through scripts/run-shell.sh, each in a fresh folder, with what
the transcript must show and what the folder must hold afterwards.

    session_cases.py BUILD WORK_FOLDER
"""
import os
import sys

import ezdxf

import run_session

CASES = [
    {
        "name": "answer on the command's own line",
        "input": "SAVE plan\nQUIT\n",
        "printed": ["\nBefehl: SAVE plan\nDateiname eingeben <Zeichnung.dxf>: plan\n",
                    'Zeichnung gespeichert in "plan.dxf" (1 Layer, 0 Objekte).'],
        "files": {"plan.dxf": ["AC1015", "EOF"]},
        "said": ["; dort liegen plan.dxf.)"],
    },
    {
        "name": "transparent command at a prompt, then the prompt again",
        "input": "LINE\n'LAYLIST\n0,0\n5,5\n\nQUIT\n",
        "printed": ["Ersten Punkt angeben: 'LAYLIST\n",
                    "0                                    7  ein  nein      nein      *        "
                    "Continuous       Vorgabe       ja       \n",
                    "\nErsten Punkt angeben: 0,0\nNächsten Punkt angeben: 5,5\n"],
        "files": {},
    },
    {
        "name": "system variable asked at the command prompt and inside a command",
        "input": 'LINE\n(getvar "CLAYER")\n( GETVAR "clayer" )\n(getvar "NIX")\n\nQUIT\n',
        "printed": ['Ersten Punkt angeben: (getvar "CLAYER")\n\n"0"\nErsten Punkt angeben: ( GETVAR',
                    '(getvar "NIX")\n\nnil\nErsten Punkt angeben: \n'],
        "files": {},
    },
    {
        "name": "dialog as a form, the grammar on ?, a colour chosen by name and saved",
        "input": "LAYERVORGABE\n?\n203=Schraffur\n204=Bem\n205=Text\n209#Grün\n210#rot\nSpeichern\nQUIT\n",
        "printed": ["\n[Layervorgabe]\n",
                    "  Schraffur  203 \"\"",
                    "  Bemassung  204 \"\"",
                    "  Knöpfe: [Speichern] [Abbrechen] [Hilfe]",
                    "  <id>#<Eintrag>       wählt den Eintrag dieses Namens: 209#Rot",
                    "  Einträge von 209, 210, 212: 0 VonLayer, 1 VonBlock, 2 Rot,",
                    "zeilennummer ist 2 "],
        "files": {"clayer.ini": ["[SchraffurLayer]", "Layername=Schraffur", "Layerfarbe=3",
                                 "[BemassungsLayer]", "Layerfarbe=1"]},
    },
    {
        "name": "unknown list entry gets a hint and the dialog stays open",
        "input": "LAYERVORGABE\n209#Lila\nAbbrechen\nQUIT\n",
        "printed": ['Einen Eintrag "Lila" gibt es in 209 nicht.', "\nAntwort: Abbrechen\n"],
        "files": {},
        "absent": ["clayer.ini"],
    },
    {
        "name": "presets from the command line, a refused colour asked again",
        "input": "-LAYERVORGABE\nB\nBemaßung\n0\n4\nQUIT\n",
        "printed": ["\nBefehl: -LAYERVORGABE\n"
                    "Kategorie eingeben [Schraffur/Bemassung/Text/?] <Schraffur>: B\n"
                    "Layername für Bemassung eingeben <Bemassung>: Bemaßung\n"
                    "Farbe für Bemassung eingeben (1-255) <3>: 0\n",
                    "\nUngültige Farbe \"0\": erwartet wird eine ganze Zahl von 1 bis 255.\n"
                    "Farbe für Bemassung eingeben (1-255) <3>: 4\n"
                    "\nVorgaben für Bemassung gespeichert.\nBefehl: "],
        "files": {"clayer.ini": ["[BemassungsLayer]", "Layername=Bemaßung", "Layerfarbe=4"]},
    },
    {
        "name": "presets beside the session file start it; the session writes only its copy",
        "presets": ["[Befehle]", "XLINE=HilfslinienLayer", "[HilfslinienLayer]",
                    "Layername=Hilfslinien", "Layerfarbe=8"],
        "input": "XLINE\n0,0\n(getvar \"CLAYER\")\nESC\n-LAYERVORGABE\nH\nHilfe\n4\nQUIT\n",
        "printed": ['Durch Punkt angeben: (getvar "CLAYER")\n\n"Hilfslinien"\n',
                    "\nVorgaben für HilfslinienLayer gespeichert.\n"],
        "files": {"clayer.ini": ["XLINE=HilfslinienLayer", "Layername=Hilfe", "Layerfarbe=4"]},
    },
    {
        "name": "a long name reaches the dialog field whole; a wrapped id writes nowhere",
        "input": "LAYERVORGABE\n203=" + "N" * 1500 + "Ende\n4294967499=X\n4294967505#3\n?\n"
                 "Abbrechen\nQUIT\n",
        "printed": ["\nKein Steuerelement mit der id 4294967499.\n",
                    "\nKein Kombinationsfeld mit der id 4294967505.\n",
                    ' 203 "' + "N" * 1500 + 'Ende"'],
        "files": {},
        "absent": ["clayer.ini"],
    },
    {
        "name": "a name the file system refuses is said in words",
        "input": "SAVE " + "x" * 300 + "\nQUIT\n",
        "printed": ["kann nicht geschrieben werden: Dateiname oder Pfad zu lang."],
        "files": {},
    },
    {
        "name": "the command list names the host's commands and those of the loaded application",
        "input": "HILFE\nARX\nE\nDorqmorvane\n?\nQUIT\n",
        # While the module is loaded its longest name, -LAYERVORGABEPRUEFEN, sets the
        # name column of both lists; after the unload every name fits the narrowest.
        "printed": ["\nBefehl: HILFE\n\nBefehle der Shell:\n  -LAYER               Layer anlegen",
                    "\n  HATCH                Schraffur um einen inneren Punkt\n",
                    "\n  QUIT                 beendet die Shell\n",
                    "\n  REDO                 stellt wieder her, was U oder UNDO zuletzt "
                    "rückgängig gemacht hat\n",
                    "\n  U                    macht den letzten Befehl rückgängig\n"
                    "  UNDO                 macht eine Anzahl von Befehlen rückgängig\n",
                    # Each of the module's commands with the line the module gives it.
                    "\nBefehle der geladenen Anwendungen:\n"
                    "  -LAYERVORGABE        legt die Layervorgabe einer Kategorie an der "
                    "Befehlszeile fest\n"
                    "  -LAYERVORGABEPRUEFEN prüft oder räumt die Zeichnung an der Befehlszeile "
                    "auf, ohne Rückfrage\n"
                    "  LAYERVORGABE         legt Layer und Farbe für Schraffur, Bemaßung und "
                    "Text im Dialog fest\n"
                    "  LAYERVORGABEORDNER   prüft oder räumt alle Zeichnungen eines Ordners auf, "
                    "mit Bericht\n"
                    "  LAYERVORGABEPRUEFEN  prüft die Zeichnung und legt Objekte auf die Layer "
                    "ihrer Vorgaben\n",
                    "\nBefehl: ?\n\nBefehle der Shell:\n  -LAYER         Layer anlegen",
                    "\n  QUIT           beendet die Shell\n"],
        # After the unload the second list has no application part.
        "not_printed": ["ihrer Vorgaben\nVor einem Befehl: ' führt ihn in "
                        "einem anderen Befehl aus, _ oder . wählt den Befehl selbst (_HATCH).\n"
                        "\nBefehl: QUIT", "Befehl der Anwendung Dorqmorvane"],
        "files": {},
        "said": ["; gespeichert hat sie dort nichts.)"],
    },
    {
        "name": "U takes back a hatch with its switch and a layer made current inside it",
        "presets": ["[SchraffurLayer]", "Layername=Schraffur", "Layerfarbe=1"],
        "input": "-LAYER\nNeu\nWand\n\nHATCH\n'CLAYER\nWand\n1,1\n(getvar \"CLAYER\")\nU\n"
                 "(getvar \"CLAYER\")\nLAYLIST\nENTLIST\nREDO\nU\nU\nU\nQUIT\n",
        "printed": ["\nInternen Punkt wählen: 1,1\n\nBefehl: (getvar \"CLAYER\")\n\n\"Wand\"\n"
                    "Befehl: U\n\nHATCH rückgängig gemacht.\n"
                    "Befehl: (getvar \"CLAYER\")\n\n\"0\"\n",
                    "\nWand                                 7  ein",
                    "\nKeine Objekte in der Zeichnung.\n",
                    "\nBefehl: REDO\n\nHATCH wiederhergestellt.\nBefehl: U\n\nHATCH rückgängig "
                    "gemacht.\nBefehl: U\n\n-LAYER rückgängig gemacht.\nBefehl: U\n\nNichts "
                    "rückgängig zu machen.\nBefehl: QUIT\n"],
        # Everything undone, the drawing is as it was made: QUIT asks nothing.
        "not_printed": ["\nSchraffur    ", "speichern?"],
        "files": {},
    },
    {
        "name": "an answer a prompt cannot take is said and asked again, never run as a command",
        "input": "-LAYER\nLStärke\n0.33\nSCHRAFFUR\n0.35\n0\n\nCIRCLE\n0,0\n-5\n5\n"
                 "-LAYER\nNeu\nA,B , C\n\nLAYLIST\nQUIT\n",
        "printed": ["Linienstärke in mm eingeben oder [Vorgabe]: 0.33\n\nUngültige Linienstärke: "
                    "\"0.33\" (erlaubt: ",
                    "\nLinienstärke in mm eingeben oder [Vorgabe]: SCHRAFFUR\n\nUngültige "
                    "Linienstärke: \"SCHRAFFUR\"",
                    "\nLinienstärke in mm eingeben oder [Vorgabe]: 0.35\n",
                    "\nRadius angeben: -5\n\nUngültige Zahlenangabe: \"-5\" (erwartet: eine "
                    "Zahl größer als 0)\nRadius angeben: 5\n",
                    "0                                    7  ein  nein      nein      *        "
                    "Continuous       0.35 mm",
                    "\nA                                    7  ein",
                    "\nB                                    7  ein",
                    "\nC                                    7  ein"],
        "not_printed": ["Unbekannter Befehl"],
        "files": {},
    },
    {
        "name": "a prefixed command switches exactly as the plain one",
        "presets": ["[SchraffurLayer]", "Layername=Schraffur", "Layerfarbe=1",
                    "[BemassungsLayer]", "Layername=Bemassung", "Layerfarbe=3",
                    "[TextLayer]", "Layername=Beschriftung", "Layerfarbe=5"],
        "input": "_HATCH\n1,1\n._DIMLINEAR\n0,0\n10,0\n5,-2\n.TEXT\n0,5\nT\n_.LINE\n0,0\n"
                 "1,1\n\nENTLIST\nSAVE b\nSAVE a\nQUIT\n",
        "printed": ["\nBefehl: _HATCH\n",
                    "\n1: HATCH  Layer: Schraffur  Punkte: (1,1)",
                    "\n2: DIMLINEAR  Layer: Bemassung  Punkte:",
                    "\n3: TEXT  Layer: Beschriftung  Punkte:",
                    "\n4: LINE  Layer: 0  Punkte:"],
        "not_printed": ["Unbekannter Befehl"],
        "files": {},
        "said": ["; dort liegen clayer.ini, a.dxf und b.dxf.)"],
    },
    {
        "name": "a letter the code page lacks, typed, kept as \\U+XXXX in layer, text and file",
        "presets": ["[SchraffurLayer]", "Layername=Schraffur", "Layerfarbe=1",
                    "[BemassungsLayer]", "Layername=Bemassung", "Layerfarbe=3",
                    "[TextLayer]", "Layername=Beschriftung", "Layerfarbe=5"],
        "input": "-LAYER\nNeu\nΔ-Achse\nSetzen\nΔ-Achse\n\nLINE\n0,0\n5,5\n\n"
                 "TEXT\n0,5\nh=2 Δ für 😀\nENTLIST\nSAVE plan\nQUIT\n",
        "printed": ["\nNamen für neuen Layer eingeben: \\U+0394-Achse\n",
                    "\n1: LINE  Layer: \\U+0394-Achse  Punkte: (0,0) (5,5)",
                    "\n2: TEXT  Layer: Beschriftung  Punkte: (0,5)  Text: \"h=2 \\U+0394 für "
                    "\\U+1F600\""],
        "not_printed": ["Ungültiger Layername", "Unbekannter Befehl"],
        "files": {"plan.dxf": ["\n\\U+0394-Achse\n", "\nh=2 \\U+0394 für \\U+1F600\n"]},
        # ezdxf keeps the form as it stands and decodes it to the letter.
        "read": {"plan.dxf": {"layers": ["Δ-Achse"], "texts": ["h=2 Δ für"]}},
    },
    {
        "name": "the first check without presets goes on with what the dialog saved",
        # The text lands on layer 0 while there are no presets (the dialog is left
        # twice); the check's dialog then saves them, and the check uses them at once.
        "input": "TEXT\n\nAbbrechen\n\nAbbrechen\n0,5\nHinweis\nLAYERVORGABEPRUEFEN\n\n"
                 "203=Schraffur\n204=Bemassung\n205=Beschriftung\n209#Rot\n210#Grün\n212#Blau\n"
                 "Speichern\nJa\nENTLIST\nQUIT\n",
        "printed": ["\nText: 1 von 1 Objekt nicht auf Layer \"Beschriftung\" (0: 1)\n"
                    "Objekte auf ihre Vorgabelayer verschieben? [Ja/Nein/Liste/Kategorien] <Nein>: Ja\n"
                    "\nText: 1 Objekt auf Layer \"Beschriftung\" verschoben.\n",
                    '1: TEXT  Layer: Beschriftung  Punkte: (0,5)  Text: "Hinweis"'],
        "not_printed": ["Ohne Layervoreinstellung wird nichts geprüft."],
        "files": {"clayer.ini": ["Layername=Beschriftung", "Layerfarbe=5"]},
    },
    {
        "name": "message box as one line with its button",
        "input": "HATCH\nOK\nESC\nESC\nQUIT\n",
        "printed": ["\n[Achtung !!!] Layervoreinstellung nicht gefunden  [OK]\nAntwort: OK\n"],
        "files": {},
    },
]


def read_problems(path, expected):
    """What ezdxf reads differently from expected: the layers and the starts of the
    texts, each with its \\U+XXXX forms decoded."""
    doc = ezdxf.readfile(path)
    layers = [ezdxf.decode_dxf_unicode(layer.dxf.name) for layer in doc.layers]
    texts = [ezdxf.decode_dxf_unicode(e.plain_text()) for e in doc.modelspace().query("TEXT")]
    problems = [f"ezdxf reads no layer {name!r} in {layers}" for name in expected["layers"]
                if name not in layers]
    problems += [f"ezdxf reads no text starting {text!r} in {texts}" for text in expected["texts"]
                 if not any(t.startswith(text) for t in texts)]
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, work = argv[1], argv[2]
    os.makedirs(work, exist_ok=True)
    failures = 0
    for number, case in enumerate(CASES):
        session = os.path.join(work, f"case{number}.txt")
        with open(session, "w", encoding="utf-8") as f:
            f.write(case["input"])
        presets = os.path.join(work, f"case{number}.ini")
        written = "".join(line + "\r\n" for line in case.get("presets", []))
        if os.path.exists(presets):
            os.remove(presets)
        if written:
            with open(presets, "w", encoding="cp1252", newline="") as f:
                f.write(written)
        folder = os.path.join(work, f"case{number}")
        status, out, err = run_session.transcript(build, session, folder)
        out = out.replace("\r\n", "\n")
        problems = run_session.end_problems(status, err)
        for text in case["printed"]:
            if text not in out:
                problems.append(f"not printed: {text!r}")
        for text in case.get("said", []):
            if text not in err:
                problems.append(f"not said at the end: {text!r} in {err!r}")
        for text in case.get("not_printed", []):
            if text in out:
                problems.append(f"printed, but should not be: {text!r}")
        for name, parts in case["files"].items():
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                problems.append(f"{name} missing")
                continue
            with open(path, encoding="cp1252") as f:
                contents = f.read()
            for part in parts:
                if part not in contents:
                    problems.append(f"{name} lacks {part!r}")
        for name, expected in case.get("read", {}).items():
            if os.path.exists(os.path.join(folder, name)):
                problems.extend(read_problems(os.path.join(folder, name), expected))
        if written:
            with open(presets, encoding="cp1252", newline="") as f:
                if f.read() != written:
                    problems.append(f"the session changed {presets}")
        for name in case.get("absent", []):
            if os.path.exists(os.path.join(folder, name)):
                problems.append(f"{name} was written")
        if problems:
            failures += 1
            print(f"case '{case['name']}':")
            for problem in problems:
                print(f"  {problem}")
            print("  transcript:\n    " + out.replace("\n", "\n    "))
    print("every case as expected" if not failures else "cases above failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
