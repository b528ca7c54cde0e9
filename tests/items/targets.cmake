ralvoria_test(items_tests
    SOURCES tests/items/BitFlagTest.cpp tests/items/InventoryTest.cpp
    LIBS ralvoria_items platform_testing_services)
