/*
 * Keeps only argv[0], or the built-in name when none is given.
 */
#include "ui/shell/toolkit_arguments.h"

CToolkitArguments::CToolkitArguments(int argc, char** argv) {
    if (argc > 0 && argv && argv[0]) m_argv[0] = argv[0];
}
