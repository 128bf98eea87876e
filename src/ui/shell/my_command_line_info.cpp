/*
 * Walks the arguments after the program name, strips a leading "-" or "/" from flags and passes
 * each to ParseParam.
 */
#include "ui/shell/my_command_line_info.h"

#include "model/common.h"

#include <vector>

void CMyCommandLineInfo::ParseParam(const std::string& param, bool /*flag*/, bool /*last*/) {
    std::vector<std::string> pieces;
    CCommon::SplitString(param, ",", pieces);
    // Each call overwrites m_param, so after ParseCommandLine it holds the last argument only.
    m_param = param;
}

void CMyCommandLineInfo::ParseCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // A null argv entry is taken as an empty argument.
        std::string arg = argv[i] ? argv[i] : "";
        const bool flag = !arg.empty() && (arg[0] == '-' || arg[0] == '/');
        ParseParam(flag ? arg.substr(1) : arg, flag, i == argc - 1);
    }
}
