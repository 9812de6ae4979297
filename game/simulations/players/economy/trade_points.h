#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class serializer;

    // A trade capacity: import points and export points of each asset
    // (credits, metal, crystal). Planets, trade ports, unit items and
    // players hold one.
    struct trade_points
    {
        i32 import_points = 0;
        std::array<i32, 3> export_points{};

        friend bool operator==(const trade_points&, const trade_points&) = default;

        i64 get_export_points_sum() const
        {
            return static_cast<i64>(export_points[0]) + export_points[1] + export_points[2];
        }
    };

    // "import_points" (default 0) and "export_points", an object with
    // "credits", "metal" and "crystal" (each default 0), written only when
    // some export value is not zero and read as all zero when absent.
    void serialize(serializer& s, trade_points& points);
    // The import points plus the position-weighted sum of the export points.
    u32 make_checksum(const trade_points& points);
} // namespace velk
