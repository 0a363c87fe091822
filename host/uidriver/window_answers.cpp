/*
 * Turns one line of text into the messages a dialog or message box would get from a user's click
 * or typing. Each answer function tries its readings in a fixed order, finds the target among the
 * window's visible direct children, and sends WM_COMMAND synchronously, so the handler has
 * finished when the result comes back. The result says whether the line was understood, with the
 * command sent or a German hint. Nothing here waits or loops for input: the caller reads lines,
 * checks WindowStillOpen after each, and uses CloseAtEndOfInput when there are no more.
 */
#include "uidriver/window_answers.h"

#include <ctype.h>
#include <limits.h>
#include <stdlib.h>

#include "uidriver/window_snapshot.h"

namespace {

const char kBoxHint[] = "\nUnbekannte Antwort. M\xF6glich: leere Zeile oder OK, ESC, "
                        "oder die Aufschrift eines Knopfes.";
const char kDialogHint[] = "\nUnbekannte Antwort. M\xF6glich: <id>=<Text>, <id>#<Position>, "
                           "ein Knopf (Aufschrift oder id), ESC, ENTER.";

std::string Upper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        // The cast matters: toupper is undefined for negative values, which umlauts have where
        // char is signed.
        c = char(toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

bool SameText(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// The out-of-range case is kept apart so that a dialog can answer it with a hint about the id
// instead of the general one.
enum NumberKind {
    kNoNumber,
    kNumber,
    kNumberOutOfRange, // digits all the same, but no control id or list position
};

// A whole decimal number, optionally negative, in the range of an int. A longer
// one is never wrapped into that range: it would name some other control.
NumberKind ParseNumber(const std::string& text, int& value) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    // Empty text and a lone minus sign are no numbers.
    if (i == text.size()) {
        return kNoNumber;
    }
    // The negative side reaches one further: 2147483648 is accepted with a minus sign and out of
    // range without.
    const long long limit = i ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool inRange = true;
    for (size_t k = i; k < text.size(); ++k) {
        if (!isdigit(static_cast<unsigned char>(text[k]))) {
            return kNoNumber;
        }
        // Adding stops at the first overflow, so magnitude cannot outgrow long long however many
        // digits follow. The digit check goes on, so 99999999999x is still no number. On both
        // failures value is left alone.
        if (inRange) {
            magnitude = magnitude * 10 + (text[k] - '0');
            inRange = magnitude <= limit;
        }
    }
    if (!inRange) {
        return kNumberOutOfRange;
    }
    value = static_cast<int>(i ? -magnitude : magnitude);
    return kNumber;
}

std::string NoControlHint(const std::string& id) {
    return "\nKein Steuerelement mit der id " + id + ".";
}

std::string NoComboBoxHint(const std::string& id) {
    return "\nKein Kombinationsfeld mit der id " + id + ".";
}

bool IsButton(HWND hControl) {
    return SameText(ClassName(hControl), "Button");
}

// Buttons a user can press: shown, and no group boxes.
bool IsPressable(HWND hControl) {
    if (!IsButton(hControl) || !IsShown(hControl)) {
        return false;
    }
    // The type is a number in the low style bits, not a flag, so it is masked and compared whole.
    // Check boxes and radio buttons pass as pressable too.
    LONG type = GetWindowLongA(hControl, GWL_STYLE) & BS_TYPEMASK;
    return type != BS_GROUPBOX;
}

// Compares without mnemonics and without regard to case, so "speichern" finds "&Speichern". With
// equal captions the first child in window order wins.
HWND FindButtonByCaption(HWND hParent, const std::string& caption) {
    for (HWND child = GetWindow(hParent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsPressable(child) && SameText(WithoutMnemonics(WindowText(child)), caption)) {
            return child;
        }
    }
    return nullptr;
}

HWND FirstButton(HWND hParent) {
    for (HWND child = GetWindow(hParent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsPressable(child)) {
            return child;
        }
    }
    return nullptr;
}

int PressableCount(HWND hParent) {
    int count = 0;
    for (HWND child = GetWindow(hParent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsPressable(child)) {
            ++count;
        }
    }
    return count;
}

// Sent rather than posted, so the handler and any nested window it opens are done on return. The
// id goes in the low word and the code in the high word: id 1001 with code 1 gives 0x000103E9.
void SendCommand(HWND hWnd, int id, int code, HWND hControl) {
    SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)),
                 reinterpret_cast<LPARAM>(hControl));
}

AnswerResult Pressed(HWND hWnd, HWND hButton) {
    // Read before sending, since the handler may destroy the button.
    int id = ControlId(hButton);
    SendCommand(hWnd, id, BN_CLICKED, hButton);
    return {kAnswerDone, id, std::string()};
}

AnswerResult Unknown(const std::string& hint) {
    return {kAnswerUnknown, 0, hint};
}

