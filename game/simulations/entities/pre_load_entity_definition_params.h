#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class entity_definition;
    class player;

    // Passed unchanged through every definition's pre_load (nested pre-loads
    // receive the same object), so that meshes, textures, particle effects
    // and sounds are loaded before play needs them rather than mid-frame.
    //
    // The helpers below serve the common kinds of reference. They are
    // written against what they use of the referenced types, which belong to
    // the rendering, effect and sound code:
    // - a mesh point bindings object: bind_to_mesh(mesh);
    // - a particle effect definition: pre_load(), which loads its own
    //   textures and meshes;
    // - a beam effect definition: refresh_textures(), which refreshes its two
    //   texture references;
    // - a sound: is_positional();
    // - an effect alias definition: the members particle_effect, beam and
    //   sounds (a list of sound references).
    class pre_load_entity_definition_params
    {
      public:
        pre_load_entity_definition_params() = default;
        pre_load_entity_definition_params(const velk::player* player, std::optional<u8> skin_offset)
            : player(player), skin_offset(skin_offset)
        {
        }

        // Whether the definition is pre-loaded for the first time in this
        // walk; marks it. Definitions refer to each other (a trade ship to its
        // port's unit, debris to debris), so a walk visits each only once.
        bool try_begin(const entity_definition& definition);

        // The player the resources are for, or none.
        const velk::player* player = nullptr;
        // The one skin of each unit to pre-load; every skin without it.
        std::optional<u8> skin_offset;

        // Pre-loads what one named effect alias refers to. An empty or a
        // non-positional sound item is alerted with the entry name and the
        // source text, and the walk goes on with the next.
        template <typename EffectAliasDefinition>
        void pre_load_sounds(std::string_view source, std::string_view entry_name, const EffectAliasDefinition& alias);

      private:
        std::vector<const entity_definition*> _visited;
    };

    // Binds the mesh point bindings to the mesh, so that named points
    // resolve to the mesh's points. An empty mesh reference leaves them as
    // they are.
    template <typename Mesh, typename MeshPointBindings>
    void refresh_mesh_point_bindings(pre_load_entity_definition_params& params, const resource_ptr<Mesh>& mesh,
                                     MeshPointBindings& bindings)
    {
        (void)params;
        if (!mesh.has_id())
        {
            return;
        }
        mesh.refresh();
        bindings.bind_to_mesh(*mesh.get());
    }

    template <typename ParticleEffectDefinition>
    void pre_load_particle_effect(pre_load_entity_definition_params& params,
                                  const resource_ptr<ParticleEffectDefinition>& particle_effect)
    {
        (void)params;
        if (!particle_effect.has_id())
        {
            return;
        }
        particle_effect.get()->pre_load();
    }

    template <typename EffectAliasDefinition>
    void pre_load_entity_definition_params::pre_load_sounds(std::string_view source, std::string_view entry_name,
                                                            const EffectAliasDefinition& alias)
    {
        pre_load_particle_effect(*this, alias.particle_effect);
        if (alias.beam.has_id())
        {
            alias.beam.get()->refresh_textures();
        }
        for (const auto& sound : alias.sounds)
        {
            if (!sound.has_id())
            {
                VELK_ALERT("{} has empty sound item. Remove from array if not wanted.\n\nsource : {}", entry_name,
                           source);
                continue;
            }
            sound.refresh();
            if (!sound.get()->is_positional())
            {
                VELK_ALERT("{} has non-positional sound item.\n\nsource : {}", entry_name, source);
            }
        }
    }
} // namespace velk
