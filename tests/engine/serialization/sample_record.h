#pragma once

#include "engine/serialization/serialize.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace velk::testing
{
    // A record with one field of every kind the positional formats encode
    // differently, for round trips through each format.
    struct sample_record
    {
        bool flag = false;
        f32 ratio = 0.f;
        f64 precise = 0.0;
        i32 offset = 0;
        u8 small = 0;
        u16 medium = 0;
        u32 ranged = 0;
        u32 escaped = 0;
        i64 big_signed = 0;
        u64 big = 0;
        u64 count = 0;
        std::string name;
        std::u16string wide_name;
        std::array<f32, 3> fixed{};
        std::vector<u16> codes;
        std::vector<std::vector<i32>> nested;
        std::array<bool, 3> flags{};
        std::vector<std::string> tags;
        friend bool operator==(const sample_record&, const sample_record&) = default;
    };

    inline void serialize(serializer& s, sample_record& r)
    {
        serialize(s, "flag", r.flag);
        serialize(s, "ratio", r.ratio);
        serialize(s, "precise", r.precise);
        serialize(s, "offset", r.offset);
        serialize(s, "small", r.small);
        serialize(s, "medium", r.medium);
        serialize(s, "ranged", r.ranged, value_compression{value_compression_type::range, 3, 10});
        serialize(s, "escaped", r.escaped, value_compression{value_compression_type::range_with_escape, 0, 15});
        serialize(s, "big_signed", r.big_signed);
        serialize(s, "big", r.big);
        serialize_size(s, "count", r.count);
        serialize(s, "name", r.name);
        serialize(s, "wide_name", r.wide_name);
        serialize(s, "fixed", r.fixed);
        serialize_vector(s, "codes", r.codes, size_compression{value_compression_type::range, 0, 7});
        serialize(s, "nested", r.nested);
        serialize(s, "flags", r.flags);
        serialize(s, "tags", r.tags);
    }

    inline sample_record make_sample()
    {
        sample_record r;
        r.flag = true;
        r.ratio = -1.5f;
        r.precise = 1.0 / 3.0;
        r.offset = -123456;
        r.small = 0xAB;
        r.medium = 0xBEEF;
        r.ranged = 9;
        r.escaped = 70000;
        r.big_signed = std::numeric_limits<i64>::min() + 5;
        r.big = 0x0123456789ABCDEFull;
        r.count = 1ull << 40;
        r.name = "fleet";
        r.wide_name = u"Fl\u00e8che \u2192 nord";
        r.fixed = {1.f, 2.f, 3.f};
        r.codes = {1, 2, 65535};
        r.nested = {{1, -2}, {}, {3}};
        r.flags = {true, false, true};
        r.tags = {"a", "", "longer tag"};
        return r;
    }

} // namespace velk::testing
