#include "game/uniforms/unit_mutation_uniforms.h"

#include "engine/localization/localized_text.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    namespace
    {
        // The unit permission types the catalogue keeps one record for.
        constexpr u32 unit_mutation_permission_type_count = 21;
    } // namespace

    void serialize(serializer& s, unit_mutation_definition& definition)
    {
        serialize(s, "name", definition.name);
        serialize(s, "is_positive", definition.is_positive);
        serialize_resource_ptr(s, "localized_name", definition.localized_name);
        serialize_with_default(s, "description", definition.description, std::string{});
        serialize_bool_with_default(s, "show_in_buff_tooltip", definition.show_in_buff_tooltip, true);
    }

    bool contains_unit_mutation_named(const std::vector<unit_mutation_definition>& mutations, std::string_view name)
    {
        return std::any_of(mutations.begin(), mutations.end(),
                           [name](const unit_mutation_definition& each) { return each.name.get_text() == name; });
    }

    void unit_mutation_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "mutations", mutations);
    }

    void unit_mutation_uniforms::reset_for_patches()
    {
        mutations.clear();
    }

    void unit_mutation_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(mutations, [](const unit_mutation_definition& each) {
            return make_text_checksum(each.name.get_text()) + (each.is_positive ? 1u : 0u);
        });
        // An empty permission record weighs 1 at its position.
        for (u32 position = 1; position <= unit_mutation_permission_type_count; ++position)
        {
            checksum += position;
        }
    }

    void unit_mutation_uniforms::validate(uniforms_validation_params& params)
    {
        for (const unit_mutation_definition& each : mutations)
        {
            const std::string& text = each.name.get_text();
            const auto same_text =
                std::count_if(mutations.begin(), mutations.end(),
                              [&text](const unit_mutation_definition& other) { return other.name.get_text() == text; });
            if (same_text > 1)
            {
                params.add_error(fmt::format("duplicate mutation found : '{}'", text));
            }
            for (const unit_mutation_definition& other : mutations)
            {
                if (other.name.get_text() != text && other.name.get_hash() == each.name.get_hash())
                {
                    params.add_error(
                        fmt::format("unit_mutation '{}' has the same hash as '{}'", text, other.name.get_text()));
                }
            }
        }
    }

    const unit_mutation_definition* unit_mutation_uniforms::find_mutation(std::string_view name) const
    {
        const auto found =
            std::find_if(mutations.begin(), mutations.end(),
                         [name](const unit_mutation_definition& each) { return each.name.get_text() == name; });
        return found == mutations.end() ? nullptr : &*found;
    }

    void validate_uniform_mutation(validation_error_sink& errors, const unit_mutation_uniforms& catalogue,
                                   std::string_view field, std::string_view name)
    {
        if (catalogue.find_mutation(name) == nullptr)
        {
            errors.add_error(fmt::format("{}'s value '{}' not found in uniform mutations.", field, name));
        }
    }
} // namespace velk
