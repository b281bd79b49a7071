# Everything that the programs read at run time is put under `assets/` beside them by `glacet_assets`.

set(GLACET_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(GLACET_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${GLACET_ASSETS})

# Templates and data are read as they are written.
foreach(folder ui data)
    file(CREATE_LINK ${GLACET_ASSET_SOURCES}/${folder} ${GLACET_ASSETS}/${folder} SYMBOLIC)
endforeach()

# The fonts are the system's.
function(glacet_link_font name file)
    find_file(GLACET_FONT_${name} ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/woowa-bm truetype/nanum)
    file(MAKE_DIRECTORY ${GLACET_ASSETS}/fonts)
    file(CREATE_LINK ${GLACET_FONT_${name}} ${GLACET_ASSETS}/fonts/${name}.ttf SYMBOLIC)
endfunction()
glacet_link_font(Latin BMJUA_ttf.ttf)
glacet_link_font(Korean NanumGothicBold.ttf)

# Each asset builder under tools/ adds its own step to this target.
add_custom_target(glacet_assets ALL)
