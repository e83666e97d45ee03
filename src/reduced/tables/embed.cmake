# Turns the table data under data/tabelle-ridotti/ into a source of constant arrays at build
# time. The converter is a small host program built from the same reader the core uses.
set(_tabelle_dati "${CMAKE_SOURCE_DIR}/data/tabelle-ridotti")
file(GLOB_RECURSE _tabelle_file CONFIGURE_DEPENDS "${_tabelle_dati}/*.txt")
list(SORT _tabelle_file)

add_executable(numelio-incorpora-tabelle
               "${CMAKE_SOURCE_DIR}/tools/tables/incorpora/Incorpora.cpp"
               "${CMAKE_CURRENT_LIST_DIR}/FormatoTabelle.cpp")
target_include_directories(numelio-incorpora-tabelle PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")

set(_tabelle_cpp "${CMAKE_CURRENT_BINARY_DIR}/TabelleIncorporateDati.cpp")
add_custom_command(
  OUTPUT "${_tabelle_cpp}"
  COMMAND numelio-incorpora-tabelle "${_tabelle_cpp}" ${_tabelle_file}
  DEPENDS numelio-incorpora-tabelle ${_tabelle_file}
  COMMENT "Incorporo le tabelle dei ridotti"
  VERBATIM)
set(NUMELIO_GENERATED_CORE_SOURCES ${NUMELIO_GENERATED_CORE_SOURCES} "${_tabelle_cpp}"
    CACHE INTERNAL "")
