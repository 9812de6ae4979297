#include "game/simulations/units/stages/unit_stages.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, unit_stage_definition& stage)
    {
        serialize_object(s, "requirements", stage.requirements);
    }

    void serialize(serializer& s, unit_stages_definition& stages)
    {
        serialize_vector(s, "stages", stages.stages);
    }

    void serialize_unit_stages_component(serializer& s, std::string_view key, unit_stages_definition& stages)
    {
        static const unit_stages_definition default_stages{};
        detail::serialize_with_default_using(s, key, stages, default_stages,
                                             [](serializer& s, std::string_view key, unit_stages_definition& stages) {
                                                 serialize_object(s, key, stages);
                                             });
    }

    named_integral<u8> get_unit_stage_index_for_player(const std::vector<unit_stage_definition>& stages,
                                                       const player* player)
    {
        if (stages.size() <= 1 || player == nullptr)
        {
            return named_integral<u8>(0);
        }
        // Stage indices are 8-bit; a longer list never yields a stage past 254.
        const std::size_t last = std::min<std::size_t>(stages.size() - 1, 254);
        for (std::size_t index = last; index >= 1; --index)
        {
            const unit_stage_requirements& requirements = stages[index].requirements;
            switch (requirements.requirements_type)
            {
            case unit_stage_requirements_type::none:
                return named_integral<u8>(static_cast<u8>(index));
            case unit_stage_requirements_type::research_prerequisites:
                if (player->research.get_research_prerequisites_status(requirements.prerequisites).is_ok())
                {
                    return named_integral<u8>(static_cast<u8>(index));
                }
                break;
            case unit_stage_requirements_type::count:
                VELK_ASSERT(false);
                break;
            }
        }
        return named_integral<u8>(0);
    }

    named_integral<u8> get_unit_stage_index_for_player(const unit_definition& definition, const player* player)
    {
        return get_unit_stage_index_for_player(definition.stages.stages, player);
    }

    void validate_unit_stages(const std::vector<unit_stage_definition>& stages, validation_error_sink& errors,
                              const unit_definition& definition)
    {
        check_greater_than_zero(errors, "stages.size", static_cast<i64>(stages.size()));
        if (!stages.empty() && stages.front().requirements.requirements_type != unit_stage_requirements_type::none)
        {
            errors.add_error("first stage must be of type 'none' (the default / fallback stage)");
        }
        for (const unit_stage_definition& stage : stages)
        {
            if (stage.requirements.requirements_type != unit_stage_requirements_type::research_prerequisites)
            {
                continue;
            }
            stage.requirements.prerequisites.validate(errors);
            if (stage.requirements.prerequisites.empty())
            {
                errors.add_error(
                    "unit_stage_requirements of type 'research_prerequisites' cannot have empty prerequisites.");
            }
        }
        for (const unit_skin_definition_group& group : definition.skin_groups)
        {
            for (const resource_ptr<unit_skin_definition>& skin : group.skins)
            {
                // A skin that does not exist is reported by the skin checks.
                if (has_definition_id<unit_skin_definition>(skin.get_id()) &&
                    skin.get()->skin_stages.size() != stages.size())
                {
                    errors.add_error(
                        fmt::format("skin does not have matching stages to the unit : {}", skin.get_id().get_text()));
                }
            }
        }
    }

    u32 make_checksum(const unit_stages_definition& stages)
    {
        return make_list_checksum(stages.stages, [](const unit_stage_definition& stage) {
            return static_cast<u32>(stage.requirements.requirements_type) +
                   make_checksum(stage.requirements.prerequisites);
        });
    }

    json_schema_property make_json_schema_unit_stages()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "stages",
            json_schema_property::from_items(json_schema_items::from_property(
                json_schema_property::from_ref(make_json_schema_def_ref("unit_stage_definition")))),
            "", true);
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_unit_stage_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "requirements", json_schema_property::from_ref(make_json_schema_def_ref("unit_stage_requirements")), "",
            true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
