/*
 * Moves whole files to and from strings in binary mode, so that no line ending is translated on
 * the way.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline void WriteWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}
