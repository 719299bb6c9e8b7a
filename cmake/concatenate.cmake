# cmake -DOUTPUT=FILE -DINPUTS="A;B;..." -P concatenate.cmake: FILE holds
# the inputs one after another (the characters of every catalogue, for the
# font's cut).
file(WRITE ${OUTPUT} "")
foreach(input ${INPUTS})
  file(READ ${input} text)
  file(APPEND ${OUTPUT} "${text}")
endforeach()
