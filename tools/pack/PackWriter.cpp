/*
 * Gathers named blobs and lays them out as one byte image: a header, a table of fixed-size
 * records, the names, then the contents on 16-byte boundaries. Writing takes two steps, first
 * measuring the whole image and then filling it, and both must walk the entries in the same order
 * with the same padding.
 */
#include "tools/pack/PackWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace pack {
namespace {

constexpr std::string_view kMagic = "RVPACK01";
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kRecordSize = 24;
constexpr std::size_t kDataAlignment = 16;

// Writes the lowest byte first by shifting, so the bytes are the same on any machine. The caller
// must have sized the buffer already.
void putLittleEndian(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t alignUp(std::size_t value) {
    // Rounds up to the next multiple of 16: 17 becomes 32, while 16 stays 16.
    return (value + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
}

}  // namespace

void PackWriter::add(const std::string& name, std::vector<std::uint8_t> contents) {
    if (name.empty()) throw std::invalid_argument("pack: an entry has an empty name");
    if (!entries_.emplace(name, std::move(contents)).second) {
        throw std::invalid_argument("pack: two entries are named \"" + name + "\"");
    }
}

std::vector<std::uint8_t> PackWriter::write() const {
    std::size_t namesSize = 0;
    for (const auto& [name, contents] : entries_) namesSize += name.size();
    const std::size_t namesStart = kHeaderSize + entries_.size() * kRecordSize;
    std::size_t dataSize = 0;
    // Measured from zero, which works because the data itself starts on a 16-byte boundary.
    // Contents of 5 and 20 bytes give 5, then 16 + 20 = 36.
    for (const auto& [name, contents] : entries_) dataSize = alignUp(dataSize) + contents.size();

    // The zero fill also supplies the padding and the header's last four bytes, which nothing
    // writes later.
    std::vector<std::uint8_t> out(alignUp(namesStart + namesSize) + dataSize, 0);
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    putLittleEndian(out, 8, entries_.size(), 4);

    std::size_t record = kHeaderSize;
    std::size_t nameAt = namesStart;
    std::size_t dataAt = alignUp(namesStart + namesSize);
    for (const auto& [name, contents] : entries_) {
        dataAt = alignUp(dataAt);
        putLittleEndian(out, record, dataAt, 8);
        putLittleEndian(out, record + 8, contents.size(), 8);
        putLittleEndian(out, record + 16, nameAt, 4);
        putLittleEndian(out, record + 20, name.size(), 4);
        std::copy(name.begin(), name.end(), out.begin() + static_cast<std::ptrdiff_t>(nameAt));
        std::copy(contents.begin(), contents.end(), out.begin() + static_cast<std::ptrdiff_t>(dataAt));
        record += kRecordSize;
        nameAt += name.size();
        dataAt += contents.size();
    }
    return out;
}

}  // namespace pack
