# Unpacks the zip that CPack made (scripts/windows/build.sh runs it) afresh into INTO.
if(NOT EXISTS "${ZIP}")
    message(FATAL_ERROR "no ${ZIP}: scripts/windows/build.sh makes it")
endif()
file(REMOVE_RECURSE "${INTO}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${INTO}")
