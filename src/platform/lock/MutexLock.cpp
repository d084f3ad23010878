#include "platform/lock/MutexLock.h"

#include <chrono>

namespace platform {
namespace {

const wchar_t* const kMutexName = L"Local\\Frund.OnePet";
const wchar_t* const kWindowClass = L"Frund.OnePet";
constexpr UINT kComeForward = WM_APP + 1;
constexpr LRESULT kComing = 0x46524e44;  // not the 0 of a window that does not know the request
constexpr DWORD kRetryMs = 20;

}  // namespace

MutexLock::~MutexLock() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    if (mutex_ != nullptr) {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
}

// A holder that is still starting may have no window yet: a later start waits for it, and takes its place
// if it ends first.
SessionLock::Outcome MutexLock::claim(int answerMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerMs);
    while (!take()) {
        if (const HWND holder = FindWindowExW(HWND_MESSAGE, nullptr, kWindowClass, nullptr)) {
            DWORD process = 0;
            GetWindowThreadProcessId(holder, &process);
            // Only the program the user started last may bring a window to the front: it lets the holder.
            AllowSetForegroundWindow(process);
            DWORD_PTR answer = 0;
            const bool answered = SendMessageTimeoutW(holder, kComeForward, 0, 0, SMTO_NORMAL,
                                                      static_cast<UINT>(answerMs), &answer) != 0;
            return answered && answer == static_cast<DWORD_PTR>(kComing) ? Outcome::BroughtForward
                                                                         : Outcome::NoAnswer;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Outcome::NoAnswer;
        }
        Sleep(kRetryMs);
    }
    listen();
    return Outcome::First;
}

// Abandoned by a holder that died, the mutex is this start's at once.
bool MutexLock::take() {
    mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
    if (mutex_ == nullptr) {
        return true;  // no mutex can be made: better a pet than none
    }
    const DWORD waited = WaitForSingleObject(mutex_, 0);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        return true;
    }
    CloseHandle(mutex_);
    mutex_ = nullptr;
    return false;
}

void MutexLock::listen() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MutexLock::windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

LRESULT CALLBACK MutexLock::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* lock = reinterpret_cast<MutexLock*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kComeForward && lock != nullptr) {
        emit lock->forwardRequested();
        return kComing;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace platform
