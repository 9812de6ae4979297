#include "game/game_client/rendering/unit_damage_effect_instance.h"

#include "engine/utility/assert.h"
#include "game/game_client/make_world_transform.h"
#include "game/game_client/rendering/main_view/game_client_sounds.h"
#include "game/simulations/units/rendering/unit_effect_definitions.h"

namespace velk
{
    bool unit_damage_effect_instance::update(const unit_damage_effect_render_state& state,
                                             const std::vector<unit_damage_effect_definition>& definitions)
    {
        frame_key = state.frame_key;
        world_transform = is_attached_to_mesh_point
                              ? make_world_transform(state.world_transform, mesh_point_position, mesh_point_orientation)
                              : state.world_transform;
        if (is_finished)
        {
            return !particle_effect.has_particle_effect();
        }
        if (!VELK_CHECK(definition_index < definitions.size()))
        {
            return false;
        }
        const unit_damage_effect_definition& definition = definitions[definition_index];
        if (!definition.particle_effect.get_text().empty() && !particle_effect.has_particle_effect() &&
            state.particle_effects != nullptr)
        {
            state.particle_effects->create_particle_effect(definition.particle_effect, particle_effect);
        }
        if (definition.sound.get_text().empty())
        {
            return false;
        }
        if (sound.is_playing())
        {
            sound.set_3d_attributes(world_transform.position, float3{});
            return false;
        }
        sound.stop();
        if (state.sounds != nullptr && state.unit != nullptr)
        {
            state.sounds->play_unit_sound(*state.unit, definition.sound, world_transform, float3{}, sound);
        }
        return false;
    }
} // namespace velk
