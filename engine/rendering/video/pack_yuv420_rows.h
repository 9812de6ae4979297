#pragma once

#include "engine/utility/integer_types.h"

#include <span>

namespace velk
{
    // A decoded planar 4:2:0 picture as the video decoder delivers it: the
    // luma plane at full resolution and the two chroma planes at half
    // resolution in both directions, each with its own row stride in bytes.
    struct yuv420_planes
    {
        const u8* y = nullptr;
        const u8* u = nullptr;
        const u8* v = nullptr;
        u32 y_stride = 0;
        u32 u_stride = 0;
        u32 v_stride = 0;
    };

    // The body of the parallel loop that packs a picture into 4-byte pixels
    // V, U, Y, 255 (the AYUV layout): for each row of [row_begin, row_end)
    // and each column below width, the pixel at row x width + column. The
    // caller sizes the output to width x height pixels; rows whose pixels
    // would not fit are left alone.
    void pack_yuv420_rows(const yuv420_planes& planes, u32 width, u32 row_begin, u32 row_end, std::span<u8> pixels);
} // namespace velk
