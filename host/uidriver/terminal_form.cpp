/*
 * Shows dialogs and message boxes as text and explains how to answer them. TerminalForm lists the
 * visible child windows, parts them into group boxes, buttons and the rest, gathers the rest into
 * rows by height, spreads each row over columns and prints a padded table with the buttons below.
 * The steps after Items pass on pointers to its entries, so that vector has to stay alive and
 * unchanged until the text is built. TerminalBox and AnswerGrammar read the windows on their own.
 */
#include "uidriver/terminal_form.h"

#include <algorithm>
#include <vector>

#include "dialogs/color_index_chooser.h"
#include "dialogs/color_list.h"
#include "dialogs/color_palette.h"
#include "uidriver/window_answers.h"
#include "uidriver/window_snapshot.h"

namespace {

// kField is also the rest: whatever is neither a label, a group box nor a push button.
enum ItemKind { kLabel, kGroup, kButton, kField };

struct Item {
    HWND hWnd;
    ItemKind kind;
    RECT rect; // in the dialog's client coordinates
    std::string shown;
};

bool IsClass(HWND hWnd, const char* name) {
    return lstrcmpiA(ClassName(hWnd).c_str(), name) == 0;
}

ItemKind KindOf(HWND hControl) {
    LONG style = GetWindowLongA(hControl, GWL_STYLE);
    if (IsClass(hControl, "Static")) {
        return kLabel;
    }
    if (IsClass(hControl, "Button")) {
        // The button type is a number in the low style bits, not a flag, so it is masked out and
        // compared whole. Check boxes and radio buttons fall through to kField.
        LONG type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            return kGroup;
        }
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            return kButton;
        }
    }
    return kField;
}

