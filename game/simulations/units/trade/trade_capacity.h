#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class serializer;

    // Trade points: how much a port or item lets its owner import, and
    // export of each asset (credits, metal, crystal).
    struct trade_capacity
    {
        i32 import_points = 0;
        std::array<i32, 3> export_points{};

        friend bool operator==(const trade_capacity&, const trade_capacity&) = default;

        i64 get_export_points_sum() const
        {
            return static_cast<i64>(export_points[0]) + export_points[1] + export_points[2];
        }
    };

    // "import_points" (default 0) and "export_points", an object with
    // "credits", "metal" and "crystal" (each default 0), written only when
    // some export value is not zero and read as all zero when absent.
    void serialize(serializer& s, trade_capacity& capacity);
    // F(import_points) + the position-weighted F of the three export values.
    u32 make_checksum(const trade_capacity& capacity);
} // namespace velk
