/*
 * Keeps which CWnd belongs to which window, in two maps under one mutex. Permanent entries point
 * to objects owned elsewhere, while temporary ones are owned here and live until
 * DeleteTemporaryWindows.
 */
#include "afx_handle_map.h"

#include <map>
#include <memory>
#include <mutex>

#include "mfc/afx_wnd.h"

namespace afx_internal {

namespace {

class HandleMap {
public:
    std::mutex lock;
    std::map<HWND, CWnd*> permanent;
    std::map<HWND, std::unique_ptr<CWnd>> temporary;
};

HandleMap& Map() {
    static HandleMap map;
    return map;
}

} // namespace

bool BindWindow(HWND hWnd, CWnd* pWnd) {
    std::lock_guard<std::mutex> guard(Map().lock);
    // emplace never replaces: binding a second object to the same window returns false and keeps
    // the first.
    return Map().permanent.emplace(hWnd, pWnd).second;
}

void UnbindWindow(HWND hWnd, CWnd* pWnd) {
    std::lock_guard<std::mutex> guard(Map().lock);
    auto it = Map().permanent.find(hWnd);
    // Removes the binding only if it is pWnd's own, so another object's stays.
    if (it != Map().permanent.end() && it->second == pWnd) {
        Map().permanent.erase(it);
    }
}

CWnd* BoundWindow(HWND hWnd) {
    std::lock_guard<std::mutex> guard(Map().lock);
    auto it = Map().permanent.find(hWnd);
    return it == Map().permanent.end() ? nullptr : it->second;
}

CWnd* TemporaryWindow(HWND hWnd) {
    std::lock_guard<std::mutex> guard(Map().lock);
    // The lookup creates an empty slot for a new window; later calls return the same object.
    std::unique_ptr<CWnd>& slot = Map().temporary[hWnd];
    if (!slot) {
        slot.reset(new CWnd);
        if (!slot) {
            Map().temporary.erase(hWnd);
            return nullptr;
        }
        // Set directly: a temporary is no binding and must not enter the permanent map.
        slot->m_hWnd = hWnd;
    }
    return slot.get();
}

void DeleteTemporaryWindows() {
    std::map<HWND, std::unique_ptr<CWnd>> doomed;
    {
        std::lock_guard<std::mutex> guard(Map().lock);
        // Swapped out under the lock and destroyed after it, so a destructor that calls back here
        // cannot deadlock on the non-recursive mutex.
        doomed.swap(Map().temporary);
    }
    // The handle is cleared first so that the destructor finds no window to act on.
    for (auto& entry : doomed) {
        entry.second->m_hWnd = nullptr;
    }
}

} // namespace afx_internal
