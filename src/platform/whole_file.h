#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the target's
// folder, is flushed to disk and renamed over the target, so the target is
// either the old file or the new one, never half written.
#include <string>
#include <string_view>
#include <vector>

// Returns 0, or the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& out);
int ReadWholeFile(const std::string& path, std::vector<unsigned char>& out);

// Returns 0, or the errno of the failure; on failure the target is unchanged
// and no temporary file is left behind. An existing read-only target is refused.
int WriteWholeFile(const std::string& path, std::string_view bytes);
