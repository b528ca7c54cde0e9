/*
 * Computes a digest in one pass over the input, holding just one 64-byte block at a time. Message
 * bytes, padding and length all go through the same push step, which compresses the block whenever
 * it fills up. The five state words carry the result from block to block and are written out as
 * bytes at the end.
 */
#include "platform/backend/Sha1.h"

#include <bit>

namespace platform {

namespace {

using State = std::array<std::uint32_t, 5>;
using Block = std::array<std::uint8_t, 64>;

// Mixes one full block into the state. The additions rely on unsigned arithmetic wrapping at 32
// bits.
void compress(State& state, const Block& block) {
    std::array<std::uint32_t, 80> words{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Assembles big-endian words whatever the host's byte order: 61 62 63 80 becomes
        // 0x61626380.
        words[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 |
                   static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
                   static_cast<std::uint32_t>(block[4 * i + 2]) << 8 | block[4 * i + 3];
    }
    for (std::size_t i = 16; i < words.size(); ++i) {
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    }
    auto [a, b, c, d, e] = state;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::uint32_t mixed = 0;
        std::uint32_t constant = 0;
        if (i < 20) {
            mixed = (b & c) | (~b & d);
            constant = 0x5a827999;
        } else if (i < 40) {
            mixed = b ^ c ^ d;
            constant = 0x6ed9eba1;
        } else if (i < 60) {
            mixed = (b & c) | (b & d) | (c & d);
            constant = 0x8f1bbcdc;
        } else {
            mixed = b ^ c ^ d;
            constant = 0xca62c1d6;
        }
        const std::uint32_t next = std::rotl(a, 5) + mixed + e + constant + words[i];
        // The order matters: each variable takes its neighbour's old value before that neighbour
        // is overwritten.
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    // The working copies are added to the previous state, not stored over it, so earlier blocks
    // keep their effect.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

}  // namespace

Sha1::Digest Sha1::of(std::string_view bytes) {
    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    Block block{};
    std::size_t filled = 0;
    auto push = [&](std::uint8_t byte) {
        block[filled++] = byte;
        if (filled == block.size()) {
            compress(state, block);
            filled = 0;
        }
    };
    for (char c : bytes) {
        push(static_cast<std::uint8_t>(c));
    }
    // A one bit, zeros up to 8 bytes short of a block's end, then the length in bits, big-endian.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    push(0x80);
    // The loop may run across a block border. A 55-byte input reaches 56 with the 0x80 byte and
    // needs no zeros; a 56-byte input fills up its block, and the length goes into a second one.
    while (filled != block.size() - 8) {
        push(0);
    }
    // The eighth length byte fills the block, so push compresses it and no final flush is needed.
    for (int shift = 56; shift >= 0; shift -= 8) {
        push(static_cast<std::uint8_t>(bits >> shift));
    }
    Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Takes each word's high byte first: i = 5 reads state[1] shifted right by 16, its second
        // byte.
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

}  // namespace platform
