#pragma once

#include <windows.h>

#include "platform/SessionLock.h"

namespace platform {

// One pet per Windows session: the running pet holds a mutex named in the session's name space, which the
// system takes from it however it ends, and keeps a message-only window, by which a later start finds it
// and asks it to come forward.
class MutexLock : public SessionLock {
    Q_OBJECT

public:
    MutexLock() = default;
    ~MutexLock() override;
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    Outcome claim(int answerMs) override;

private:
    bool take();
    void listen();
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HANDLE mutex_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace platform
