# The game's own sounds: every source under assets/sound-sources/ is rendered by
# tools/sound/render.py (Python 3, standard library only) into <build>/sounds/sound/: a patch
# (NAME.patch) into the effect NAME.wav, a score (NAME.score) into the tune NAME.mp3, encoded by
# lame. One build step per sound, so that Ninja renders them in parallel and again only when the
# source, the palette or the renderer changed. The host and the test harness search that folder
# after the asset folder and the pictures'; without python3 or lame the missing sounds stay silent.
set(TARNWICK_SOUND_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets/sound-sources)
set(TARNWICK_SOUND_DIR ${CMAKE_BINARY_DIR}/sounds)
# Sounds already rendered, by what they were made from, shared by every build of this tree: the
# sanitizer build copies what the default build rendered. Empty renders every sound afresh.
set(TARNWICK_SOUND_CACHE ${PROJECT_SOURCE_DIR}/build/sound-cache CACHE PATH
    "Folder of rendered sounds shared between the builds of this tree (empty: none)")

find_package(Python3 COMPONENTS Interpreter)
find_program(LAME lame)
file(GLOB SOUND_PATCHES CONFIGURE_DEPENDS ${TARNWICK_SOUND_SOURCE_DIR}/*.patch)
file(GLOB SOUND_SCORES CONFIGURE_DEPENDS ${TARNWICK_SOUND_SOURCE_DIR}/*.score)
set(SOUND_RENDERER)
foreach(module render sources voices dsp)
  list(APPEND SOUND_RENDERER ${PROJECT_SOURCE_DIR}/tools/sound/${module}.py)
endforeach()
set(SOUND_PALETTE ${TARNWICK_SOUND_SOURCE_DIR}/palette.txt)

set(SOUND_SOURCES ${SOUND_PATCHES})
if(LAME)
  list(APPEND SOUND_SOURCES ${SOUND_SCORES})
elseif(SOUND_SCORES)
  message(WARNING "lame not found (Debian lame): the game's music stays silent")
endif()

set(SOUND_FILES)
if(Python3_Interpreter_FOUND)
  foreach(source ${SOUND_SOURCES})
    get_filename_component(name ${source} NAME_WLE)
    if(source MATCHES "\\.score$")
      set(output ${TARNWICK_SOUND_DIR}/sound/${name}.mp3)
    else()
      set(output ${TARNWICK_SOUND_DIR}/sound/${name}.wav)
    endif()
    get_filename_component(output_name ${output} NAME)
    add_custom_command(OUTPUT ${output}
      COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/sound/render.py --quiet
              --palette ${SOUND_PALETTE} --lame "${LAME}" --cache "${TARNWICK_SOUND_CACHE}" ${source} ${output}
      DEPENDS ${source} ${SOUND_PALETTE} ${SOUND_RENDERER}
      COMMENT "Rendering sound/${output_name}"
      VERBATIM)
    list(APPEND SOUND_FILES ${output})
  endforeach()
else()
  message(WARNING "python3 not found: the game's sounds stay silent")
endif()
file(MAKE_DIRECTORY ${TARNWICK_SOUND_DIR}/sound)
add_custom_target(sounds ALL DEPENDS ${SOUND_FILES})

target_compile_definitions(host PRIVATE TARNWICK_BUILD_SOUNDS="${TARNWICK_SOUND_DIR}")
add_dependencies(tarnwick sounds)

if(TARGET sound_tests)
  add_dependencies(sound_tests sounds tarnwick)
  # The checks decode the files with the mixer the game plays them through.
  target_link_libraries(sound_tests PRIVATE PkgConfig::SDL2_MIXER)
  target_compile_definitions(sound_tests PRIVATE
    TARNWICK_SOUND_SOURCES="${TARNWICK_SOUND_SOURCE_DIR}" TARNWICK_SOUND_BUILT="${TARNWICK_SOUND_DIR}"
    TARNWICK_GAME_SOURCES="${PROJECT_SOURCE_DIR}/Classes"
    TARNWICK_EXECUTABLE="$<TARGET_FILE:tarnwick>")
endif()

if(TARNWICK_TESTS AND Python3_Interpreter_FOUND)
  add_test(NAME sound.renderer_reads_its_sources
    COMMAND ${Python3_EXECUTABLE} -B -m unittest -v test_sources
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools/sound)
endif()
