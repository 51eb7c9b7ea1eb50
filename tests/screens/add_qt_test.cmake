# Qt's imported targets are scoped to the folder that finds them, so each folder that includes this finds Qt Test.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)

# The fixture folder that holds "question" with 70 small question files (answer of file N: "answerN").
set(TAMVESIO_QUIZ_FIXTURE ${PROJECT_SOURCE_DIR}/tests/data/quiz)

include_guard(GLOBAL)

# A Qt Test executable from <name>.cpp, run by CTest on the offscreen platform, in WORKING_DIRECTORY if given.
function(tamvesio_add_qt_test name)
    cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "LIBS" ${ARGN})
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    if(ARG_WORKING_DIRECTORY)
        set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    endif()
endfunction()
