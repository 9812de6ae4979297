#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/assert.h"

#include <string_view>

namespace velk
{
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
        // Pre-loads what one named effect alias refers to. An empty or a
        // non-positional sound item is alerted with the entry name and the
        // source text, and the walk goes on with the next.
        template <typename EffectAliasDefinition>
        void pre_load_sounds(std::string_view source, std::string_view entry_name, const EffectAliasDefinition& alias);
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
