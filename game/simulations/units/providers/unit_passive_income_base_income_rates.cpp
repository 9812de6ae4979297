#include "game/simulations/units/providers/unit_passive_income_base_income_rates.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

#include <array>

namespace velk
{
    void serialize(serializer& s, unit_passive_income_base_income_rates& definition)
    {
        serialize_with_default(s, "base_income_rates", definition.base_income_rates, asset_values{});
    }

    u32 make_checksum(const unit_passive_income_base_income_rates& definition)
    {
        const asset_values& rates = definition.base_income_rates;
        return make_list_checksum(std::array<f32, 3>{rates.credits, rates.metal, rates.crystal},
                                  [](f32 rate) { return fletcher32_of(rate); });
    }

    json_schema_property make_json_schema_unit_passive_income_base_income_rates()
    {
        json_schema_object object;
        object.add_property("base_income_rates",
                            json_schema_property::from_ref(make_json_schema_def_ref("asset_values")));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
