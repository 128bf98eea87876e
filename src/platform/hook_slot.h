#pragma once
// The slot of a hook the user interface or a test installs (message box, file
// prompt, clock ...). Without one installed, a fallback of the core answers.
#include <atomic>

template <class T, class Fallback> class CHookSlot {
public:
    T* Get() {
        static Fallback fallback;
        T* hook = m_installed.load();
        return hook ? hook : &fallback;
    }
    // Returns the hook installed before.
    T* Set(T* hook) { return m_installed.exchange(hook); }

private:
    std::atomic<T*> m_installed{nullptr};
};
