set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

# glm's vectors start at zero only where this is defined. Defined for every file, it cannot depend on which header
# brings glm in first, which would give two kinds of vector in one program.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Never -ffast-math: the game relies on infinities and NaN behaving.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# With optimisation, GCC 12 raises these falsely inside the standard library's strings and vectors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