std::string ListEntry(HWND hCombo, int position) {
    int length = int(SendMessageA(hCombo, CB_GETLBTEXTLEN, WPARAM(position), 0));
    // CB_ERR, which is negative, comes back for a position the list does not have.
    if (length < 0) {
        return std::string();
    }
    // One more for the closing zero, which the length leaves out.
    std::vector<char> text(size_t(length) + 1, '\0');
    SendMessageA(hCombo, CB_GETLBTEXT, WPARAM(position), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

// The host's colour box draws its list itself; a colour index in its text is shown
// with the colour's name.
bool IsColorBox(HWND hCombo) {
    return (GetWindowLongA(hCombo, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0;
}

// Looks in the named list first and uses the general name for other indexes from 1 to 255. A
// negative index skips the loop; it and an unlisted index outside that range give an empty name.
std::string ColorName(const std::string& text) {
    int index = ColorIndexFromText(text.c_str());
    for (int i = 0; index >= 0 && i < kColorListSize; ++i) {
        if (kColorList[i].colorIndex == index) {
            return kColorList[i].name;
        }
    }
    return index >= 1 && index <= 255 ? IndexedColorName(index) : std::string();
}

// Begins with the control's id, because answers name a field by it. A combo box with entry 1
// chosen reads 209 Rot (#1), one with free text 209 "30", and a ticked check box 210 [x] and its
// caption.
std::string FieldText(HWND hControl) {
    std::string shown = std::to_string(ControlId(hControl)) + " ";
    std::string text = WindowText(hControl);
    if (IsClass(hControl, "ComboBox")) {
        int selected = int(SendMessageA(hControl, CB_GETCURSEL, 0, 0));
        if (selected >= 0) {
            return shown + ListEntry(hControl, selected) + " (#" + std::to_string(selected) + ")";
        }
        shown += "\"" + text + "\"";
        std::string name = IsColorBox(hControl) ? ColorName(text) : std::string();
        return name.empty() ? shown : shown + " = " + name;
    }
    if (IsClass(hControl, "Button")) {
        bool checked = SendMessageA(hControl, BM_GETCHECK, 0, 0) == BST_CHECKED;
        return shown + (checked ? "[x] " : "[ ] ") + WithoutMnemonics(text);
    }
    return shown + "\"" + text + "\"";
}

std::vector<Item> Items(HWND hDialog) {
    std::vector<Item> items;
    for (HWND child = GetWindow(hDialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsShown(child)) {
            continue;
        }
        Item item{child, KindOf(child), {}, std::string()};
        GetWindowRect(child, &item.rect);
        // A RECT is two points, so one call maps both corners from the screen to the dialog.
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&item.rect), 2);
        if (item.kind == kLabel) {
            LONG type = GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
            item.shown = WindowText(child);
            // Icons, bitmaps and labels without text have nothing to print and could start a row
            // of their own.
            if (type == SS_ICON || type == SS_BITMAP || item.shown.empty()) {
                continue;
            }
            item.shown = WithoutMnemonics(item.shown);
        } else if (item.kind == kField) {
            item.shown = FieldText(child);
        } else {
            item.shown = WithoutMnemonics(WindowText(child));
        }
        items.push_back(item);
    }
    return items;
}

std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// Tops closer than this (a little under a text line) belong to one row.
int RowTolerance(HWND hDialog) {
    // Dialog units depend on the dialog's font: 6 of them are three quarters of its character
    // height, so 12 pixels at a height of 16.
    RECT units = {0, 0, 4, 6};
    MapDialogRect(hDialog, &units);
    return units.bottom > 0 ? units.bottom : 8;
}

struct Row {
    int top;
    std::vector<const Item*> labels;
    std::vector<const Item*> fields;
};

bool ByLeft(const Item* a, const Item* b) {
    return a->rect.left < b->rect.left;
}

// The group boxes and the buttons, each from left to right, and the labels and
// fields from top to bottom.
struct FormParts {
    std::vector<const Item*> groups;
    std::vector<const Item*> buttons;
    std::vector<const Item*> placed;
};

FormParts PartsOf(const std::vector<Item>& items) {
    FormParts parts;
    for (const Item& item : items) {
        if (item.kind == kGroup) {
            parts.groups.push_back(&item);
        } else if (item.kind == kButton) {
            parts.buttons.push_back(&item);
        } else {
            parts.placed.push_back(&item);
        }
    }
    std::sort(parts.groups.begin(), parts.groups.end(), ByLeft);
    std::sort(parts.buttons.begin(), parts.buttons.end(), ByLeft);
    // Stable, so items with the same top keep the order of the windows. RowsOf relies on the order
    // by top.
    std::stable_sort(parts.placed.begin(), parts.placed.end(),
                     [](const Item* a, const Item* b) { return a->rect.top < b->rect.top; });
    return parts;
}

// Each row's labels and fields from left to right.
std::vector<Row> RowsOf(const std::vector<const Item*>& placed, int tolerance) {
    std::vector<Row> rows;
    for (const Item* item : placed) {
        // Measured from the row's first top, not from the item before. With a tolerance of 12,
        // tops of 10 and 18 share a row and 26 starts a new one, though it is just 8 below 18.
        if (rows.empty() || item->rect.top - rows.back().top > tolerance) {
            rows.push_back(Row{item->rect.top, {}, {}});
        }
        (item->kind == kLabel ? rows.back().labels : rows.back().fields).push_back(item);
    }
    for (Row& row : rows) {
        std::sort(row.labels.begin(), row.labels.end(), ByLeft);
        std::sort(row.fields.begin(), row.fields.end(), ByLeft);
    }
    return rows;
}

// A field belongs to the group box around its middle; fields outside every group
// box come after the group columns, one column each.
size_t ColumnOf(const Item* field, const std::vector<const Item*>& groups, size_t& spare) {
    // Compares left and right edges alone, so height plays no part. groups runs from left to
    // right, and the first box that fits is taken.
    int middle = (field->rect.left + field->rect.right) / 2;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (middle >= groups[g]->rect.left && middle <= groups[g]->rect.right) {
            return g;
        }
    }
    // spare counts the fields outside the boxes in the current row: with two boxes the first gets
    // column 2 and the next column 3.
    return groups.size() + spare++;
}

// The rows' texts as a table: a label column, then one column per group box and
// one per field outside them, each as wide as its widest text.
struct Grid {
    // labels and cells have one entry per row; a row of cells may be shorter than widths.
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> cells;
    size_t labelWidth = 0;
    std::vector<size_t> widths;
};

Grid GridOf(const std::vector<Row>& rows, const std::vector<const Item*>& groups) {
    Grid grid;
    grid.labels.resize(rows.size());
    grid.cells.resize(rows.size());
    // Starts with the groups, so a box without fields still has a column for its caption.
    size_t columns = groups.size();
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string& label = grid.labels[r];
        for (const Item* item : rows[r].labels) {
            label += (label.empty() ? "" : " ") + item->shown;
        }
        grid.labelWidth = std::max(grid.labelWidth, label.size());
        std::vector<std::string>& cells = grid.cells[r];
        // Starts again in each row, so loose fields of different rows share columns.
        size_t spare = 0;
        for (const Item* field : rows[r].fields) {
            size_t column = ColumnOf(field, groups, spare);
            if (cells.size() <= column) {
                cells.resize(column + 1);
            }
            cells[column] += (cells[column].empty() ? "" : " ") + field->shown;
            columns = std::max(columns, column + 1);
        }
    }
    grid.widths.assign(columns, 0);
    for (size_t g = 0; g < groups.size(); ++g) {
        // The caption counts as a text of its column, so a long one does not push the later
        // captions out of line.
        grid.widths[g] = groups[g]->shown.size();
    }
    for (const std::vector<std::string>& row : grid.cells) {
        for (size_t c = 0; c < row.size(); ++c) {
            grid.widths[c] = std::max(grid.widths[c], row[c].size());
        }
    }
    return grid;
}

const char kIndent[] = "  ";

