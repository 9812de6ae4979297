#include "game/uniforms/special_operation_unit_uniforms.h"

#include "engine/utility/checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

namespace velk
{
    namespace special_operation_unit_uniforms_detail
    {
        template <typename T> void refresh_if_factory(const resource_ptr<T>& ptr)
        {
            if (ptr.has_id() && resource_ptr<T>::s_factory != nullptr)
            {
                ptr.refresh();
            }
        }
    } // namespace special_operation_unit_uniforms_detail

    void special_operation_unit_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "special_operation_unit_kinds", special_operation_unit_kinds);
    }

    void special_operation_unit_uniforms::reset_for_patches()
    {
        special_operation_unit_kinds.clear();
    }

    void special_operation_unit_uniforms::refresh_resources()
    {
        using special_operation_unit_uniforms_detail::refresh_if_factory;
        for (const special_operation_unit_kind_entry& entry : special_operation_unit_kinds)
        {
            refresh_if_factory(entry.definition.name);
            refresh_if_factory(entry.definition.description);
            refresh_if_factory(entry.definition.hud_icon);
            refresh_if_factory(entry.definition.tooltip_icon);
        }
    }

    void special_operation_unit_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(special_operation_unit_kinds, [](const special_operation_unit_kind_entry& entry) {
            return velk::make_checksum(entry);
        });
    }

    void special_operation_unit_uniforms::validate(uniforms_validation_params& params)
    {
        validate_unique_names(params, "special_operation_unit_kinds", special_operation_unit_kinds);
    }

    std::optional<u64> special_operation_unit_uniforms::find_index(std::string_view name) const
    {
        for (u64 i = 0; i < special_operation_unit_kinds.size(); ++i)
        {
            if (special_operation_unit_kinds[i].name.get_text() == name)
            {
                return i;
            }
        }
        return std::nullopt;
    }

    const special_operation_unit_kind_definition& special_operation_unit_uniforms::get_kind(
        special_operation_unit_kind_index index) const
    {
        static const special_operation_unit_kind_definition empty_kind{};
        if (!VELK_CHECK(index.has_value() && index.value_as<std::size_t>() < special_operation_unit_kinds.size()))
        {
            return empty_kind;
        }
        return special_operation_unit_kinds[index.value_as<std::size_t>()].definition;
    }
} // namespace velk
