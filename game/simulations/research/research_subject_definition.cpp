#include "game/simulations/research/research_subject_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_int2.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/research/research_domain_names.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    research_subject_definition::research_subject_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void research_subject_definition::serialize(serializer& s)
    {
        detail::serialize_with_default_using(
            s, "domain", domain, research_domain::civilian,
            [](serializer& s, std::string_view key, research_domain& value) { serialize_enum_by_name(s, key, value); });
        serialize_i32_with_default(s, "tier", tier, 0);
        serialize_string_with_default(s, "field", field, std::string());
        serialize_int2_with_default(s, "field_coord", field_coord, int2{});
        detail::serialize_with_default_using(
            s, "research_time", research_time, 0.f,
            [](serializer& s, std::string_view key, f32& value) { serialize_finite(s, key, value); });
        serialize_with_default(s, "price", price, asset_values{});
        velk::serialize(s, "prerequisites", prerequisites);
        serialize_bool_with_default(s, "provides_victory_condition_alliance_guard",
                                    provides_victory_condition_alliance_guard, false);
    }

    void research_subject_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(domain) + fletcher32_of(static_cast<u32>(tier)) + make_text_checksum(field) +
                    fletcher32_of(field_coord) + fletcher32_of(research_time) + make_checksum_asset_values(price) +
                    velk::make_checksum(prerequisites) + static_cast<u32>(provides_victory_condition_alliance_guard);
    }

    void research_subject_definition::validate(entity_definition_validation_params& params) const
    {
        const research_uniforms* uniforms = params.uniforms != nullptr ? &params.uniforms->research : nullptr;
        if (uniforms != nullptr && (tier < 0 || static_cast<u64>(tier) >= uniforms->max_tier_count))
        {
            params.add_error(fmt::format("'{}' must be < {}", "tier", uniforms->max_tier_count));
        }
        if (field_coord.y < 0)
        {
            params.add_error(fmt::format("'{}' must be >= 0", "field_coord.y"));
        }
        if (uniforms != nullptr)
        {
            const i64 column_count = static_cast<i64>(uniforms->per_tier_column_count);
            const i64 implied_tier = column_count == 0 ? field_coord.x : field_coord.x / column_count;
            if (implied_tier != tier)
            {
                params.add_error(fmt::format("field_coord.x ({}) has a tier of {} which doesn't match it's explicit "
                                             "tier of {}",
                                             field_coord.x, implied_tier, tier));
            }
        }
        if (!(research_time > 0.f))
        {
            params.add_error(fmt::format("'{}' must be > 0", "research_time"));
        }
        for (const auto& [name, value] :
             {std::pair<const char*, f32>{"credits", price.credits}, std::pair<const char*, f32>{"metal", price.metal},
              std::pair<const char*, f32>{"crystal", price.crystal}})
        {
            if (value < 0.f)
            {
                params.add_error(fmt::format("'{}' must be >= 0", name));
            }
        }
        prerequisites.validate(params, tier);
    }
} // namespace velk
