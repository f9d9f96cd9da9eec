# Precompiled headers. Nearly every source includes Qt Widgets headers (and every test
# GoogleTest), whose parsing is a large share of a source's compile time; they are parsed
# once into one header that the libraries share, and once more with GoogleTest for the
# test programs and benchmarks.
#
# ccache caches an object compiled with a precompiled header only with the sloppiness
# pch_defines,time_macros; the launcher is wrapped so that it is set whoever configures.
# Off by default until a whole build with it has been checked; the clang builds (fuzzing)
# go without.
include_guard(GLOBAL)

option(TRX_PCH "Precompile the Qt, standard library and GoogleTest headers (GCC)" OFF)

if(TRX_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TRX_PCH OFF)
endif()
if(TRX_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "CCACHE_SLOPPINESS")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(TRX_PCH_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <vector>
  <QByteArray> <QList> <QString> <QStringList> <QObject> <QPointer> <QTimer>
  <QWidget> <QDialog> <QLabel> <QLineEdit> <QComboBox> <QPushButton> <QCheckBox>
  <QBoxLayout> <QGridLayout> <QGroupBox> <QFrame> <QTreeWidget> <QStatusBar>)
set(TRX_TEST_PCH_HEADERS ${TRX_PCH_HEADERS} <gtest/gtest.h> <QApplication> <QFile> <QDir> <QTemporaryDir>
  <QProcess>)

# The first target of a kind makes the header; the others reuse it.
function(trx_precompile_kind target kind)
  if(NOT TRX_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY TRX_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY TRX_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# Libraries of the module and the viewers.
function(trx_precompile target)
  trx_precompile_kind(${target} lib ${TRX_PCH_HEADERS})
endfunction()

# Test programs, their support library and the benchmarks.
function(trx_precompile_test target)
  trx_precompile_kind(${target} test ${TRX_TEST_PCH_HEADERS})
endfunction()
