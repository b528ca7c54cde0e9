# The platform's shared plumbing. Engine, audio, services, assets and the SDL backend add their own
# libraries in their *.cmake fragments next to this one (platform/<area>.cmake).
add_library(platform_base STATIC
    platform/Lifecycle.cpp
    platform/MainThreadQueue.cpp
)
target_include_directories(platform_base PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_base PUBLIC ralvoria_options Threads::Threads)

file(GLOB _platform_areas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cmake)
list(REMOVE_ITEM _platform_areas ${PROJECT_SOURCE_DIR}/platform/targets.cmake)
list(SORT _platform_areas)
foreach(_area IN LISTS _platform_areas)
    include(${_area})
endforeach()
