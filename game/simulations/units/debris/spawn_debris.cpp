#include "game/simulations/units/debris/spawn_debris.h"

#include "engine/math/math_functions.h"
#include "engine/random/random_stream.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/float_range.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/debris/unit_debris_definition.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/debris_uniforms.h"
#include "game/uniforms/game_uniforms.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace velk
{
    namespace
    {
        // The minimum when the range is empty or reversed (no draw), else
        // one draw in it.
        f32 spawn_debris_draw(random_stream& stream, const float_range& range)
        {
            if (range.min_value >= range.max_value)
            {
                return range.min_value;
            }
            return stream.next_float(range.min_value, range.max_value);
        }

        i32 spawn_debris_draw_count(random_stream& stream, const int_range& range)
        {
            if (range.min_value >= range.max_value)
            {
                return range.min_value;
            }
            return stream.next_i32(range.min_value, range.max_value);
        }

        // Always one draw, also for a zero extent.
        f32 spawn_debris_draw_signed(random_stream& stream, f32 extent)
        {
            // A box from data whose extent is negative or not finite would
            // otherwise give a reversed range.
            const f32 magnitude = std::isfinite(extent) ? std::fabs(extent) : 0.f;
            return stream.next_float(-magnitude, magnitude);
        }

        float3 spawn_debris_draw_direction(random_stream& stream)
        {
            const f32 x = stream.next_float(-1.f, 1.f);
            const f32 y = stream.next_float(-1.f, 1.f);
            const f32 z = stream.next_float(-1.f, 1.f);
            return float3(x, y, z).get_normalized_or_x_axis();
        }

        struct spawn_debris_full_turn
        {
            f32 min_value = 0.f;
            f32 max_value = 2.f * std::numbers::pi_v<f32>;
        };

        bool spawn_debris_has_unit_room(simulation& simulation)
        {
            return simulation.get_units().get_all_units().size() <
                   entity_pools::get_max_object_count(entity_type::unit);
        }

        // The steps every piece shares: its lifetime and drift, then (for a
        // generic piece) its place and turn from the placement, its skin,
        // the definition-used event and the staged creation.
        template <typename Placement>
        void spawn_debris_piece(simulation& simulation, unit& dead, const unit_definition& piece, Placement&& place)
        {
            VELK_ASSERT(dead.get_current_gravity_well() != nullptr);
            if (piece.debris == nullptr || dead.get_current_gravity_well() == nullptr)
            {
                return;
            }
            const unit_debris_definition& debris = *piece.debris;
            random_stream& stream = simulation.get_random_stream();

            // Ticks of 10 ms; 99.99999 keeps whole multiples of a tick from
            // rounding up to the next one.
            const f32 lifetime = spawn_debris_draw(stream, debris.lifetime);
            const f64 lifetime_ticks = std::ceil(static_cast<f64>(lifetime) * 99.99999);
            const u64 now = simulation.get_current_tick().value();
            const u64 release = now + static_cast<u64>(std::max(lifetime_ticks, 0.0));
            if (!VELK_CHECK(release < simulation_tick().raw_value()))
            {
                return;
            }

            float3 linear_velocity;
            float3 angular_velocity;
            if (dead.has_physics_data())
            {
                const float3 direction = spawn_debris_draw_direction(stream);
                const f32 linear_speed = spawn_debris_draw(stream, debris.linear_speed);
                linear_velocity = direction * linear_speed + dead.get_physics_data().rigid_body.linear_velocity;
                const float3 axis = spawn_debris_draw_direction(stream);
                const f32 angular_speed = spawn_debris_draw(stream, debris.angular_speed);
                angular_velocity = axis * angular_speed;
            }

            const galaxy_transform placed = place(stream);

            const u8 skin_offset = static_cast<u8>(stream.next_integer(0, 100));
            simulation.get_event_listener().handle_unit_definition_used(piece, nullptr, skin_offset);
            create_unit_params params(create_unit_source::spawn_debris, &piece, placed);
            params.current_gravity_well = dead.get_current_gravity_well();
            params.is_unit_ai_enabled = false;
            params.debris_release_tick = simulation_tick(static_cast<u32>(release));
            params.initial_linear_velocity = linear_velocity;
            params.initial_angular_velocity = angular_velocity;
            params.random_skin_offset = skin_offset;
            params.start_move = true;
            simulation.get_units().stage_create_unit(params);
        }
    } // namespace

    void spawn_generic_debris_piece(simulation& simulation, unit& dead, const unit_definition& piece)
    {
        spawn_debris_piece(simulation, dead, piece, [&dead](random_stream& stream) {
            // Somewhere in the wreck's box, at a random turn.
            const bounding_box& box = dead.get_definition()->spatial.box;
            const f32 x = spawn_debris_draw_signed(stream, box.extents.x);
            const f32 y = spawn_debris_draw_signed(stream, box.extents.y);
            const f32 z = spawn_debris_draw_signed(stream, box.extents.z);
            galaxy_transform placed = galaxy_transform::transform(dead.get_transform(), box.center + float3(x, y, z));
            placed.basis = stream.next_rotation(spawn_debris_full_turn{});
            return placed;
        });
    }

    void spawn_custom_debris_piece(simulation& simulation, unit& dead, const debris_data& entry)
    {
        // An id that names no unit definition is reported by the checks.
        if (!has_definition_id<unit_definition>(entry.unit.get_id()))
        {
            return;
        }
        spawn_debris_piece(simulation, dead, *entry.unit.get(), [&dead, &entry](random_stream&) {
            // Where the piece sat on the hull, turned with the wreck.
            const galaxy_transform& wreck = dead.get_transform();
            galaxy_transform placed = galaxy_transform::transform(wreck, entry.basis.position);
            placed.basis = float3x3::multiply(entry.basis.rotation, wreck.basis);
            return placed;
        });
    }

    void spawn_debris_loot(simulation& simulation, unit& dead, const spawn_loot& loot)
    {
        unit* const gravity_well = dead.get_current_gravity_well();
        VELK_ASSERT(gravity_well != nullptr);
        // A record without its unit or name is refused by the definition
        // checks; a wreck without a body has no drift to hand on.
        if (gravity_well == nullptr || !has_definition_id<unit_definition>(loot.loot_unit.get_id()) ||
            !loot.loot_name.has_id() || !dead.has_physics_data())
        {
            return;
        }
        const unit_definition* const loot_unit = loot.loot_unit.get();
        random_stream& stream = simulation.get_random_stream();
        const u8 skin_offset = static_cast<u8>(stream.next_integer(0, 100));

        // The loot lies in the plane of the well.
        galaxy_transform placed = dead.get_transform();
        placed.position.y = gravity_well->get_position().y;
        float3 linear_velocity = dead.get_physics_data().rigid_body.linear_velocity;
        linear_velocity.y = 0.f;

        loot_contents contents;
        contents.loot_type = unit_loot_type::wreckage;
        contents.level = loot.loot_level;
        f32* const amounts[3] = {&contents.assets.credits, &contents.assets.metal, &contents.assets.crystal};
        for (u64 i = 0; i < loot.assets.size(); ++i)
        {
            *amounts[i] = loot.assets[i].has_value() ? spawn_debris_draw(stream, *loot.assets[i]) : 0.f;
        }
        contents.experience_given = loot.experience_given;
        // The artifact comes from the wreck's first artifact item; units hold
        // no items yet, so a wreck leaves none.

        create_unit_params params(create_unit_source::spawn_debris, loot_unit, placed);
        params.current_gravity_well = gravity_well;
        params.is_unit_ai_enabled = false;
        params.loot_params = contents;
        params.random_skin_offset = skin_offset;
        // The name's text where the texts are loaded; a simulation without
        // them keeps its id.
        params.name = resource_ptr<localized_text>::s_factory != nullptr
                          ? wide_to_utf8_string(loot.loot_name->get_text())
                          : loot.loot_name.get_id().get_text();
        params.initial_linear_velocity = linear_velocity;
        params.initial_angular_velocity = dead.get_physics_data().rigid_body.angular_velocity;
        params.start_move = true;
        simulation.get_event_listener().handle_unit_definition_used(*loot_unit, nullptr, skin_offset);
        simulation.get_units().stage_create_unit(params);
    }

    void spawn_debris(simulation& simulation, unit& dead)
    {
        const spawn_debris_definition* spawn = dead.get_definition()->spawn_debris.get();
        VELK_ASSERT(spawn != nullptr);
        if (spawn == nullptr || dead.get_current_gravity_well() == nullptr)
        {
            return;
        }
        const debris_group* const group = spawn->generic_group_name.empty()
                                              ? nullptr
                                              : simulation.get_uniforms().debris.find_group(spawn->generic_group_name);
        if (group != nullptr)
        {
            for (u64 size = 0; size < debris_size_count; ++size)
            {
                const std::vector<resource_ptr<unit_definition>>& pieces = group->sizes[size];
                if (pieces.empty())
                {
                    continue;
                }
                const i32 count = spawn_debris_draw_count(simulation.get_random_stream(), spawn->generic_counts[size]);
                // A count from data never asks for more units than the pool holds.
                for (i32 i = 0; i < count && spawn_debris_has_unit_room(simulation); ++i)
                {
                    const resource_ptr<unit_definition>& piece = simulation.get_random_stream().pick(pieces);
                    if (has_definition_id<unit_definition>(piece.get_id()))
                    {
                        spawn_generic_debris_piece(simulation, dead, *piece.get());
                    }
                }
            }
        }
        for (const std::unique_ptr<debris_data>& entry : spawn->custom_debris)
        {
            if (entry != nullptr)
            {
                spawn_custom_debris_piece(simulation, dead, *entry);
            }
        }
        if (spawn->spawn_loot.has_value())
        {
            spawn_debris_loot(simulation, dead, *spawn->spawn_loot);
        }
        if (dead.get_definition()->physics != nullptr && dead.get_definition()->physics->can_move_linear)
        {
            // The wreck keeps drifting.
            dead.get_move().start_move(simulation);
        }
    }
} // namespace velk
