#include "game/simulations/buffs/buff.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/serialization/simulation_serialization.h"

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
        serialize_with_default(s, "level", level, action_params::no_level);
        serialize_definition_ptr(s, "action_data_source_definition", action_data_source);
        velk::serialize(s, "first_spawner", _first_spawner);
        // Left out at 0; a value read must be finite.
        detail::serialize_with_default_using(
            s, "first_spawner_spell_power", first_spawner_spell_power, 0.f,
            [](serializer& s, std::string_view key, f32& value) { serialize_finite(s, key, value); });
    }

    void buff::make_checksum(u32& checksum, checksum_trace*) const
    {
        const u32 data_source =
            action_data_source != nullptr ? checksum_text(action_data_source->get_id().get_text()) : 0u;
        checksum += static_cast<u32>(_buff_status) + fletcher32_of(pending_to_active_time) + level + data_source +
                    velk::make_checksum(_first_spawner) + fletcher32_of(first_spawner_spell_power);
    }

    action_params buff::make_action_params(simulation& simulation, unit* current_spawner) const
    {
        VELK_ASSERT(level != action_params::no_level);
        action_params params(simulation, level, action_data_source);
        params.spell_power = first_spawner_spell_power;
        params.current_buff = this;
        params.current_spawner = current_spawner;
        return params;
    }
} // namespace velk
