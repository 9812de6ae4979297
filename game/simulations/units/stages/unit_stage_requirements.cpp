#include "game/simulations/units/stages/unit_stage_requirements.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_stage_requirements_type value)
    {
        static constexpr std::array<std::string_view, 2> names = {"none", "research_prerequisites"};
        if (value == unit_stage_requirements_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }

    void serialize(serializer& s, unit_stage_requirements& requirements)
    {
        serialize_enum_by_name(s, "requirements_type", requirements.requirements_type);
        if (requirements.requirements_type == unit_stage_requirements_type::research_prerequisites)
        {
            serialize(s, "prerequisites", requirements.prerequisites);
        }
    }

    json_schema_property make_json_schema_unit_stage_requirements()
    {
        json_schema_object object;
        object.add_property("requirements_type",
                            json_schema_property::from_enum_values(get_enum_names<unit_stage_requirements_type>()));
        object.add_property("prerequisites", make_json_schema_research_prerequisites());
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
