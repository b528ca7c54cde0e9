// Packs the generated and hand-made assets into the one blob the executable embeds.
//
//   asset_pack OUTPUT [--dir DIR]... [--file NAME PATH]...
//
// --dir adds every file under DIR, named by its path relative to DIR ("img/coin.png");
// --file adds one file under the given name. Pictures are stored unfiltered (PngRepacker) where
// their form allows it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/pack/PackWriter.h"
#include "tools/pack/PngRepacker.h"

namespace {

namespace fs = std::filesystem;

// An empty file gives an empty vector, which is packed like any other contents.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's bytes as they go into the pack.
std::vector<std::uint8_t> packedFile(const fs::path& path) {
    auto bytes = readFile(path);
    if (path.extension() == ".png") {
        if (auto repacked = pack::PngRepacker::unfiltered(bytes)) return std::move(*repacked);
    }
    return bytes;
}

void addDirectory(pack::PackWriter& writer, const fs::path& root) {
    if (!fs::is_directory(root)) throw std::runtime_error("not a directory: " + root.string());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            writer.add(fs::relative(entry.path(), root).generic_string(), packedFile(entry.path()));
        }
    }
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path partial = path.string() + ".partial";
    {
        // The enclosing block ends the stream's life, so the file is flushed and closed before the
        // rename gives it its final name.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, path);
}

int run(int argc, char** argv) {
    if (argc < 2) throw std::runtime_error("usage: asset_pack OUTPUT [--dir DIR]... [--file NAME PATH]...");
    pack::PackWriter writer;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--dir" && i + 1 < argc) {
            addDirectory(writer, argv[++i]);
        } else if (option == "--file" && i + 2 < argc) {
            writer.add(argv[i + 1], packedFile(argv[i + 2]));
            i += 2;
        } else {
            throw std::runtime_error("unexpected argument: " + option);
        }
    }
    const auto blob = writer.write();
    writeFile(argv[1], blob);
    std::printf("asset_pack: %zu assets, %zu bytes\n", writer.size(), blob.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset_pack: %s\n", error.what());
        return 1;
    }
}
