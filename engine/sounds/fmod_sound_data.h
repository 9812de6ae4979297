#pragma once

#include "engine/resources/resource.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "engine/sounds/sound_play_params.h"

namespace velk
{
    namespace sdk::fmod
    {
        class sound;
    } // namespace sdk::fmod

    class fmod_sound_system;
    class resource_system;

    // An ".ogg" file turned into an FMOD sample in memory, once per distinct
    // set of create parameters. Owns its FMOD sample from load until its
    // factory releases it.
    class fmod_sound_data final : public resource
    {
      public:
        fmod_sound_data(resource_id id, resource_address address, sound_create_params params);
        // The factory released the sample first.
        ~fmod_sound_data() override;

        // Reads the file and creates the sample; nothing for an empty address.
        void load(resource_system& resources, fmod_sound_system& sounds);
        void release_fmod_sound();

        const resource_id& get_id() const { return _id; }
        const resource_address& get_address() const { return _address; }
        const sound_create_params& get_params() const { return _params; }
        // Null when the file could not be read or FMOD refused it.
        sdk::fmod::sound* get_fmod_sound() const { return _fmod_sound; }

      private:
        resource_id _id;
        resource_address _address;
        sound_create_params _params;
        sdk::fmod::sound* _fmod_sound = nullptr;
    };
} // namespace velk
