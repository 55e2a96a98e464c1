# What the build makes of the content. It goes to baked/ beside the programs, where they look after content/.

pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 libzstd stb yaml-0.1 fmt)

file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(brinkhold-bake ${bake_sources})
target_include_directories(brinkhold-bake PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(brinkhold-bake PRIVATE PkgConfig::BAKING)
# Every build waits for it, so it is fast in all presets.
target_compile_options(brinkhold-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(brinkhold-bake PRIVATE -fno-sanitize=all)

set(BAKED ${CMAKE_BINARY_DIR}/baked)

# The tool itself sees what has changed.
add_custom_target(baked
    COMMAND brinkhold-bake ${CMAKE_SOURCE_DIR}/content/art ${BAKED}/atlases
    COMMENT "Baking the atlases")

# bake_font(name package file...) copies a font's faces (regular, bold, italic, bold italic) and its licence.
function(bake_font name package)
    set(styles "" -Bold -Italic -BoldItalic)
    set(faces ${ARGN})
    foreach(face style IN ZIP_LISTS faces styles)
        if(face)
            configure_file(/usr/share/fonts/${face} ${BAKED}/fonts/${name}${style}.font COPYONLY)
        endif()
    endforeach()
    configure_file(/usr/share/doc/${package}/copyright ${BAKED}/fonts/${name}.licence.txt COPYONLY)
endfunction()

bake_font(Title fonts-league-spartan
    opentype/league-spartan/LeagueSpartan-Bold.otf opentype/league-spartan/LeagueSpartan-Black.otf)
bake_font(Body fonts-league-spartan
    opentype/league-spartan/LeagueSpartan-Medium.otf opentype/league-spartan/LeagueSpartan-Bold.otf)
bake_font(Journal fonts-courier-prime
    "opentype/courier-prime/Courier Prime.otf" "opentype/courier-prime/Courier Prime Bold.otf"
    "opentype/courier-prime/Courier Prime Italic.otf" "opentype/courier-prime/Courier Prime Bold Italic.otf")
bake_font(Japanese fonts-motoya-l-maruberi truetype/motoya-l-maruberi/MTLmr3m.ttf)
