# The layer fences. The test LayerFences (cmake/CheckFences.cmake) preprocesses every file of
# every layer, headers included, with that layer's own compile command and fails on any include
# that resolves outside the layer's own files and those of the layers it stands on; it also
# refuses an include written through a macro or climbing with "..". Each probe below is a file
# that must be refused; it stands in a copy of its layer's folder (links to every entry), where
# the layer's own files would stand.

# Layer | the files it owns (a folder, or files; the longest match owns) | the layers it stands on
set(KORDELAN_LAYERS
    "formats|platform/NumberFormat.h platform/NumberFormat.cpp|"
    "platform|platform/|formats"
    "engine|engine/|formats"
    "kit|kit/|engine platform"
    "report|report/|kit"
    "review|review/|kit"
    "app|app/|review report"
    "qt|qt/|platform"
    "kordelan|app/main.cpp|app qt")

# Layer | file name of the probe | which rule must refuse it: as the compiler resolves it, as
# written, or both | what it holds
set(KORDELAN_FENCE_PROBES
    "platform|Probe.cpp|resolved|#include \"app/InputWindow.h\""
    "platform|Probe.cpp|resolved|#include \"review/ResultsWindow.h\""
    "platform|Probe.cpp|resolved|#include \"qt/KeptText.h\""
    "platform|Probe.cpp|resolved|#include <QWidget>"
    "platform|Probe.cpp|resolved|#include <QtWidgets/QWidget>"
    "formats|Probe.cpp|both|#include \"Control.h\""
    "engine|Probe.cpp|resolved|#include \"platform/Window.h\""
    "engine|Probe.cpp|resolved|#include <QString>"
    "kit|Probe.cpp|resolved|#include \"app/InputWindow.h\""
    "kit|Probe.cpp|resolved|#include \"review/ResultsWindow.h\""
    "report|Probe.cpp|resolved|#include \"app/InputWindow.h\""
    "report|Probe.cpp|resolved|#include \"review/ResultsWindow.h\""
    "review|Probe.cpp|resolved|#include \"app/InputWindow.h\""
    "review|Probe.cpp|resolved|#include \"report/PrintDriver.h\""
    # A view is a link to a whole folder, so ".." after it climbs into the source root.
    "kit|Probe.cpp|both|#include <engine/../app/InputWindow.h>"
    "engine|Probe.cpp|both|#include <engine/../platform/Window.h>"
    "report|Probe.cpp|both|#include <kit/../review/ResultsWindow.h>"
    "review|Probe.h|both|#include <kit/../report/PrintDriver.h>"
    "qt|Probe.cpp|both|#include <qt/../app/InputWindow.h>"
    "kit|Probe.cpp|both|#include \"../app/InputWindow.h\""
    "kit|Probe.cpp|both|#include /**/ \"../app/InputWindow.h\""
    "kit|Probe.cpp|both|%:include \"../app/InputWindow.h\""
    "kit|Probe.cpp|both|#define KORDELAN_PROBE \"../app/InputWindow.h\"\n#include KORDELAN_PROBE"
    # A header no source of its layer includes is still held to its layer.
    "engine|ConcreteClasses.h|resolved|#pragma once\n#include \"app/InputWindow.h\""
    # A macro include is refused even where it would reach an allowed header: another
    # configuration may define it otherwise.
    "kit|Probe.cpp|written|#define KORDELAN_PROBE \"engine/DesignState.h\"\n#include KORDELAN_PROBE")

if(NOT CMAKE_SCRIPT_MODE_FILE)
    # The check preprocesses each layer's files with the compile command of one of its sources.
    foreach(layer formats platform engine kit report review app qt)
        set_target_properties(kordelan_${layer} PROPERTIES EXPORT_COMPILE_COMMANDS ON)
    endforeach()
    set_target_properties(kordelan PROPERTIES EXPORT_COMPILE_COMMANDS ON)
    add_test(NAME LayerFences
             COMMAND ${CMAKE_COMMAND} -DKORDELAN_BUILD=${CMAKE_BINARY_DIR}
                     -DKORDELAN_SOURCE=${CMAKE_SOURCE_DIR}
                     -P ${CMAKE_SOURCE_DIR}/cmake/CheckFences.cmake)
    # Started first, it runs beside the rest of the suite.
    set_tests_properties(LayerFences PROPERTIES COST 10000)
endif()
