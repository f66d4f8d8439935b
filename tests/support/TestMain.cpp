// Test entry point. Each test runs in a process of its own (CTest), in a fresh working
// directory, so files a test writes never meet another test's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto dir = std::filesystem::temp_directory_path() / ("museum-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    int result = RUN_ALL_TESTS();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}
