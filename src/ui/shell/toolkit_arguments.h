#pragma once
// The command line the GUI toolkit is given: the program name alone. The tool
// takes no options, and the toolkit's own (-platform, -style, -reverse ...)
// would change how it starts, looks or reads; they are not honoured.
class CToolkitArguments {
public:
    CToolkitArguments(int argc, char** argv);
    CToolkitArguments(const CToolkitArguments&) = delete;
    CToolkitArguments& operator=(const CToolkitArguments&) = delete;

    // For QApplication, which keeps references to both for its lifetime.
    int& Argc() { return m_argc; }
    char** Argv() { return m_argv; }

private:
    char m_fallback[9] = "quillant";
    int m_argc = 1;
    char* m_argv[2] = {m_fallback, nullptr};
};