// The German names of the message box's buttons, so that an answer reads the same
// whatever language the system shows the buttons in.
struct StandardButton {
    int id;
    const char* name;
};
// Two names stand for two ids each; FindStandardButton takes the first one the box really shows,
// so "Abbrechen" means IDCANCEL before IDABORT. The literal for IDCLOSE is split because the e
// after \xDF is a hex digit and would be read as part of the escape.
const StandardButton kStandardButtons[] = {
    {IDOK, "OK"},
    {IDCANCEL, "Abbrechen"},
    {IDABORT, "Abbrechen"},
    {IDRETRY, "Wiederholen"},
    {IDIGNORE, "Ignorieren"},
    {IDYES, "Ja"},
    {IDNO, "Nein"},
    {IDCLOSE, "Schlie\xDF"
              "en"},
    {IDHELP, "Hilfe"},
    {IDTRYAGAIN, "Wiederholen"},
    {IDCONTINUE, "Weiter"},
};

HWND FindStandardButton(HWND hBox, const std::string& name) {
    for (const StandardButton& b : kStandardButtons) {
        if (SameText(name, b.name)) {
            HWND button = FindControl(hBox, b.id);
            if (button && IsPressable(button)) {
                return button;
            }
        }
    }
    return nullptr;
}

// The id the dialog manager gives Enter: the default button's, else IDOK.
int DefaultCommand(HWND hWnd) {
    LRESULT defId = SendMessageA(hWnd, DM_GETDEFID, 0, 0);
    // The low word is an id only if the high word is DC_HASDEFID.
    return HIWORD(defId) == DC_HASDEFID ? int(LOWORD(defId)) : IDOK;
}

AnswerResult ClickButton(HWND hDialog, HWND hButton) {
    // WM_COMMAND sent directly would reach the handler even for a disabled button, so the state
    // has to be checked here.
    if (!IsWindowEnabled(hButton)) {
        return Unknown("\nDieser Knopf ist gesperrt.");
    }
    return Pressed(hDialog, hButton);
}

AnswerResult SetControlText(HWND hDialog, int id, const std::string& text) {
    HWND control = FindControl(hDialog, id);
    if (!control) {
        return Unknown(NoControlHint(std::to_string(id)));
    }
    // Typing into the field of a drop-down box leaves no entry picked, and the box
    // tells its parent of the edit.
    const bool typedIntoList = SameText(ClassName(control), "ComboBox") &&
                               (GetWindowLongA(control, GWL_STYLE) & 3) == CBS_DROPDOWN;
    if (typedIntoList) {
        // Has to come before the text is set, because clearing the selection also empties the edit
        // field.
        SendMessageA(control, CB_SETCURSEL, WPARAM(-1), 0);
    }
    SetWindowTextA(control, text.c_str());
    if (typedIntoList) {
        SendCommand(hDialog, id, CBN_EDITCHANGE, control);
    }
    return {kAnswerDone, 0, std::string()};
}

// Takes a position or an entry's name. A number is read as a position first, so an entry called
// "3" cannot be picked by that name. With three entries, 0 to 2 are valid, while 3, -1, an empty
// text and an oversized number get the position hint.
AnswerResult SelectPosition(HWND hDialog, int id, const std::string& positionText) {
    HWND control = FindControl(hDialog, id);
    if (!control || !SameText(ClassName(control), "ComboBox")) {
        return Unknown(NoComboBoxHint(std::to_string(id)));
    }
    int position = 0;
    int count = int(SendMessageA(control, CB_GETCOUNT, 0, 0));
    NumberKind number = ParseNumber(positionText, position);
    bool given = number == kNumber;
    if (number == kNoNumber && !positionText.empty()) {
        // An entry by its name, as a person reads the list.
        position = int(SendMessageA(control, CB_FINDSTRINGEXACT, WPARAM(-1),
                                    reinterpret_cast<LPARAM>(positionText.c_str())));
        if (position < 0) {
            return Unknown("\nEinen Eintrag \"" + positionText + "\" gibt es in " +
                           std::to_string(id) + " nicht.");
        }
        given = true;
    }
    if (!given || position < 0 || position >= count) {
        return Unknown("\nPosition " + positionText + " gibt es in " + std::to_string(id) +
                       " nicht (0 bis " + std::to_string(count - 1) + ").");
    }
    SendMessageA(control, CB_SETCURSEL, WPARAM(position), 0);
    // CB_SETCURSEL does not notify the parent, so the dialog would not react to the new choice
    // without this.
    SendCommand(hDialog, id, CBN_SELCHANGE, control);
    return {kAnswerDone, 0, std::string()};
}

} // namespace

std::string WithoutMnemonics(const std::string& caption) {
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // Skips the second ampersand of a pair, or it would be read as a mnemonic. "A && &B"
            // becomes "A & B", and a single one at the end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                plain += '&';
                ++i;
            }
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

