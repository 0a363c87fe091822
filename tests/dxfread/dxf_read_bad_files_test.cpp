// Files the reader cannot read: each gives no document and one German line that
// names the file and, where reading stopped inside it, the line and what was
// expected there. The files are made here, from a small drawing.
#include "dxfread/dxf_read_file.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {
// Lines 1 to 18: a LINE in ENTITIES.
std::string drawing(const std::string& entity = " 10\n1.0\n 20\n2.0\n") {
    return "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n1F\n  8\n0\n" + entity +
           "  0\nENDSEC\n  0\nEOF\n";
}

std::string firstLines(const std::string& text, int count) {
    size_t at = 0;
    for (int line = 0; line < count; ++line) {
        // Steps to just behind the next line end. The text must have at least count line ends:
        // find would otherwise give npos, and npos + 1 is 0, which starts again at the front.
        at = text.find('\n', at) + 1;
    }
    return text.substr(0, at);
}

std::string hatch(const char* paths) {
    return "  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n  5\n2A\n  8\n0\n 91\n" + std::string(paths) +
           "\n 92\n2\n 72\n0\n 73\n1\n 93\n3\n 10\n0.0\n 20\n0.0\n 10\n1.0\n 20\n0.0\n 10\n1.0\n"
           " 20\n1.0\n 97\n0\n  0\nENDSEC\n  0\nEOF\n";
}

struct BadFile {
    const char* name;
    std::string bytes;
    std::string expected; // after "kann nicht geöffnet werden: "
};

// Longer than the 65536 characters a line may have. It must stay above kBadFiles: objects of one
// source file are initialized in the order of their definition, and the table copies this string.
const std::string kLongValue(70000, 'x');

