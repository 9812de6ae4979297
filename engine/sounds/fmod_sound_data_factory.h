#pragma once

#include "engine/resources/basic_resource_factory.h"
#include "engine/sounds/fmod_sound_data.h"

namespace velk
{
    class fmod_sound_system;

    // The factory of sound data: ".ogg" files in "sounds", each loaded once
    // per distinct sound_create_params (which every get must pass).
    class fmod_sound_data_factory final : public basic_resource_factory<fmod_sound_data>
    {
      public:
        fmod_sound_data_factory(resource_system& resources, fmod_sound_system& sounds);

        std::string get_params_key(const void* opaque_params) const override;

      protected:
        std::unique_ptr<fmod_sound_data> load(const resource_id& id, const resource_address& address,
                                              const void* opaque_params) override;
        bool are_params_equal(const fmod_sound_data& loaded, const void* opaque_params) override;
        // Replaces the sample; the object stays, so pointers to it stay valid.
        void reload(fmod_sound_data& loaded) override;
        // Every sample goes back to FMOD before its data is destroyed.
        void on_resource_unloaded(fmod_sound_data& unloaded) override;

      private:
        fmod_sound_system& _sound_system;
    };
} // namespace velk
