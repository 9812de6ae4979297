#pragma once

#include "engine/math/facing.h"
#include "engine/serialization/serialize_object.h"

#include <array>
#include <string_view>

namespace velk
{
    // One record per facing as an object under the key: a member per facing
    // in enumeration order, keyed by the facing's name, each an object holding
    // that facing's record.
    template <serializable_record T>
    void serialize_triangle_facing_datas(serializer& s, std::string_view key,
                                         std::array<T, static_cast<std::size_t>(facing::count)>& datas)
    {
        if (s.is_reading())
        {
            s.get_reader().begin_object(key);
        }
        else
        {
            s.get_writer().begin_object(key);
        }
        for (std::size_t i = 0; i < datas.size(); ++i)
        {
            serialize_object(s, facing_to_string(static_cast<facing>(i)), datas[i]);
        }
        if (s.is_reading())
        {
            s.get_reader().end_object();
        }
        else
        {
            s.get_writer().end_object();
        }
    }
} // namespace velk
