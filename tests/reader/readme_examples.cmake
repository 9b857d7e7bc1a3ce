# Fails unless README.md holds each example source of examples/reader/
# whole, as it is: the README shows the programs the tests run.
#   cmake -DROOT=<source dir> -P readme_examples.cmake
file(READ ${ROOT}/README.md readme)
foreach(example read_card.c read_card.cpp)
  file(READ ${ROOT}/examples/reader/${example} source)
  string(FIND "${readme}" "${source}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not show examples/reader/${example} as it is")
  endif()
endforeach()
