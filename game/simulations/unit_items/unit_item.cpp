#include "game/simulations/unit_items/unit_item.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velk
{
    void unit_item::setup(random_stream& stream, unit& owner_unit, const std::optional<asset_values>& purchase_price,
                          f32 build_progress)
    {
        VELK_ASSERT(_owner_unit == nullptr);
        _owner_unit = &owner_unit;
        _purchase_price = purchase_price;
        VELK_ASSERT(build_progress >= 0.f && build_progress <= 1.f);
        _item_build_progress = std::clamp(build_progress, 0.f, 1.f);
        const unit_item_definition& definition = *get_definition();
        const player* const owner = owner_unit.get_owner_player();
        _item_level = owner != nullptr ? definition.get_item_level_for_player(*owner) : 0;
        if (definition.consumable_stack_count.has_value())
        {
            _consumable_stack_count = definition.get_consumable_stack_count(_item_level);
        }
        if (definition.required_surveying_level.has_value())
        {
            const int_range& range = *definition.required_surveying_level;
            const i32 level =
                range.min_value < range.max_value ? stream.next_i32(range.min_value, range.max_value) : range.min_value;
            if (level >= 0)
            {
                _required_surveying_level = level;
            }
        }
        _is_known = !has_required_surveying_level() || _required_surveying_level < 1;
    }

    bool unit_item::are_build_prerequisites_met() const
    {
        const player* const owner = _owner_unit != nullptr ? _owner_unit->get_owner_player() : nullptr;
        if (owner == nullptr)
        {
            return true;
        }
        const research_prerequisites* const prerequisites =
            get_definition()->get_build_prerequisites_for_unit(*_owner_unit);
        return prerequisites == nullptr || owner->research.get_research_prerequisites_status(*prerequisites).is_ok();
    }

    bool unit_item::is_planet_level_too_low() const
    {
        if (is_finished_building() || _owner_unit == nullptr || !_owner_unit->is_planet() ||
            !get_definition()->required_planet_level.has_value())
        {
            return false;
        }
        return _owner_unit->get_planet_data()->get_current_level().value() < *get_definition()->required_planet_level;
    }

    bool unit_item::update_building(simulation&, f32 elapsed_seconds)
    {
        if (!VELK_CHECK(!is_finished_building()) || _owner_unit == nullptr)
        {
            return false;
        }
        const player* const owner = _owner_unit->get_owner_player();
        if (owner != nullptr)
        {
            const bool can_build = are_build_prerequisites_met() && _is_item_slot_built;
            if (is_planet_level_too_low() || !can_build)
            {
                return false;
            }
        }
        const f32 build_time = get_definition()->build_time;
        if (build_time > 0.f && !(owner != nullptr && owner->options.is_enabled(player_option::instant_build)))
        {
            _item_build_progress = std::clamp(_item_build_progress + elapsed_seconds / build_time, 0.f, 1.f);
        }
        else
        {
            _item_build_progress = 1.f;
        }
        return true;
    }

    void unit_item::serialize(serializer& s)
    {
        serialize_entity_ptr(s, "owner_unit", _owner_unit);
        velk::serialize(s, "item_level", _item_level);
        // Items grant no abilities yet: the key keeps its place, always none.
        entity_id ability_id;
        serialize_with_default(s, "ability", ability_id, entity_id());
        serialize_optional(s, "purchase_price", _purchase_price);
        begin_object(s, "item_build_progress");
        velk::serialize(s, "progress_percentage", _item_build_progress);
        end_object(s);
        if (s.is_reading() && !(_item_build_progress >= 0.f && _item_build_progress <= 1.f))
        {
            s.get_reader().add_error(fmt::format("item_build_progress out of range. value={}", _item_build_progress));
            _item_build_progress = 0.f;
        }
        velk::serialize(s, "is_item_slot_built", _is_item_slot_built);
        velk::serialize(s, "has_consumed_exotics", _has_consumed_exotics);
        velk::serialize(s, "consumable_stack_count", _consumable_stack_count);
        serialize_i32_with_default(s, "required_surveying_level", _required_surveying_level, no_surveying_level);
        velk::serialize(s, "is_known", _is_known);
    }

    void unit_item::make_checksum(u32& checksum, checksum_trace* trace) const
    {
        u32 sum = checksum_entity_id(_owner_unit) + _item_level;
        sum += _purchase_price.has_value() ? make_checksum_asset_values(*_purchase_price) : 0u;
        sum += fletcher32_of(_item_build_progress) + checksum_bool(_is_item_slot_built) +
               checksum_bool(_has_consumed_exotics) + fletcher32_of(_consumable_stack_count) +
               static_cast<u32>(_required_surveying_level) + checksum_bool(_is_known);
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit_item:{}", sum));
        }
        checksum += sum;
    }
} // namespace velk
