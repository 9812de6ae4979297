#include "game/simulations/players/research/research_domain_definition.h"

#include "engine/resources/resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace velk
{
    bool research_domain_definition::has_field(const std::string& id) const
    {
        return std::any_of(research_fields.begin(), research_fields.end(),
                           [&id](const research_field_definition& field) { return field.id == id; });
    }

    void serialize(serializer& s, research_tier_definition& definition)
    {
        serialize_finite(s, "acquire_time", definition.acquire_time);
        serialize(s, "required_research_points", definition.required_research_points);
        serialize(s, "price", definition.price);
        serialize(s, "button_background", definition.button_background);
    }

    void serialize(serializer& s, research_field_definition& definition)
    {
        serialize(s, "id", definition.id);
        serialize(s, "name", definition.name);
        serialize(s, "picture", definition.picture);
    }

    void serialize(serializer& s, research_domain_definition& definition)
    {
        serialize_optional_vector(s, "research_tiers", definition.research_tiers);
        serialize_optional_vector(s, "research_fields", definition.research_fields);
        serialize(s, "full_name", definition.full_name);
        serialize(s, "partial_name", definition.partial_name);
        serialize_string_with_default(s, "partial_name_uppercase", definition.partial_name_uppercase, std::string());
        serialize(s, "research_points_name", definition.research_points_name);
        serialize(s, "research_rate_name", definition.research_rate_name);
        serialize(s, "button_background", definition.button_background);
        serialize(s, "compressed_research_field_picture", definition.compressed_research_field_picture);
        serialize(s, "hud_icon", definition.hud_icon);
        serialize_string_with_default(s, "tooltip_icon", definition.tooltip_icon, std::string());
    }

    u32 make_checksum(const research_domain_definition& definition)
    {
        return make_list_checksum(definition.research_tiers,
                                  [](const research_tier_definition& tier) {
                                      return fletcher32_of(tier.acquire_time) +
                                             static_cast<u32>(tier.required_research_points) +
                                             make_checksum_asset_values(tier.price);
                                  }) +
               make_list_checksum(definition.research_fields,
                                  [](const research_field_definition& field) { return make_text_checksum(field.id); });
    }

    void validate_research_field_coords(const std::string& field_id, validation_error_sink& errors,
                                        const std::vector<resource_ptr<research_subject_definition>>& subjects)
    {
        std::vector<std::pair<int2, const research_subject_definition*>> taken;
        for (const resource_ptr<research_subject_definition>& reference : subjects)
        {
            const research_subject_definition* subject = reference.get();
            if (subject == nullptr || subject->field != field_id)
            {
                continue;
            }
            const auto found = std::find_if(taken.begin(), taken.end(),
                                            [subject](const auto& cell) { return cell.first == subject->field_coord; });
            if (found != taken.end())
            {
                errors.add_error(fmt::format("Overlapping field_coord found. '{}' and '{}' both use {}.",
                                             found->second->get_id().get_text(), subject->get_id().get_text(),
                                             fmt::format("{}, {}", subject->field_coord.x, subject->field_coord.y)));
            }
            else
            {
                taken.emplace_back(subject->field_coord, subject);
            }
        }
    }
} // namespace velk
