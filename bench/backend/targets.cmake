# The ranking's read and score posts on a real Parse Server; bench/backend/run.sh starts the server,
# fills it and runs this.
if(TARGET backend_server_support)
    ralvoria_bench(backend_bench
        SOURCES bench/backend/ParseBackendBench.cpp
        LIBS backend_server_support PkgConfig::CURL)
endif()
