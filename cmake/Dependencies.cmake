# Everything here comes from the Debian packages in packages.txt.

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf vorbisfile sqlite3 libcurl)
pkg_check_modules(FORMATS REQUIRED IMPORTED_TARGET libzip pugixml libcrypto)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)
find_library(JSONNET jsonnet REQUIRED)