bool WindowStillOpen(HWND hWnd) {
    return IsWindow(hWnd) && IsWindowVisible(hWnd);
}

// Tries the fixed words first, then the captions shown, then the German names, then a numeric id.
// The fixed words win over a button with the same caption.
AnswerResult AnswerMessageBox(HWND hBox, const std::string& line) {
    const std::string upper = Upper(line);
    if (line.empty() || upper == "ENTER") {
        HWND button = FindControl(hBox, DefaultCommand(hBox));
        // The default id may have no visible button, as IDOK in a box with only Yes and No; the
        // first button then stands in for it.
        if (!button || !IsPressable(button)) {
            button = FirstButton(hBox);
        }
        return button ? Pressed(hBox, button) : Unknown(kBoxHint);
    }
    if (upper == "OK") {
        HWND ok = FindControl(hBox, IDOK);
        return ok ? Pressed(hBox, ok) : Unknown(kBoxHint);
    }
    if (upper == "ESC") {
        HWND cancel = FindControl(hBox, IDCANCEL);
        // A box with several buttons and no cancel refuses ESC.
        if (!cancel && PressableCount(hBox) == 1) {
            // A box with nothing but OK takes Escape as OK.
            cancel = FindControl(hBox, IDOK);
        }
        return cancel ? Pressed(hBox, cancel) : Unknown(kBoxHint);
    }
    // The captions shown go before the German names, so a box's own wording decides.
    HWND button = FindButtonByCaption(hBox, line);
    if (!button) {
        button = FindStandardButton(hBox, line);
    }
    int id = 0;
    if (!button && ParseNumber(line, id) == kNumber) {
        button = FindControl(hBox, id);
        if (button && !IsPressable(button)) {
            button = nullptr;
        }
    }
    return button ? Pressed(hBox, button) : Unknown(kBoxHint);
}

AnswerResult AnswerDialog(HWND hDialog, const std::string& line) {
    const std::string upper = Upper(line);
    if (upper == "ESC") {
        // Sent even if there is no such button, in which case the control handle is null.
        SendCommand(hDialog, IDCANCEL, BN_CLICKED, FindControl(hDialog, IDCANCEL));
        return {kAnswerDone, IDCANCEL, std::string()};
    }
    if (upper == "ENTER") {
        int id = DefaultCommand(hDialog);
        SendCommand(hDialog, id, BN_CLICKED, FindControl(hDialog, id));
        return {kAnswerDone, id, std::string()};
    }
    // Only the first mark splits the line: 1001=a=b#c sets the text a=b#c. If what precedes it is
    // no number, the whole line is tried as a caption below.
    size_t mark = line.find_first_of("=#");
    int id = 0;
    NumberKind idKind =
        mark == std::string::npos ? kNoNumber : ParseNumber(line.substr(0, mark), id);
    if (idKind == kNumberOutOfRange) {
        const std::string idText = line.substr(0, mark);
        return Unknown(line[mark] == '=' ? NoControlHint(idText) : NoComboBoxHint(idText));
    }
    if (idKind == kNumber) {
        if (line[mark] == '=') {
            return SetControlText(hDialog, id, line.substr(mark + 1));
        }
        return SelectPosition(hDialog, id, line.substr(mark + 1));
    }
    if (!line.empty()) {
        // A caption made of digits wins over a control with that id.
        if (HWND button = FindButtonByCaption(hDialog, line)) {
            return ClickButton(hDialog, button);
        }
        NumberKind lineKind = ParseNumber(line, id);
        if (lineKind == kNumberOutOfRange) {
            return Unknown(NoControlHint(line));
        }
        if (lineKind == kNumber) {
            HWND control = FindControl(hDialog, id);
            if (control && IsPressable(control)) {
                return ClickButton(hDialog, control);
            }
            // A control that exists but is no button falls through to the general hint, which
            // shows how to fill a field.
            if (!control) {
                return Unknown(NoControlHint(std::to_string(id)));
            }
        }
    }
    return Unknown(kDialogHint);
}

int CloseAtEndOfInput(HWND hWnd, bool isMessageBox) {
    int command = IDCANCEL;
    if (isMessageBox) {
        HWND button = FindControl(hWnd, IDOK);
        if (!button) {
            button = FindControl(hWnd, IDCANCEL);
        }
        if (!button) {
            button = FirstButton(hWnd);
        }
        command = button ? ControlId(button) : IDCANCEL;
        // The command is sent first so that the handler can close the window in its own way.
        SendCommand(hWnd, command, BN_CLICKED, button);
    } else {
        SendCommand(hWnd, IDCANCEL, BN_CLICKED, FindControl(hWnd, IDCANCEL));
    }
    if (WindowStillOpen(hWnd)) {
        // Reached when the handler kept the window open; the modal call then returns the same
        // command that was sent.
        EndDialog(hWnd, command);
    }
    return command;
}
