#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class serializer;

    // A trade capacity: import points and export points of each asset
    // (credits, metal, crystal). Planets, trade ports and players hold one.
    struct trade_points
    {
        i32 import_points = 0;
        std::array<i32, 3> export_points{};

        friend bool operator==(const trade_points&, const trade_points&) = default;
    };

    // "import_points" and "export_points" (three numbers in asset order).
    void serialize(serializer& s, trade_points& points);
    // The import points plus the position-weighted sum of the export points.
    u32 make_checksum(const trade_points& points);
} // namespace velk
