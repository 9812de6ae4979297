#include "game/simulations/exotics/exotic_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_validation_params.h"

#include <fmt/format.h>

#include <utility>

namespace velk
{
    exotic_definition::exotic_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void exotic_definition::serialize(serializer& s)
    {
        velk::serialize(s, "ai_trade_value", ai_trade_value);
        serialize_finite(s, "factory_build_time", factory_build_time);
        velk::serialize(s, "factory_build_price", factory_build_price);
        velk::serialize(s, "factory_build_prerequisites", factory_build_prerequisites);
    }

    void exotic_definition::make_checksum(u32& checksum) const
    {
        checksum += fletcher32_of(ai_trade_value) + fletcher32_of(factory_build_time) +
                    make_checksum_asset_values(factory_build_price) + velk::make_checksum(factory_build_prerequisites);
    }

    void exotic_definition::validate(entity_definition_validation_params& params) const
    {
        entity_definition::validate(params);
        if (factory_build_time < 0.f)
        {
            params.add_error("'factory_build_time' must be >= 0");
        }
        for (const auto& [name, amount] : {std::pair<const char*, f32>{"credits", factory_build_price.credits},
                                           {"metal", factory_build_price.metal},
                                           {"crystal", factory_build_price.crystal}})
        {
            if (amount < 0.f)
            {
                params.add_error(fmt::format("'{}' must be >= 0", name));
            }
        }
        factory_build_prerequisites.validate(params);
    }
} // namespace velk
