/*
 * Turns the report rows into CSV text and an HTML page, and writes finished bytes to disk. Both
 * formats draw their cells from kColumns and Fields, so they show the same table, and both build
 * their text in the host's code page before converting it to UTF-8. An empty category marks a
 * failed drawing: its counts are left blank and its bar is replaced by a note.
 */
#include "folder/folder_report.h"
#include "presets/preset_encoding.h"
#include "presets/preset_file_handle.h"
#include "win32/unique_handle.h"

#include <windows.h>

#include <map>

const char kFolderReportCsv[] = "Layervorgaben-Pruefung.csv";
const char kFolderReportHtml[] = "Layervorgaben-Pruefung.html";

namespace {

// Quotes only where needed and doubles inner quotation marks: a;b"c becomes "a;b""c".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// The characters are replaced in a single pass, so the & of an entity just written is not escaped
// again.
std::string Html(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// A failed drawing shows blanks rather than zeros, which would read as the result of a check.
std::string Count(const FolderReportRow& row, int count) {
    return row.category.empty() ? std::string() : std::to_string(count);
}

// The columns, in the host's code page.
const char* const kColumns[] = {"Datei",      "Kategorie", "Objekte", "Nicht auf Vorgabelayer",
                                "Verschoben", "Geblieben", "Grund"};

// The order must match kColumns, and the four counts must stay at positions 2 to 5, which the HTML
// table aligns to the right.
std::vector<std::string> Fields(const FolderReportRow& row) {
    return {row.file,
            row.category,
            Count(row, row.objects),
            Count(row, row.notOnPreset),
            Count(row, row.moved),
            Count(row, row.stayed),
            row.reason};
}

struct DrawingSums {
    int moved = 0;
    int stayed = 0;
    bool failed = false;
};

} // namespace

std::string FolderReportCsv(const std::vector<FolderReportRow>& rows) {
    // The mark is UTF-8 already, so it stays outside the conversion that the lines go through.
    std::string csv = "\xEF\xBB\xBF";
    std::string line;
    for (const char* column : kColumns) {
        line += (line.empty() ? "" : ";") + CsvField(column);
    }
    csv += Utf8FromCodePage(line) + "\r\n";
    for (const FolderReportRow& row : rows) {
        line.clear();
        // A flag rather than line.empty(), since an empty first field would otherwise lose its
        // separator.
        bool first = true;
        for (const std::string& field : Fields(row)) {
            line += (first ? "" : ";") + CsvField(field);
            first = false;
        }
        csv += Utf8FromCodePage(line) + "\r\n";
    }
    return csv;
}

std::string FolderReportHtml(const std::string& title, const std::vector<FolderReportRow>& rows) {
    // Per drawing, in the order of the rows, what its bar shows.
    std::vector<std::string> order;
    // The map sorts by name, so order keeps the sequence in which the drawings came.
    std::map<std::string, DrawingSums> sums;
    // Starts at 1 so that the division below holds when no drawing has anything moved or stayed.
    int widest = 1;
    for (const FolderReportRow& row : rows) {
        if (!sums.count(row.file)) {
            order.push_back(row.file);
        }
        DrawingSums& drawing = sums[row.file];
        drawing.moved += row.moved;
        drawing.stayed += row.stayed;
        drawing.failed = drawing.failed || row.category.empty();
        widest = std::max(widest, drawing.moved + drawing.stayed);
    }
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        Html(title) +
        "</title>\n<style>\n"
        "body{font-family:sans-serif;margin:1.5em}\n"
        "table{border-collapse:collapse;margin-bottom:2em}\n"
        "th,td{border:1px solid #999;padding:2px 8px;text-align:left}\n"
        "td.n{text-align:right}\n"
        ".bar{display:inline-block;width:30em;background:#eee;white-space:nowrap}\n"
        ".bar span{display:inline-block;height:1em}\n"
        ".moved{background:#2a7}\n.stayed{background:#d54}\n"
        "</style>\n</head>\n<body>\n<h1>" +
        Html(title) + "</h1>\n";
    page += "<h2>Je Zeichnung</h2>\n<p><span class=\"moved\">&nbsp;&nbsp;</span> verschoben "
            "&nbsp; <span class=\"stayed\">&nbsp;&nbsp;</span> geblieben</p>\n<table "
            "class=\"drawings\">\n<tr><th>Datei</th><th>Verschoben</th><th>Geblieben</th>"
            "<th></th></tr>\n";
    for (const std::string& file : order) {
        const DrawingSums& drawing = sums[file];
        page += "<tr><td>" + Html(file) + "</td>";
        if (drawing.failed) {
            page += "<td></td><td></td><td>nicht gepr\xFC"
                    "ft</td></tr>\n";
            continue;
        }
        // Bars are scaled to the drawing with the largest sum. wsprintfA knows no floating point,
        // so the percentage is put together from a whole part and one digit: 1 of 3 gives 33.333,
        // printed as 33.3.
        const double moved = 100.0 * drawing.moved / widest;
        const double stayed = 100.0 * drawing.stayed / widest;
        // Only numbers go into the fixed buffer; the file's name, whatever its length, was
        // appended to the page directly.
        char bar[256];
        wsprintfA(bar,
                  "<td class=\"n\">%d</td><td class=\"n\">%d</td><td><span class=\"bar\">"
                  "<span class=\"moved\" style=\"width:%d.%d%%\"></span><span "
                  "class=\"stayed\" style=\"width:%d.%d%%\"></span></span></td></tr>\n",
                  drawing.moved, drawing.stayed, int(moved), int(moved * 10) % 10, int(stayed),
                  int(stayed * 10) % 10);
        page += bar;
    }
    page += "</table>\n<h2>Je Zeichnung und Kategorie</h2>\n<table class=\"rows\">\n<tr>";
    for (const char* column : kColumns) {
        page += std::string("<th>") + Html(column) + "</th>";
    }
    page += "</tr>\n";
    for (const FolderReportRow& row : rows) {
        page += "<tr>";
        int column = 0;
        for (const std::string& field : Fields(row)) {
            const bool number = column >= 2 && column <= 5;
            page += (number ? "<td class=\"n\">" : "<td>") + Html(field) + "</td>";
            ++column;
        }
        page += "</tr>\n";
    }
    page += "</table>\n</body>\n</html>\n";
    return Utf8FromCodePage(page);
}

// Replaces an existing report. No sharing is granted, so the call fails while another program
// holds the file open.
bool WriteReportFile(const std::string& path, const std::string& bytes) {
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return false;
    }
    // The return closes before it looks at wrote, so the handle is closed and checked after a
    // failed write too.
    const bool wrote = WriteAllBytes(file.get(), bytes);
    // A report the system could not close may not be on the disk whole.
    return file.close() && wrote;
}
