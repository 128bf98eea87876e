#pragma once
// The command-line record. The tool takes no arguments: a parameter is split at
// "," and kept, and nothing reads it.
#include <string>

class CMyCommandLineInfo {
public:
    // One argument: `param` without its "-" or "/" when `flag` is set.
    void ParseParam(const std::string& param, bool flag, bool last);
    // Every argument after the program name.
    void ParseCommandLine(int argc, char** argv);

    std::string m_param;
};