std::string WithoutTrailingSpaces(const std::string& line) {
    // For a line of blanks find_last_not_of gives npos, and adding 1 makes that 0, so the result
    // is empty.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// The group boxes' captions over their columns, then one line per row.
std::string GridLines(const Grid& grid, const std::vector<const Item*>& groups) {
    std::string lines;
    if (!groups.empty()) {
        std::string header = kIndent + Padded("", grid.labelWidth);
        for (size_t g = 0; g < groups.size(); ++g) {
            header += "  " + Padded(groups[g]->shown, grid.widths[g]);
        }
        lines += "\n" + WithoutTrailingSpaces(header);
    }
    for (size_t r = 0; r < grid.cells.size(); ++r) {
        std::string line = kIndent + Padded(grid.labels[r], grid.labelWidth);
        for (size_t c = 0; c < grid.widths.size(); ++c) {
            const std::vector<std::string>& cells = grid.cells[r];
            // Short rows are filled up with empty cells; the blanks this leaves at the end are cut
            // below.
            line += "  " + Padded(c < cells.size() ? cells[c] : std::string(), grid.widths[c]);
        }
        lines += "\n" + WithoutTrailingSpaces(line);
    }
    return lines;
}

std::string ButtonLine(const std::vector<const Item*>& buttons) {
    if (buttons.empty()) {
        return std::string();
    }
    std::string line = "\n" + std::string(kIndent) + "Kn\xF6pfe:";
    for (const Item* button : buttons) {
        line += " [" + button->shown + "]";
    }
    return line;
}

} // namespace

// Takes the buttons in window order, not sorted by place as in the form, for example [Titel] Text
// [Ja] [Nein].
std::string TerminalBox(HWND hBox, const std::string& caption, const std::string& text) {
    std::string line = "\n[" + caption + "] " + text + " ";
    for (HWND child = GetWindow(hBox, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsShown(child) && IsClass(child, "Button")) {
            line += " [" + WithoutMnemonics(WindowText(child)) + "]";
        }
    }
    return line;
}

std::string TerminalForm(HWND hDialog) {
    const std::vector<Item> items = Items(hDialog);
    const FormParts parts = PartsOf(items);
    const std::vector<Row> rows = RowsOf(parts.placed, RowTolerance(hDialog));
    const Grid grid = GridOf(rows, parts.groups);
    return "\n[" + WindowText(hDialog) + "]" + GridLines(grid, parts.groups) +
           ButtonLine(parts.buttons) + "\n" + kIndent + "(? zeigt, wie man antwortet)";
}

std::string AnswerGrammar(HWND hWnd, bool isMessageBox) {
    if (isMessageBox) {
        // The literals are broken after \xFC because the c that follows is a hex digit and would
        // be read into the escape.
        return "\nAntworten auf ein Meldungsfenster:"
               "\n  leere Zeile, OK oder ENTER  dr\xFC"
               "ckt den Standardknopf (OK)"
               "\n  ESC                         bricht ab (ein Fenster nur mit OK: OK)"
               "\n  <Aufschrift>                dr\xFC"
               "ckt diesen Knopf, z. B. Ja";
    }
    std::string text =
        "\nAntworten auf einen Dialog (eine Zeile je Schritt):"
        "\n  <id>=<Text>          schreibt den Text in das Feld, wie getippt: 203=Schraffur"
        "\n  <id>#<Position>      w\xE4hlt den Eintrag der Liste an dieser Stelle (ab 0): 209#2"
        "\n  <id>#<Eintrag>       w\xE4hlt den Eintrag dieses Namens: 209#Rot"

        "\n  <Aufschrift> / <id>  dr\xFC"
        "ckt den Knopf: Speichern"
        "\n  ESC / ENTER          Abbrechen / Standardknopf (OK) des Dialogs"
        "\n  ?                    diese Hilfe und das Fenster noch einmal";
    // The lists of the combo boxes, each distinct list once.
    std::vector<std::string> lists;
    // Runs in step with lists: owners[i] holds the ids of the boxes that show lists[i].
    std::vector<std::string> owners;
    bool colorBox = false;
    for (HWND child = GetWindow(hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsShown(child) || !IsClass(child, "ComboBox")) {
            continue;
        }
        colorBox = colorBox || IsColorBox(child);
        std::string entries;
        int count = int(SendMessageA(child, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            entries += (i ? ", " : "") + std::to_string(i) + " " + ListEntry(child, i);
        }
        std::string id = std::to_string(ControlId(child));
        // Lists are the same when their printed text is equal, so boxes 209 and 211 with the same
        // entries give one line for "209, 211".
        auto known = std::find(lists.begin(), lists.end(), entries);
        if (known == lists.end()) {
            lists.push_back(entries);
            owners.push_back(id);
        } else {
            owners[size_t(known - lists.begin())] += ", " + id;
        }
    }
    for (size_t i = 0; i < lists.size(); ++i) {
        text += "\n  Eintr\xE4ge von " + owners[i] + ": " + lists[i];
    }
    // The hint is left out when no visible combo box draws its own list.
    if (colorBox) {
        text += "\n  <id>#Weitere Farben...  \xF6"
                "ffnet die Wahl jeder Farbe von 1 bis 255; dort " +
                std::to_string(kChooserNumberId) + "=<Nummer>, dann OK";
    }
    return text;
}
