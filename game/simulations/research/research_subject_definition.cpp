#include "game/simulations/research/research_subject_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/research/research_domain_names.h"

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
        serialize_with_default(s, "price", price, asset_values{});
        velk::serialize(s, "prerequisites", prerequisites);
        serialize_bool_with_default(s, "provides_victory_condition_alliance_guard",
                                    provides_victory_condition_alliance_guard, false);
    }

    void research_subject_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(domain) + fletcher32_of(static_cast<u32>(tier)) +
                    make_checksum_asset_values(price) + velk::make_checksum(prerequisites) +
                    static_cast<u32>(provides_victory_condition_alliance_guard);
    }
} // namespace velk
