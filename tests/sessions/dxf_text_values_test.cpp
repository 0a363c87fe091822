// The values an MTEXT's text is written in: the characters of its format codes
// escaped, chunks of at most 250 bytes that split no escape, the rest in group 1;
// a TEXT's value, its carets escaped; a dimension's measurement as its style shows it.
#include "dxfwrite/dxf_tables.h"
#include "dxfwrite/dxf_text_values.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
class StringSink : public DxfSink {
public:
    bool write(const char* data, size_t size) override {
        text.append(data, size);
        return true;
    }
    std::string text;
};

typedef std::vector<std::pair<int, std::string>> Pairs;

// The (group code, value) pairs of the text written.
Pairs pairsOf(const std::string& text) {
    Pairs pairs;
    size_t at = 0;
    while (at < text.size()) {
        size_t codeEnd = text.find("\r\n", at);
        size_t valueEnd = text.find("\r\n", codeEnd + 2);
        pairs.emplace_back(std::stoi(text.substr(at, codeEnd - at)),
                           text.substr(codeEnd + 2, valueEnd - codeEnd - 2));
        at = valueEnd + 2;
    }
    return pairs;
}

Pairs written(const std::string& contents) {
    StringSink sink;
    DxfStream dxf(sink);
    mtextValue(dxf, contents);
    EXPECT_TRUE(dxf.finish());
    return pairsOf(sink.text);
}

std::string a(size_t count) {
    return std::string(count, 'a');
}

TEST(DxfTextValues, ContentsEscapeTheFormatCharactersOnly) {
    const struct {
        const char* text;
        const char* contents;
    } cases[] = {
        {"", ""},
        {"Gr\xfc\xdf"
         "e 100%%d",
         "Gr\xfc\xdf"
         "e 100%%d"},
        {"C:\\Pl\xe4ne\\P", "C:\\\\Pl\xe4ne\\\\P"},
        {"{fett}", "\\{fett\\}"},
        {"a^Jb^", "a^ Jb^ "},
        // The form of a character the code page lacks is that character to a reader.
        {"\\U+0394-Achse \\u+0394 \\U+12G4", "\\U+0394-Achse \\\\u+0394 \\\\U+12G4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.contents, mtextContents(c.text)) << "text \"" << c.text << "\"";
    }
}

// A TEXT has no format codes; of the DXF's escapes only the caret's applies.
TEST(DxfTextValues, TextValuesEscapeTheCaretOnly) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"", ""},
        {"Hoch^2 und ^J weiter", "Hoch^ 2 und ^ J weiter"},
        {"^", "^ "},
        {"^^", "^ ^ "},
        {"C:\\{Pl\xe4ne} 50%%d \\U+0394", "C:\\{Pl\xe4ne} 50%%d \\U+0394"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, textContents(c.text)) << "text \"" << c.text << "\"";
    }
}

// What a reader shows of a dimension's measurement by the host's dimension style.
TEST(DxfTextValues, MeasurementsShowToFourDecimalsWithoutTrailingZeros) {
    const struct {
        double measurement;
        const char* text;
    } cases[] = {
        {100.0, "100"},   {12.3456, "12.3456"},    {7.853981634, "7.854"},
        {0.5, "0.5"},     {0.00004, "0"},          {-0.00004, "0"},
        {-2.25, "-2.25"}, {99999.99999, "100000"}, {1234.56789, "1234.5679"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, dimensionStyleText(c.measurement)) << "measurement " << c.measurement;
    }
}

TEST(DxfTextValues, LongContentsGoInChunksOf250AndTheRestInGroupOne) {
    const struct {
        const char* name;
        std::string contents;
        Pairs pairs;
    } cases[] = {
        {"empty", "", {{1, ""}}},
        {"one chunk's worth", a(250), {{1, a(250)}}},
        {"one more", a(251), {{3, a(250)}, {1, "a"}}},
        {"two chunks' worth", a(500), {{3, a(250)}, {1, a(250)}}},
        {"past two chunks", a(501), {{3, a(250)}, {3, a(250)}, {1, "a"}}},
        {"escaped backslash across the end of a chunk",
         a(249) + "\\\\" + a(10),
         {{3, a(249)}, {1, "\\\\" + a(10)}}},
        {"escaped brace across the end of a chunk",
         a(249) + "\\{" + a(250),
         {{3, a(249)}, {3, "\\{" + a(248)}, {1, a(2)}}},
        {"escaped caret across the end of a chunk",
         a(249) + "^ " + a(1),
         {{3, a(249)}, {1, "^ a"}}},
        {"escape just inside a chunk", a(248) + "\\\\" + a(1), {{3, a(248) + "\\\\"}, {1, "a"}}},
        {"character form across the end of a chunk",
         a(246) + "\\U+0394" + a(1),
         {{3, a(246)}, {1, "\\U+0394a"}}},
        {"character form just inside a chunk",
         a(243) + "\\U+0394" + a(1),
         {{3, a(243) + "\\U+0394"}, {1, "a"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pairs, written(c.contents)) << c.name;
    }
}
} // namespace
