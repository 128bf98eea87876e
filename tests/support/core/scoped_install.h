#pragma once
// Installs a hook (message box, file prompt) for the life of the object and
// puts the previous one back.
template <class T, T* (*Set)(T*)> class CScopedInstall {
public:
    explicit CScopedInstall(T* hook) : m_previous(Set(hook)) {}
    ~CScopedInstall() { Set(m_previous); }
    CScopedInstall(const CScopedInstall&) = delete;
    CScopedInstall& operator=(const CScopedInstall&) = delete;

private:
    T* m_previous;
};

// A scripted hook installed while it lives.
template <class Script, class T, T* (*Set)(T*)> class CInstalledScript : public Script {
private:
    CScopedInstall<T, Set> m_install{this};
};
