/*
 * Encodes a Signal to an Ogg Vorbis file in one run. Samples go to the Vorbis encoder in blocks,
 * finished packets enter an Ogg stream, and the pages of that stream are written to disk. A failed
 * page write ends the encoding loop, still passes through the cleanup at the end, and makes the
 * result false.
 */
#include "OggWriter.h"

#include "Signal.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
// A fixed serial number per title keeps rebuilt files byte-identical.
int serialNumber(const std::string& title)
{
    // This is the 32-bit FNV-1a hash; the mask below clears the top bit, so the serial is not
    // negative.
    uint32_t hash = 2166136261u;
    for (unsigned char c : title)
        hash = (hash ^ c) * 16777619u;
    return int(hash & 0x7fffffff);
}

// Without flush, a page is written once libogg considers it full enough; with flush, whatever is
// pending goes out as well.
bool writePages(ogg_stream_state& stream, FILE* file, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page))
    {
        if (std::fwrite(page.header, 1, size_t(page.header_len), file) != size_t(page.header_len) ||
            std::fwrite(page.body, 1, size_t(page.body_len), file) != size_t(page.body_len))
            return false;
    }
    return true;
}
}

bool writeOgg(const Signal& signal, bool stereo, float quality, const std::string& path, const std::string& title)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    int channels = stereo ? 2 : 1;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, Signal::kRate, quality) != 0)
    {
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Delvora synthesiser");

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);

    ogg_stream_state stream;
    ogg_stream_init(&stream, serialNumber(title));
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing here makes the audio begin on a fresh page, as the Vorbis mapping for Ogg requires.
    bool ok = writePages(stream, file, true);

    const size_t kBlock = 1024;
    size_t done = 0;
    bool ended = false;
    while (ok && !ended)
    {
        size_t count = std::min(kBlock, signal.size() - done);
        // A signal of 2500 samples goes in as 1024, 1024, 452 and then 0. The loop below still
        // runs after the 0, to drain the last packets.
        if (count == 0)
        {
            vorbis_analysis_wrote(&dsp, 0); // the end of the stream
            ended = true;
        }
        else
        {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (size_t i = 0; i < count; ++i)
            {
                buffer[0][i] = signal.left[done + i];
                if (stereo)
                    buffer[1][i] = signal.right[done + i];
            }
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        }
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            // No packet is taken here, because the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                ok = writePages(stream, file, false);
            }
        }
    }
    ok = ok && writePages(stream, file, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose comes first in the condition so that it runs even after a failure. It also writes out
    // buffered data, so an error such as a full disk may only show up here.
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}
