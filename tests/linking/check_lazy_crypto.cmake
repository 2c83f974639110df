# libunrar.so must not list libcrypto among the libraries the loader brings
# in with it: it loads libcrypto.so.3 itself when the first encrypted item
# needs it, so opening an archive that is not encrypted never pays for it.
# Run with -DREADELF=... -DLIBRARY=...
execute_process(COMMAND "${READELF}" -d "${LIBRARY}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
if(dynamic MATCHES "NEEDED\\)[^\n]*libcrypto")
  message(FATAL_ERROR "${LIBRARY} links libcrypto; it should load it on demand")
endif()
message(STATUS "${LIBRARY} loads libcrypto on demand")
