// A source of the module's kind, compiled with exactly the include scope of the
// module's libraries. Without a probe macro it includes what the module may see;
// with one, a header of the host or of the framework's implementation,
// which must not be found.
#if defined(PROBE_HOST_INSPECTION)
#include "inspect/host_view_core.h"
#elif defined(PROBE_HOST_CORE)
#include "core/command_stack.h"
#elif defined(PROBE_FRAMEWORK)
#include "afx_handle_map.h"
#else
#include "hostapi/editor.h"
#include "mfc/afxwin.h"
#include "presets/preset_file.h"
#endif

int moduleProbe() {
    return 0;
}
