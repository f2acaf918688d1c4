# `content` runs on every build: bake itself finds out what changed.

add_custom_target(content ALL
    COMMAND bake --content content --out ${PROJECT_BINARY_DIR}/resources
    COMMAND bake --content tests/content --base content --out ${PROJECT_BINARY_DIR}/fixtures
                 --packages ${PROJECT_BINARY_DIR}/fixture-packages
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking content"
    VERBATIM)