const BadFile kBadFiles[] = {
    {"leer.dxf", "", "Die Datei ist leer."},
    {"zeichnung.dwg", std::string("AC1015\0\0\0\x1f\x8a", 11),
     "Das ist eine DWG-Datei, gelesen wird DXF."},
    {"binaer.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 32),
     "Byte 32: Gruppencode 2 (Name des Abschnitts) erwartet, Dateiende gefunden."},
    {"bild.dxf", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "Zeile 1: Gruppencode erwartet, \"\x89PNG\" gefunden."},
    {"nullbyte.dxf", std::string("  0\nSEC\0TION\n", 13),
     "Zeile 2: Textzeile erwartet, ein Nullbyte gefunden (keine DXF-Textdatei)."},
    {"brief.dxf", "Hallo Welt,\nhier ist kein DXF.\n",
     "Zeile 1: Gruppencode erwartet, \"Hallo Welt,\" gefunden."},
    {"mitten_im_wert.dxf", firstLines(drawing(), 11),
     "Zeile 12: Wert zu Gruppencode 10 erwartet, Dateiende gefunden."},
    {"ohne_wert_am_ende.dxf",
     firstLines(drawing(), 11).substr(0, firstLines(drawing(), 11).size() - 1),
     "Zeile 12: Wert zu Gruppencode 10 erwartet, Dateiende gefunden."},
    {"ohne_endsec.dxf", firstLines(drawing(), 14),
     "Zeile 15: \"ENDSEC\" erwartet, Dateiende gefunden."},
    {"ohne_eof.dxf", firstLines(drawing(), 16), "Zeile 17: \"EOF\" erwartet, Dateiende gefunden."},
    {"code_kein_wert.dxf", drawing(" 10\n1.0\nxyz\n2.0\n"),
     "Zeile 13: Gruppencode erwartet, \"xyz\" gefunden."},
    {"code_zu_gross.dxf", drawing(" 10\n1.0\n5000\n2.0\n"),
     "Zeile 13: Gruppencode erwartet, \"5000\" gefunden."},
    {"code_negativ.dxf", drawing(" 10\n1.0\n -1\n2.0\n"),
     "Zeile 13: Gruppencode erwartet, \" -1\" gefunden."},
    {"zahl_kein_wert.dxf", drawing(" 10\nabc\n"),
     "Zeile 12: Zahl zu Gruppencode 10 erwartet, \"abc\" gefunden."},
    {"zahl_unendlich.dxf", drawing(" 10\n1e999\n"),
     "Zeile 12: Zahl zu Gruppencode 10 erwartet, \"1e999\" gefunden."},
    {"farbe_zu_gross.dxf", drawing(" 62\n99999\n"),
     "Zeile 12: Ganzzahl (16 Bit) zu Gruppencode 62 erwartet, \"99999\" gefunden."},
    {"anzahl_zu_gross.dxf", drawing(" 90\n4294967296\n"),
     "Zeile 12: Ganzzahl (32 Bit) zu Gruppencode 90 erwartet, \"4294967296\" gefunden."},
    {"kennung_kein_hex.dxf",
     "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\nXYZ\n  0\nENDSEC\n  0\nEOF\n",
     "Zeile 8: Kennung (hexadezimal) zu Gruppencode 5 erwartet, \"XYZ\" gefunden."},
    {"kennung_105_kein_hex.dxf", drawing("105\nStandard\n"),
     "Zeile 12: Kennung (hexadezimal) zu Gruppencode 105 erwartet, \"Standard\" gefunden."},
    {"kennung_vor_klasse_kein_hex.dxf", drawing("  5\n1G\n100\nAcDbEntity\n"),
     "Zeile 12: Kennung (hexadezimal) zu Gruppencode 5 erwartet, \"1G\" gefunden."},
    {"ja_nein.dxf", drawing("290\n2\n"),
     "Zeile 12: 0 oder 1 zu Gruppencode 290 erwartet, \"2\" gefunden."},
    {"binaerdaten_ungerade.dxf", drawing("310\nABC\n"),
     "Zeile 12: Bin\xe4rdaten (hexadezimal) zu Gruppencode 310 erwartet, \"ABC\" gefunden."},
    {"schraffur_wege.dxf", hatch("2147483647"),
     "Zeile 12: 2147483647 Gruppen 92 erwartet (Anzahl in Gruppencode 91), 1 gefunden."},
    {"schraffur_negativ.dxf", hatch("-3"),
     "Zeile 12: -3 Gruppen 92 erwartet (Anzahl in Gruppencode 91), 1 gefunden."},
    {"polylinie_punkte.dxf",
     "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  5\n2B\n 90\n1000\n 10\n0.0\n 20\n0.0\n"
     "  0\nENDSEC\n  0\nEOF\n",
     "Zeile 10: 1000 Gruppen 10 erwartet (Anzahl in Gruppencode 90), 1 gefunden."},
    {"zeile_zu_lang.dxf", drawing("  1\n" + kLongValue + "\n"),
     "Zeile 12: Zeile von h\xf6"
     "chstens 65536 Zeichen erwartet, eine l\xe4ngere gefunden."},
    {"abschnitt_ohne_name.dxf", "  0\nSECTION\n  8\nENTITIES\n  0\nENDSEC\n  0\nEOF\n",
     "Zeile 3: Gruppencode 2 (Name des Abschnitts) erwartet, Gruppencode 8 gefunden."},
    {"abschnitt_im_abschnitt.dxf",
     "  0\nSECTION\n  2\nENTITIES\n  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n  0\nEOF\n",
     "Zeile 6: \"ENDSEC\" erwartet, \"SECTION\" gefunden."},
    {"vor_dem_abschnitt.dxf", "  0\nLINE\n  8\n0\n  0\nEOF\n",
     "Zeile 2: \"SECTION\" oder \"EOF\" erwartet, \"LINE\" gefunden."},
    {"kopf_ohne_variable.dxf", "  0\nSECTION\n  2\nHEADER\n  1\nAC1015\n  0\nENDSEC\n  0\nEOF\n",
     "Zeile 5: Gruppencode 9 erwartet, Gruppencode 1 gefunden."},
    {"nach_kopf_keine_variable.dxf",
     "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n  1\nx\n  0\nEOF\n",
     "Zeile 11: \"SECTION\" oder \"EOF\" erwartet, Gruppencode 1 gefunden."},
    {"variable_nach_entities.dxf", drawing().substr(0, drawing().size() - 8) + "  9\n$X\n",
     "Zeile 17: \"SECTION\" oder \"EOF\" erwartet, Gruppencode 9 gefunden."},
    {"kopf_zahl_kein_wert.dxf",
     "  0\nSECTION\n  2\nHEADER\n  9\n$LTSCALE\n 40\nabc\n  0\nENDSEC\n  0\nEOF\n",
     "Zeile 8: Zahl zu Gruppencode 40 erwartet, \"abc\" gefunden."},
    {"tabelle_ohne_ende.dxf",
     "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\n0\n  0\nENDSEC\n"
     "  0\nEOF\n",
     "Zeile 14: \"ENDTAB\" erwartet, \"ENDSEC\" gefunden."},
    {"block_im_block.dxf",
     "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n  0\nBLOCK\n  2\nB\n  0\nENDSEC\n"
     "  0\nEOF\n",
     "Zeile 10: \"ENDBLK\" erwartet, \"BLOCK\" gefunden."},
    {"objekt_ohne_null.dxf", "  0\nSECTION\n  2\nENTITIES\n  8\n0\n  0\nENDSEC\n  0\nEOF\n",
     "Zeile 5: Gruppencode 0 erwartet, Gruppencode 8 gefunden."},
};

std::string expectedLine(const std::string& path, const std::string& expected) {
    // The literal is split after \xf6 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the f of "ffnet" is one.
    return "Zeichnung \"" + path +
           "\" kann nicht ge\xf6"
           "ffnet werden: " +
           expected;
}

