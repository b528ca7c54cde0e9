# Text: fonts rendered once into glyph atlases, and text objects with their mark-up.
add_library(platform_text STATIC
    platform/text/GlyphFont.cpp
    platform/text/GlyphFontBatch.cpp
    platform/text/GlyphText.cpp
    platform/text/WordWrap.cpp
)
target_link_libraries(platform_text PUBLIC platform_scene ralvoria_options PRIVATE Threads::Threads)
