# The embedded assets: the generators draw the pictures and synthesize the sounds, the packer joins
# them with the fonts and the hand-made maps into one blob, and platform_assets links that blob in.
# Each step reruns only when its tool or its sources changed.
enable_language(ASM)

set(RALVORIA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
file(GLOB _asset_maps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.json)
set(_asset_pack ${RALVORIA_ASSET_DIR}/ralvoria.pack)
set(_pack_inputs)
set(_pack_arguments)

add_custom_command(OUTPUT ${RALVORIA_ASSET_DIR}/art.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${RALVORIA_ASSET_DIR}/art
    COMMAND artgen ${RALVORIA_ASSET_DIR}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${RALVORIA_ASSET_DIR}/art.stamp
    DEPENDS artgen ${RALVORIA_MAIN_FONT} ${RALVORIA_PIECES_FONT} ${_asset_maps}
    COMMENT "Drawing the pictures"
    VERBATIM)
list(APPEND _pack_inputs ${RALVORIA_ASSET_DIR}/art.stamp)
list(APPEND _pack_arguments --dir ${RALVORIA_ASSET_DIR}/art)

if(TARGET soundgen)
    add_custom_command(OUTPUT ${RALVORIA_ASSET_DIR}/sound.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${RALVORIA_ASSET_DIR}/sound
        COMMAND soundgen ${RALVORIA_ASSET_DIR}/sound
        COMMAND ${CMAKE_COMMAND} -E touch ${RALVORIA_ASSET_DIR}/sound.stamp
        DEPENDS soundgen
        COMMENT "Synthesizing the sounds"
        VERBATIM)
    list(APPEND _pack_inputs ${RALVORIA_ASSET_DIR}/sound.stamp)
    list(APPEND _pack_arguments --dir ${RALVORIA_ASSET_DIR}/sound)
endif()

list(APPEND _pack_inputs ${RALVORIA_MAIN_FONT} ${RALVORIA_PIECES_FONT})
list(APPEND _pack_arguments --file fonts/main.otf ${RALVORIA_MAIN_FONT} --file fonts/piecesofeight.ttf ${RALVORIA_PIECES_FONT})

foreach(_map IN LISTS _asset_maps)
    get_filename_component(_map_name ${_map} NAME)
    list(APPEND _pack_inputs ${_map})
    list(APPEND _pack_arguments --file maps/${_map_name} ${_map})
endforeach()

add_custom_command(OUTPUT ${_asset_pack}
    COMMAND asset_pack ${_asset_pack} ${_pack_arguments}
    DEPENDS asset_pack ${_pack_inputs}
    COMMENT "Packing the assets"
    VERBATIM)
add_custom_target(ralvoria_asset_pack DEPENDS ${_asset_pack})

set(_asset_blob_source ${RALVORIA_ASSET_DIR}/AssetPackBlob.S)
file(CONFIGURE OUTPUT ${_asset_blob_source} CONTENT [[
    .section .rodata.ralvoria_asset_pack,"a"
    .balign 16
    .globl ralvoria_asset_pack_begin
ralvoria_asset_pack_begin:
    .incbin "@_asset_pack@"
    .globl ralvoria_asset_pack_end
ralvoria_asset_pack_end:
    .byte 0
    .section .note.GNU-stack,"",%progbits
]] @ONLY)
set_source_files_properties(${_asset_blob_source} PROPERTIES OBJECT_DEPENDS ${_asset_pack})

add_library(platform_assets STATIC platform/assets/EmbeddedAssetStore.cpp ${_asset_blob_source})
add_dependencies(platform_assets ralvoria_asset_pack)
target_include_directories(platform_assets PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_assets PUBLIC ralvoria_options)
