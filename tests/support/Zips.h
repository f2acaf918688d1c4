/*
 * Builds zip archives in memory for tests, by letting libzip write one into a temporary folder and
 * reading it back, and can then falsify the size recorded in one.
 */
#pragma once

#include <zip.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/files/TemporaryFolder.h"
#include "support/Files.h"

inline std::string Zip(const std::map<std::string, std::string>& files, int method = ZIP_CM_DEFLATE) {
    const TemporaryFolder folder;
    zip_t* archive = zip_open((folder.Path() / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The last 0 of the source leaves the bytes with the caller's map. libzip reads them at
        // `zip_close`, so the map must live until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, method, 1);
    }
    zip_close(archive);
    return ReadWholeFile(folder.Path() / "zip");
}

inline std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // Each search starts from the beginning again, so `to` must not contain `from`, or this would
    // never end.
    for (size_t at; (at = bytes.find(from)) != std::string::npos;) bytes.replace(at, from.size(), to);
    return bytes;
}

/// An archive whose one file is said to have that size, in both places where a zip says so.
inline std::string ZipClaiming(std::uint32_t size) {
    const auto bytesOf = [](std::uint32_t number) {
        return std::string(reinterpret_cast<char*>(&number), sizeof number);
    };
    // The long run of one letter deflates to very little, and its length is found by its four
    // bytes as they lie in memory.
    return Replaced(Zip({{"a", std::string(123'456, 'x')}}), bytesOf(123'456), bytesOf(size));
}