// The folder is set up anew before each test, and its name ends in a backslash, so that a file
// name can be appended directly.
class BadFiles : public ::testing::Test {
protected:
    void SetUp() override { m_folder = dorq_test::FreshFolder("schlechte_dateien") + "\\"; }
    std::string m_folder;
};

TEST_F(BadFiles, EachGivesItsLineAndNoDocument) {
    for (const BadFile& bad : kBadFiles) {
        const std::string path = m_folder + bad.name;
        ASSERT_TRUE(dorq_test::WriteRawFile(path, bad.bytes)) << bad.name;
        // Declared inside the loop, so that a message left from the file before cannot pass for
        // this one's.
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        // EXPECT and not ASSERT: one file that fails does not keep the rest of the table from
        // being tried.
        EXPECT_FALSE(document) << bad.name << " was read";
        EXPECT_EQ(expectedLine(path, bad.expected), failure) << bad.name;
    }
}

TEST_F(BadFiles, MissingFileAndFolder) {
    std::string failure;
    EXPECT_FALSE(readDxfFile(m_folder + "fehlt.dxf", failure));
    EXPECT_EQ(expectedLine(m_folder + "fehlt.dxf", "Die Datei gibt es nicht."), failure);
    // A missing folder on the way is reported like a missing file. failure is used again for each
    // call here; as each expected line holds a different path, a text left from the call before
    // would not match.
    EXPECT_FALSE(readDxfFile(m_folder + "fehlt\\plan.dxf", failure));
    EXPECT_EQ(expectedLine(m_folder + "fehlt\\plan.dxf", "Die Datei gibt es nicht."), failure);
    const std::string folder = m_folder + "ordner.dxf";
    // The folder has the ending of a drawing, so its name alone does not tell it from a file.
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_FALSE(readDxfFile(folder, failure));
    EXPECT_EQ(expectedLine(folder, "Das ist ein Ordner, keine Datei."), failure);
}

// A file larger than the reader takes is refused before anything is read: this
// one has no data on disk (its length is set, not written).
TEST_F(BadFiles, FileTooLargeForMemory) {
    const std::string path = m_folder + "riesig.dxf";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    LARGE_INTEGER size;
    size.QuadPart = 600LL * 1024 * 1024;
    // SetEndOfFile puts the end where the file pointer stands, so the pointer has to be moved
    // first.
    EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
    EXPECT_TRUE(SetEndOfFile(file));
    // Closed before the read: the file was opened without sharing, and while this handle is open
    // nobody else could open it.
    CloseHandle(file);
    std::string failure;
    EXPECT_FALSE(readDxfFile(path, failure));
    EXPECT_EQ(expectedLine(path, "Die Datei ist zu gro\xdf f\xfcr den Speicher (600 MB, gelesen "
                                 "werden bis zu 512 MB)."),
              failure);
    DeleteFileA(path.c_str());
}

// What the bad files break is read where it is whole: the same drawing with CR LF,
// after a UTF-8 mark, with a line of exactly the longest length, with data after
// its EOF, a hatch whose count matches its paths.
TEST_F(BadFiles, TheirSoundFormsAreRead) {
    std::string crlf;
    for (char c : drawing()) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // groups counts pairs of code and value. The plain drawing has 9: SECTION, ENTITIES, LINE, 5,
    // 8, 10, 20, ENDSEC and EOF. The longest line stands in one group that takes the place of 10
    // and 20, which makes 8. The hatch has 19: SECTION, ENTITIES, HATCH, 5, 8, 91, 92, 72, 73, 93,
    // six for the corner points, 97, ENDSEC and EOF. A changed line end, a UTF-8 mark or text
    // after EOF must not change the number.
    const struct {
        const char* name;
        std::string bytes;
        uint32_t groups;
    } sound[] = {
        {"lf.dxf", drawing(), 9},
        {"crlf.dxf", crlf, 9},
        {"utf8_zeichen.dxf", "\xEF\xBB\xBF" + drawing(), 9},
        {"ohne_letztes_zeilenende.dxf", drawing().substr(0, drawing().size() - 1), 9},
        {"laengste_zeile.dxf", drawing("  1\n" + std::string(65536, 'y') + "\n"), 8},
        {"nach_eof.dxf", drawing() + "M\xfcll\n\0\0", 9},
        {"schraffur.dxf", hatch("1"), 19},
        {"nur_eof.dxf", "  0\nEOF\n", 1},
    };
    for (const auto& file : sound) {
        const std::string path = m_folder + file.name;
        ASSERT_TRUE(dorq_test::WriteRawFile(path, file.bytes)) << file.name;
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        // ASSERT, since the next line goes through the pointer.
        ASSERT_TRUE(document) << file.name << ": " << failure;
        EXPECT_EQ(file.groups, document->groups().size()) << file.name;
    }
}
} // namespace
