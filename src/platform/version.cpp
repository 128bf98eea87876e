/*
 * Returns the build-time version text and description, and a fixed notice, the latter two passed
 * through the _sj literal operator once into statics.
 */
#include "platform/version.h"

#include "platform/cp932.h"

#ifndef KX_FILE_VERSION
#error "KX_FILE_VERSION must be defined by the build"
#endif
#ifndef KX_FILE_DESCRIPTION
#error "KX_FILE_DESCRIPTION must be defined by the build"
#endif

std::string GetFileVersionText() { return KX_FILE_VERSION; }

std::string GetFileDescription() {
    // Subtracting one from sizeof leaves out the terminating null.
    static const std::string text = operator""_sj(KX_FILE_DESCRIPTION,
                                                  sizeof(KX_FILE_DESCRIPTION) - 1);
    return text;
}

std::string GetLegalCopyright() {
    static const std::string text = "Copyright (C) 2026 Quillant developers"_sj;
    return text;
}
