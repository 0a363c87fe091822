/*
 * Shows alert boxes and keeps count of them and of InitAcUiDLL calls in one shared record, which
 * resetAlertCounters replaces as a whole.
 */
#include "core/counters.h"
#include "inspect/host_view_core.h"
#include "hostapi/acui.h"
#include "hostapi/cmdline.h"
#include "hostapi/lisp.h"

#include <string>

namespace {
struct Alerts {
    int alerts = 0;
    int uiInits = 0;
    std::string lastAlert;
};

Alerts& alerts() {
    static Alerts state;
    return state;
}
} // namespace

int acedAlert(const char* message) {
    Alerts& state = alerts();
    ++state.alerts;
    // A std::string must not be built from a null pointer, so null becomes empty text.
    const std::string text = message ? message : "";
    state.lastAlert = text;
    // Blocks until the box is closed, so the record is updated beforehand.
    MessageBoxA(nullptr, text.c_str(), HOST_ALERT_CAPTION, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    return RTNORM;
}

BOOL InitAcUiDLL() {
    ++alerts().uiInits;
    return TRUE;
}

int hostInitAcUiCount() {
    return alerts().uiInits;
}

int hostAlertCount() {
    return alerts().alerts;
}

const char* hostLastAlert() {
    return alerts().lastAlert.c_str();
}

void resetAlertCounters() {
    alerts() = Alerts();
}
