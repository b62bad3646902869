# Precompiled headers: the Qt, JSON, test and standard headers that nearly
# every file of a target reads, compiled once per build instead of once per
# file: for the libraries with many files, and once for all the tests of a
# kind (REUSE_FROM). Sharing needs the same compile definitions, which GCC
# checks (-Winvalid-pch, an error here). GCC only: the fuzzers' clang build
# does without.
option(KEYFERRY_PCH "Precompile the common Qt and library headers (GCC)" ON)

set(KEYFERRY_PCH_STD <algorithm> <chrono> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <stdexcept> <string> <vector>)
set(KEYFERRY_PCH_CORE ${KEYFERRY_PCH_STD} <QByteArray> <QDir> <QFile> <QLoggingCategory> <QObject> <QString>)
set(KEYFERRY_PCH_HOST ${KEYFERRY_PCH_CORE} <nlohmann/json.hpp>)
set(KEYFERRY_PCH_WIDGETS ${KEYFERRY_PCH_HOST} <QApplication> <QComboBox> <QHBoxLayout> <QLabel> <QLineEdit>
    <QPushButton> <QTimer> <QVBoxLayout> <QWidget> <QtConcurrent/QtConcurrentRun>)
set(KEYFERRY_PCH_GTEST ${KEYFERRY_PCH_HOST} <gtest/gtest.h>)
set(KEYFERRY_PCH_QTEST ${KEYFERRY_PCH_WIDGETS} <QSignalSpy> <QtTest>)

# keyferry_precompile(TARGET SET) precompiles KEYFERRY_PCH_<SET> for TARGET;
# keyferry_precompile(TARGET REUSE_FROM OTHER) uses OTHER's.
function(keyferry_precompile target mode)
  if(NOT KEYFERRY_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  if(mode STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE ${KEYFERRY_PCH_${mode}})
  endif()
endfunction()
