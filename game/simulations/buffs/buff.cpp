#include "game/simulations/buffs/buff.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    std::string_view to_string(buff_status status)
    {
        switch (status)
        {
        case buff_status::pending:
            return "pending";
        case buff_status::active:
            return "active";
        case buff_status::dead:
            return "dead";
        }
        return "???";
    }

    std::string buff::to_string() const
    {
        return fmt::format("<buff({} : {})[{}]>", velk::to_string(_buff_status), get_definition()->get_id().get_text(),
                           get_id());
    }

    void buff::serialize(serializer& s)
    {
        u32 status = static_cast<u32>(_buff_status);
        velk::serialize(s, "buff_status", status);
        if (s.is_reading())
        {
            if (status <= static_cast<u32>(buff_status::dead))
            {
                _buff_status = static_cast<buff_status>(status);
            }
            else
            {
                s.get_reader().add_enum_out_of_range_error("buff_status", static_cast<i64>(status));
            }
        }
        serialize_finite(s, "pending_to_active_time", pending_to_active_time);
        velk::serialize(s, "first_spawner", _first_spawner);
    }

    void buff::make_checksum(u32& checksum, checksum_trace*) const
    {
        checksum += static_cast<u32>(_buff_status) + fletcher32_of(pending_to_active_time) +
                    velk::make_checksum(_first_spawner);
    }
} // namespace velk
