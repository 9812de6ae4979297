#include "engine/rendering/video/pack_yuv420_rows.h"

#include "engine/utility/assert.h"

namespace velk
{
    void pack_yuv420_rows(const yuv420_planes& planes, u32 width, u32 row_begin, u32 row_end, std::span<u8> pixels)
    {
        for (u32 y = row_begin; y < row_end; ++y)
        {
            const u64 first = (static_cast<u64>(y) * width) * 4;
            if (!VELK_CHECK(first + static_cast<u64>(width) * 4 <= pixels.size()))
            {
                return;
            }
            const u8* const luma = planes.y + static_cast<u64>(y) * planes.y_stride;
            const u8* const u = planes.u + static_cast<u64>(y / 2) * planes.u_stride;
            const u8* const v = planes.v + static_cast<u64>(y / 2) * planes.v_stride;
            u8* out = pixels.data() + first;
            for (u32 x = 0; x < width; ++x)
            {
                out[0] = v[x / 2];
                out[1] = u[x / 2];
                out[2] = luma[x];
                out[3] = 255;
                out += 4;
            }
        }
    }
} // namespace velk
