# The item model (Inventory, GameObject, BitFlag), the item classes and the "Tesoros" event.
add_library(ralvoria_items STATIC
    src/items/Botella.cpp
    src/items/Carpintero.cpp
    src/items/Espadin.cpp
    src/items/Hacha.cpp
    src/items/IVoluntario.cpp
    src/items/ItemClasses.cpp
    src/items/Jarron.cpp
    src/items/Llave.cpp
    src/items/Mapa.cpp
    src/items/Movil.cpp
    src/items/Palo.cpp
    src/items/Pistolon.cpp
    src/items/Reloj.cpp
    src/items/Sable.cpp
    src/items/TesorosEvent.cpp
    src/items/core/BitFlag.cpp
    src/items/core/GameObject.cpp
    src/items/core/Inventory.cpp
)
target_include_directories(ralvoria_items PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_items PUBLIC ralvoria_core ralvoria_options)
