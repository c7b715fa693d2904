# Runs zorq_outputs twice (TOOL, into OUT/a and OUT/b): both runs must end
# well, write the files listed below among the others, and write the same
# files byte for byte.
#   cmake -DTOOL=<zorq_outputs> -DOUT=<folder> -P CheckOutputs.cmake

file(REMOVE_RECURSE ${OUT})
foreach(run a b)
  execute_process(COMMAND ${TOOL} ${OUT}/${run} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zorq_outputs (run ${run}) ended with ${status}:\n${errors}")
  endif()
endforeach()

# A view of each kind and mode, picked views among them, and every report.
set(expected
  indice.txt
  plinti_view-00-pianta.dxf plinti_view-00-pianta.wmf
  plinti_view-01-sezione-x.dxf plinti_view-01-colonne.wmf
  plinti_view-02-abaco.dxf plinti_view-07-abaco.dxf
  plinti_view-08-cuneo.dxf plinti_view-10-sezione-y.dxf
  plinti_view-11-sezione-x.dxf plinti_view-12-sezione-y.wmf
  plinti_view-14-sezione-y.dxf plinti_view-16-sezione-y.dxf
  plinti_view-17-sezione-f1.dxf plinti_view-17-sezione-f3.dxf
  plinti_report.rtf plinti_report-en.rtf plinti_report-tutto.rtf
  cedimenti_view-17-sezione-f2.dxf
  superficiali_view-00-pianta.dxf superficiali_report.rtf
  rilevato_view-01-avvio.dxf rilevato_view-11-sezione-x.dxf rilevato_view-17-sezione-f1.dxf
  rilevato_report-tutto.rtf
  palo_view-01-sezione-palo.dxf palo_view-01-sezione-y.dxf
  palo_view-20-limite.dxf palo_view-21-inviluppo.dxf palo_view-25-pressione.wmf
  palo_report.rtf palo_report-en.rtf
  pali_view-21-esercizio.dxf pali_report.rtf
  palo_verifiche_view-24-armatura.dxf foglio_palo_view-24-armatura.dxf foglio_palo_view-24-inviluppo.wmf)
foreach(f ${expected})
  if(NOT EXISTS ${OUT}/a/${f})
    message(SEND_ERROR "missing: ${f}")
  else()
    file(SIZE ${OUT}/a/${f} size)
    if(size EQUAL 0)
      message(SEND_ERROR "empty: ${f}")
    endif()
  endif()
endforeach()

# Two runs of one build: the same names, the same bytes.
file(GLOB names_a RELATIVE ${OUT}/a ${OUT}/a/*)
file(GLOB names_b RELATIVE ${OUT}/b ${OUT}/b/*)
if(NOT names_a STREQUAL names_b)
  message(FATAL_ERROR "the two runs wrote different files:\n${names_a}\n---\n${names_b}")
endif()
foreach(f ${names_a})
  file(SHA256 ${OUT}/a/${f} hash_a)
  file(SHA256 ${OUT}/b/${f} hash_b)
  if(NOT hash_a STREQUAL hash_b)
    message(SEND_ERROR "the two runs wrote ${f} differently")
  endif()
endforeach()
list(LENGTH names_a n)
message(STATUS "${n} files, the same in both runs")
