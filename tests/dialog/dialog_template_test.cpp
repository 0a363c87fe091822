// The module's resources as the system reads them from Dorqmorvane.arx: dialog 103
// in German with exactly its template, and the string table.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

// A reader of the extended dialog template's words, names and alignment.
class TemplateReader {
public:
    // Keeps the pointer, not a copy, so the bytes must outlive the reader.
    TemplateReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    // Turns false at the first read past the end and stays false, so one check can cover a whole
    // run of reads.
    bool ok() const { return m_ok; }
    WORD word() {
        WORD value = 0;
        take(&value, sizeof value);
        return value;
    }
    DWORD dword() {
        DWORD value = 0;
        take(&value, sizeof value);
        return value;
    }
    // A name: an ordinal (written as "#n") or a zero-terminated UTF-16 text.
    std::string name() {
        // The first word decides the form. A lone zero word is the empty name, which the test
        // expects for the menu and the window class.
        WORD first = word();
        if (first == 0xFFFF) {
            return "#" + std::to_string(word());
        }
        std::wstring text;
        for (WORD c = first; c != 0 && m_ok; c = word()) {
            text += wchar_t(c);
        }
        // Code page 1252 is named outright, so the result does not depend on the machine's own
        // code page.
        char narrow[512] = {};
        WideCharToMultiByte(1252, 0, text.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr);
        return narrow;
    }
    // Rounds the position up, counted from the start of the template. With the values expected
    // below the header ends at byte 90, and (90 + 3) / 4 * 4 gives 92; a position already on the
    // boundary stays.
    void alignTo(size_t boundary) { m_at = (m_at + boundary - 1) / boundary * boundary; }

private:
    // All or nothing: a read that does not fit copies nothing and leaves the position alone, so
    // word() and dword() then return the zero they began with.
    void take(void* out, size_t count) {
        if (m_at + count > m_size) {
            m_ok = false;
            return;
        }
        memcpy(out, m_data + m_at, count);
        m_at += count;
    }
    const BYTE* m_data;
    size_t m_size;
    size_t m_at = 0;
    bool m_ok = true;
};

struct ControlCase {
    int number;
    DWORD id;
    const char* windowClass; // the predefined classes by atom
    const char* caption;
    short x, y, cx, cy;
    DWORD style;
};

// name() writes the class ordinal in decimal, so the atom 0x0081 reads as "#129".
const char kEdit[] = "#129";
const char kComboBox[] = "#133";
const char kButton[] = "#128";
const char kStatic[] = "#130";

// In the order of the template, since the test walks both side by side; a row moved here fails
// although its values are right.
const ControlCase kControls[] = {
    {1, 203, kEdit, "", 60, 17, 87, 13, 0x50810080},
    {2, 204, kEdit, "", 60, 36, 87, 13, 0x50810080},
    {3, 205, kEdit, "", 60, 55, 87, 13, 0x50810080},
    {4, 209, kComboBox, "", 161, 17, 75, 12, 0x50210312},
    {5, 206, kButton, "&Speichern", 65, 86, 50, 16, 0x50010000},
    {6, 2, kButton, "&Abbrechen", 124, 86, 50, 16, 0x50010000},
    {7, 3, kButton, "&Hilfe", 183, 86, 50, 16, 0x50010000},
    {8, 0xFFFFFFFF, kStatic, "Schraffur", 12, 20, 30, 8, 0x50020000},
    {9, 0xFFFFFFFF, kStatic, "Text", 12, 56, 30, 8, 0x50020000},
    {10, 0xFFFFFFFF, kStatic, "Bemassung", 12, 38, 40, 8, 0x50020000},
    {11, 0xFFFFFFFF, kButton, "Name", 54, 7, 99, 70, 0x50000007},
    {12, 0xFFFFFFFF, kButton, "Farbe", 157, 7, 85, 70, 0x50000007},
    {13, 210, kComboBox, "", 161, 36, 75, 12, 0x50210312},
    {14, 212, kComboBox, "", 161, 55, 75, 12, 0x50210312},
};

// Sublanguage 1 in the bits from 10 up and language 7 below: 1 * 1024 + 7 = 1031.
const WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

class ModuleResources : public ::testing::Test {
protected:
    void SetUp() override {
        // As a data file the module is only mapped: its entry point does not run and its imports
        // are not resolved, so the test needs no host program.
        m_module = LoadLibraryExA("Dorqmorvane.arx", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_module, nullptr) << "Dorqmorvane.arx not beside the test";
    }
    void TearDown() override {
        // TearDown also runs after the assertion in SetUp has failed, and then there is no module
        // to free.
        if (m_module) {
            FreeLibrary(m_module);
        }
    }
    // The resource's bytes, or empty when there is none in that language.
    std::vector<BYTE> resource(LPCSTR type, LPCSTR name, WORD language) {
        HRSRC found = FindResourceExA(m_module, type, name, language);
        if (!found) {
            return {};
        }
        HGLOBAL loaded = LoadResource(m_module, found);
        const BYTE* data = static_cast<const BYTE*>(LockResource(loaded));
        // Copied out, because the locked pointer is good only while the module stays loaded.
        return std::vector<BYTE>(data, data + SizeofResource(m_module, found));
    }
    HMODULE m_module = nullptr;
};

