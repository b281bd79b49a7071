# Everything that the programs read at run time is put under `assets/` beside them by `glacet_assets`.

set(GLACET_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(GLACET_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${GLACET_ASSETS})

# Templates and data are read as they are written.
foreach(folder ui data)
    file(CREATE_LINK ${GLACET_ASSET_SOURCES}/${folder} ${GLACET_ASSETS}/${folder} SYMBOLIC)
endforeach()

# Each asset builder under tools/ adds its own step to this target.
add_custom_target(glacet_assets ALL)
