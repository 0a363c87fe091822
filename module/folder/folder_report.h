// The report of a check of many drawings: one row a drawing and category, or one
// row for a drawing that could not be read or saved, written beside the drawings
// as Layervorgaben-Pruefung.csv and Layervorgaben-Pruefung.html.
#pragma once
#include <string>
#include <vector>

// Texts in the host's code page (Windows-1252); the files are UTF-8.
struct FolderReportRow {
    std::string file;     // its path below the folder
    std::string category; // empty for the row of a drawing that failed
    int objects = 0;
    int notOnPreset = 0;
    int moved = 0;
    int stayed = 0;
    std::string reason; // why objects stayed, or why the drawing failed
};

extern const char kFolderReportCsv[];
extern const char kFolderReportHtml[];

// The CSV: a byte order mark, a header line, the rows; fields separated by ';' and
// quoted where they hold one, a quotation mark or a line break.
std::string FolderReportCsv(const std::vector<FolderReportRow>& rows);
// The same table as one page that needs no other file, with a bar per drawing of
// what was moved and what stayed.
std::string FolderReportHtml(const std::string& title, const std::vector<FolderReportRow>& rows);

// Writes the bytes as the whole file; false when it cannot.
bool WriteReportFile(const std::string& path, const std::string& bytes);
