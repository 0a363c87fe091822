#include "uidriver/terminal_form.h"

#include <algorithm>
#include <vector>

#include "dialogs/color_index_chooser.h"
#include "dialogs/color_list.h"
#include "dialogs/color_palette.h"
#include "uidriver/window_answers.h"
#include "uidriver/window_snapshot.h"

namespace {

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
    if (length < 0) {
        return std::string();
    }
    std::vector<char> text(size_t(length) + 1, '\0');
    SendMessageA(hCombo, CB_GETLBTEXT, WPARAM(position), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

// The host's colour box draws its list itself; a colour index in its text is shown
// with the colour's name.
bool IsColorBox(HWND hCombo) {
    return (GetWindowLongA(hCombo, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0;
}

std::string ColorName(const std::string& text) {
    int index = ColorIndexFromText(text.c_str());
    for (int i = 0; index >= 0 && i < kColorListSize; ++i) {
        if (kColorList[i].colorIndex == index) {
            return kColorList[i].name;
        }
    }
    return index >= 1 && index <= 255 ? IndexedColorName(index) : std::string();
}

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
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&item.rect), 2);
        if (item.kind == kLabel) {
            LONG type = GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
            item.shown = WindowText(child);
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

} // namespace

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
    std::vector<Item> items = Items(hDialog);
    std::vector<const Item*> groups;
    std::vector<const Item*> buttons;
    std::vector<const Item*> placed;
    for (const Item& item : items) {
        if (item.kind == kGroup) {
            groups.push_back(&item);
        } else if (item.kind == kButton) {
            buttons.push_back(&item);
        } else {
            placed.push_back(&item);
        }
    }
    std::sort(groups.begin(), groups.end(), ByLeft);
    std::sort(buttons.begin(), buttons.end(), ByLeft);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Item* a, const Item* b) { return a->rect.top < b->rect.top; });

    const int tolerance = RowTolerance(hDialog);
    std::vector<Row> rows;
    for (const Item* item : placed) {
        if (rows.empty() || item->rect.top - rows.back().top > tolerance) {
            rows.push_back(Row{item->rect.top, {}, {}});
        }
        (item->kind == kLabel ? rows.back().labels : rows.back().fields).push_back(item);
    }

    // A field belongs to the group box around its middle; fields outside every
    // group box come after the group columns, one column each.
    const size_t groupColumns = groups.size();
    auto columnOf = [&](const Item* field, size_t& spare) {
        int middle = (field->rect.left + field->rect.right) / 2;
        for (size_t g = 0; g < groupColumns; ++g) {
            if (middle >= groups[g]->rect.left && middle <= groups[g]->rect.right) {
                return g;
            }
        }
        return groupColumns + spare++;
    };
    std::vector<std::vector<std::string>> cells(rows.size());
    std::vector<std::string> labels(rows.size());
    size_t columns = groupColumns;
    size_t labelWidth = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::sort(rows[r].labels.begin(), rows[r].labels.end(), ByLeft);
        std::sort(rows[r].fields.begin(), rows[r].fields.end(), ByLeft);
        for (const Item* label : rows[r].labels) {
            labels[r] += (labels[r].empty() ? "" : " ") + label->shown;
        }
        labelWidth = std::max(labelWidth, labels[r].size());
        size_t spare = 0;
        for (const Item* field : rows[r].fields) {
            size_t column = columnOf(field, spare);
            if (cells[r].size() <= column) {
                cells[r].resize(column + 1);
            }
            cells[r][column] += (cells[r][column].empty() ? "" : " ") + field->shown;
            columns = std::max(columns, column + 1);
        }
    }
    std::vector<size_t> widths(columns, 0);
    for (size_t g = 0; g < groupColumns; ++g) {
        widths[g] = groups[g]->shown.size();
    }
    for (const std::vector<std::string>& row : cells) {
        for (size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }

    const std::string indent = "  ";
    std::string form = "\n[" + WindowText(hDialog) + "]";
    if (groupColumns > 0) {
        std::string header = indent + Padded("", labelWidth);
        for (size_t g = 0; g < groupColumns; ++g) {
            header += "  " + Padded(groups[g]->shown, widths[g]);
        }
        form += "\n" + header.substr(0, header.find_last_not_of(' ') + 1);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string line = indent + Padded(labels[r], labelWidth);
        for (size_t c = 0; c < columns; ++c) {
            line += "  " + Padded(c < cells[r].size() ? cells[r][c] : std::string(), widths[c]);
        }
        form += "\n" + line.substr(0, line.find_last_not_of(' ') + 1);
    }
    if (!buttons.empty()) {
        form += "\n" + indent + "Kn\xF6pfe:";
        for (const Item* button : buttons) {
            form += " [" + button->shown + "]";
        }
    }
    form += "\n" + indent + "(? zeigt, wie man antwortet)";
    return form;
}

std::string AnswerGrammar(HWND hWnd, bool isMessageBox) {
    if (isMessageBox) {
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
    if (colorBox) {
        text += "\n  <id>#Weitere Farben...  \xF6"
                "ffnet die Wahl jeder Farbe von 1 bis 255; dort " +
                std::to_string(kChooserNumberId) + "=<Nummer>, dann OK";
    }
    return text;
}
