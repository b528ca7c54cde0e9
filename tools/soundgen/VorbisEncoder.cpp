/*
 * Runs a signal through libvorbis and libogg and collects the finished pages in one byte vector.
 * The order is fixed: headers first, then the frames in chunks, then the end mark that releases
 * what the encoder still holds. Audio passes from blocks to packets to pages, and a later stage
 * may yield nothing until more has gone in.
 */
#include "tools/soundgen/VorbisEncoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr std::size_t kChunkFrames = 1024;

// Owns libvorbis's encoder state for one file.
class EncoderState {
  public:
    EncoderState(int channels, std::uint32_t serial, float quality) {
        vorbis_info_init(&info_);
        // The destructor does not run when a constructor throws, so info_ has to be cleared here
        // by hand.
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("libvorbisenc refused the encoding settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The mask keeps the serial number from turning negative as an int: 0x80000001 becomes 1.
        ogg_stream_init(&stream_, static_cast<int>(serial & 0x7FFFFFFF));
    }
    // Clears in the reverse order of the set-up; info_ goes last because dsp_ refers to it.
    ~EncoderState() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    EncoderState(const EncoderState&) = delete;
    EncoderState& operator=(const EncoderState&) = delete;

    void writeHeaders(std::vector<unsigned char>& out) {
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        ogg_page page;
        // Flushing forces out a page even if it is not full. Vorbis requires the audio to begin on
        // a fresh page after the headers.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page, out);
        }
    }

    // The range from first to first + count must lie inside the signal, and count must not be 0,
    // because libvorbis takes zero frames as the end of the stream.
    void writeFrames(const Signal& signal, std::size_t first, std::size_t count,
                     std::vector<unsigned char>& out) {
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (int c = 0; c < signal.channels(); ++c) {
            std::copy_n(signal.channel(c).begin() + static_cast<std::ptrdiff_t>(first), count, buffer[c]);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        drain(out);
    }

    void finish(std::vector<unsigned char>& out) {
        // Zero frames mark the end. The last packet then carries the end-of-stream flag, which
        // makes pageout give up the final, partly filled page, so no flush is needed.
        vorbis_analysis_wrote(&dsp_, 0);
        drain(out);
    }

  private:
    static void append(const ogg_page& page, std::vector<unsigned char>& out) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }

    void drain(std::vector<unsigned char>& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is passed here because the bitrate manager takes the block and hands its
            // packets out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    append(page, out);
                }
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

std::vector<unsigned char> VorbisEncoder::encode(const Signal& signal, std::uint32_t serial, float quality) {
    EncoderState state(signal.channels(), serial, quality);
    std::vector<unsigned char> out;
    state.writeHeaders(out);
    // A signal of 2500 frames goes in as 1024, 1024 and 452. An empty one skips the loop and
    // yields only the headers and the ending.
    for (std::size_t first = 0; first < signal.frames(); first += kChunkFrames) {
        state.writeFrames(signal, first, std::min(kChunkFrames, signal.frames() - first), out);
    }
    state.finish(out);
    return out;
}

}  // namespace soundgen
