// A function run on a thread of its own, and the wait of one thread for another,
// for the reading of a file beside what is done with it.
#pragma once
#include "win32/unique_handle.h"

#include <emmintrin.h>
#include <functional>
#include <windows.h>

// The function runs on a thread of its own, waited for at the latest when this ends.
class DxfOwnThread {
public:
    explicit DxfOwnThread(std::function<void()> work) : m_work(std::move(work)) {
        m_handle.reset(CreateThread(nullptr, 0, &DxfOwnThread::run, this, 0, nullptr));
    }
    DxfOwnThread(const DxfOwnThread&) = delete;
    DxfOwnThread& operator=(const DxfOwnThread&) = delete;
    ~DxfOwnThread() { join(); }

    bool started() const { return m_handle.valid(); }
    void join() {
        if (m_handle.valid()) {
            WaitForSingleObject(m_handle.get(), INFINITE);
            m_handle.close();
        }
    }

private:
    static DWORD WINAPI run(void* self) {
        static_cast<DxfOwnThread*>(self)->m_work();
        return 0;
    }

    std::function<void()> m_work;
    UniqueHandle m_handle;
};

// A wait of the one thread for the other is mostly short (the other hands over or
// takes the next piece within a microsecond): a few turns of pause first, then
// the processor given up.
class DxfWaiting {
public:
    __attribute__((target("sse2"))) void once() {
        if (++m_turns < kPausedTurns) {
            _mm_pause();
        } else {
            SwitchToThread();
        }
    }

private:
    static const int kPausedTurns = 200;
    int m_turns = 0;
};
