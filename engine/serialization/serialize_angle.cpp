#include "engine/serialization/serialize_angle.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_angle_degrees(serializer& s, std::string_view key, angle& value)
    {
        if (s.is_reading())
        {
            f32 degrees = 0.f;
            s.get_reader().read_float(key, degrees);
            value = angle::from_degrees(degrees);
        }
        else
        {
            s.get_writer().write_float(key, value.degrees);
        }
    }

    void serialize_angle_degrees_with_default(serializer& s, std::string_view key, angle& value,
                                              const angle& default_value)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            bool is_present = false;
            r.read_presence(key, is_present);
            f32 degrees = is_present ? value.degrees : default_value.degrees;
            if (is_present)
            {
                r.read_float(key, degrees);
            }
            value = angle::from_degrees(degrees);
        }
        else
        {
            writer& w = s.get_writer();
            const bool is_different = detail::differs_from_default(value.degrees, default_value.degrees);
            w.write_presence(key, is_different);
            if (is_different)
            {
                w.write_float(key, value.degrees);
            }
        }
    }
} // namespace velk