// Every read moves the reader on, so the checks must keep the order of the template's fields; one
// left out or swapped shifts all that follow.
TEST_F(ModuleResources, PresetDialogTemplate) {
    std::vector<BYTE> bytes = resource(RT_DIALOG, MAKEINTRESOURCEA(103), kGerman);
    ASSERT_FALSE(bytes.empty()) << "no dialog 103 in German (1031)";
    TemplateReader t(bytes.data(), bytes.size());
    EXPECT_EQ(t.word(), 1) << "version";
    EXPECT_EQ(t.word(), 0xFFFF) << "extended template signature";
    EXPECT_EQ(t.dword(), 0u) << "help id";
    EXPECT_EQ(t.dword(), 0u) << "extended style";
    EXPECT_EQ(t.dword(), 0x80C800C0u) << "style";
    WORD controls = t.word();
    EXPECT_EQ(controls, 14) << "controls";
    EXPECT_EQ(short(t.word()), 0) << "x";
    EXPECT_EQ(short(t.word()), 0) << "y";
    EXPECT_EQ(short(t.word()), 262) << "width";
    EXPECT_EQ(short(t.word()), 114) << "height";
    EXPECT_EQ(t.name(), "") << "menu";
    EXPECT_EQ(t.name(), "") << "window class";
    EXPECT_EQ(t.name(), "Layervorgabe") << "caption";
    EXPECT_EQ(t.word(), 8) << "font size";
    EXPECT_EQ(t.word(), 0) << "font weight";
    WORD italicAndCharset = t.word(); // one byte each
    EXPECT_EQ(LOBYTE(italicAndCharset), 0) << "italic";
    EXPECT_EQ(HIBYTE(italicAndCharset), 0) << "character set";
    EXPECT_EQ(t.name(), "MS Sans Serif") << "font";
    // Stops before the loop, since a header cut short would make every control fail as well.
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(controls, sizeof kControls / sizeof kControls[0]);
    for (const ControlCase& c : kControls) {
        // Each control starts on a 4-byte boundary, while names and the closing word before it may
        // end 2 bytes short of one.
        t.alignTo(4);
        EXPECT_EQ(t.dword(), 0u) << "help id of control " << c.number;
        EXPECT_EQ(t.dword(), 0u) << "extended style of control " << c.number;
        EXPECT_EQ(t.dword(), c.style) << "style of control " << c.number;
        EXPECT_EQ(short(t.word()), c.x) << "x of control " << c.number;
        EXPECT_EQ(short(t.word()), c.y) << "y of control " << c.number;
        EXPECT_EQ(short(t.word()), c.cx) << "width of control " << c.number;
        EXPECT_EQ(short(t.word()), c.cy) << "height of control " << c.number;
        EXPECT_EQ(t.dword(), c.id) << "id of control " << c.number;
        EXPECT_EQ(t.name(), c.windowClass) << "class of control " << c.number;
        EXPECT_EQ(t.name(), c.caption) << "caption of control " << c.number;
        // Zero also means that no further bytes follow, so the next control can be found by
        // alignment alone.
        EXPECT_EQ(t.word(), 0) << "creation data of control " << c.number;
        ASSERT_TRUE(t.ok()) << "template ends inside control " << c.number;
    }
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR list) {
    // The last parameter carries the address of the caller's vector; returning TRUE asks for the
    // next language.
    reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
    return TRUE;
}

TEST_F(ModuleResources, DialogOnlyInGerman) {
    std::vector<WORD> languages;
    EnumResourceLanguagesA(m_module, RT_DIALOG, MAKEINTRESOURCEA(103), CollectLanguage,
                           LONG_PTR(&languages));
    // Compares the whole list, so a second language fails as much as a missing German one.
    EXPECT_EQ(languages, std::vector<WORD>{kGerman});
}

TEST_F(ModuleResources, StringTable) {
    // String 100 lives in block 100 / 16 + 1 = 7, at place 100 % 16 = 4.
    std::vector<BYTE> block = resource(RT_STRING, MAKEINTRESOURCEA(7), kGerman);
    ASSERT_FALSE(block.empty()) << "no string table block 7 in German";
    const WORD* at = reinterpret_cast<const WORD*>(block.data());
    // A string is a length word and that many characters without a terminator; an absent one is a
    // lone zero word. Stepping over places 0 to 3, strings 96 to 99, leads to string 100.
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(*at, 0) << "string " << 96 + place << " should not exist";
        at += 1 + *at;
    }
    std::wstring text(reinterpret_cast<const wchar_t*>(at + 1), *at);
    EXPECT_EQ(text, L"morvane");

    char loaded[64] = {};
    // The system's own lookup, without a language named; it returns the characters copied without
    // the terminator, 7 for "morvane".
    EXPECT_EQ(LoadStringA(m_module, 100, loaded, sizeof loaded), 7);
    EXPECT_STREQ(loaded, "morvane");
}

} // namespace
