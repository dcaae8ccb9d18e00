# The game's own pictures: every SVG source under assets/art/ is rasterised by rsvg-convert into
# <build>/art/ at the size the source states (the manifest's), one build step per picture so that
# Ninja runs them in parallel and redraws only what changed. The host and the test harness search
# that folder after the asset folder; without rsvg-convert the game keeps its placeholder art.
# Each picture is also written as QOI beside its PNG (tools/art/qoi_encode.cpp): the same pixels,
# which the game reads several times faster than the PNG.
set(TARNWICK_ART_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets/art)
set(TARNWICK_ART_DIR ${CMAKE_BINARY_DIR}/art)

find_program(RSVG_CONVERT rsvg-convert)
file(GLOB_RECURSE ART_SOURCES CONFIGURE_DEPENDS ${TARNWICK_ART_SOURCE_DIR}/*.svg)

set(ART_PICTURES)
add_executable(qoi_encode ${PROJECT_SOURCE_DIR}/tools/art/qoi_encode.cpp)
target_link_libraries(qoi_encode PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
if(RSVG_CONVERT)
  foreach(svg ${ART_SOURCES})
    file(RELATIVE_PATH rel ${TARNWICK_ART_SOURCE_DIR} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png "${rel}")
    set(png ${TARNWICK_ART_DIR}/${rel_png})
    string(REGEX REPLACE "\\.png$" ".qoi" qoi "${png}")
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png} ${qoi}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
      COMMAND qoi_encode ${png} ${qoi}
      DEPENDS ${svg} qoi_encode
      COMMENT "Drawing ${rel_png}"
      VERBATIM)
    list(APPEND ART_PICTURES ${png} ${qoi})
  endforeach()
else()
  message(WARNING "rsvg-convert not found (Debian librsvg2-bin): the game shows placeholder art")
endif()
add_custom_target(art ALL DEPENDS ${ART_PICTURES})

target_compile_definitions(host PRIVATE TARNWICK_BUILD_ART="${TARNWICK_ART_DIR}")
add_dependencies(tarnwick art)

if(TARGET art_tests)
  add_dependencies(art_tests art)
  target_compile_definitions(art_tests PRIVATE
    TARNWICK_ART_SOURCES="${TARNWICK_ART_SOURCE_DIR}" TARNWICK_ART_BUILT="${TARNWICK_ART_DIR}")
endif()

# The committed sources must be what the generator draws from the manifest.
find_package(Python3 COMPONENTS Interpreter)
if(TARNWICK_TESTS AND Python3_Interpreter_FOUND)
  add_test(NAME art.sources_match_the_generator
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/generate.py --check)
endif()
