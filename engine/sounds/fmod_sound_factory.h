#pragma once

#include "engine/resources/basic_resource_factory.h"
#include "engine/sounds/fmod_sound.h"

namespace velk
{
    // The factory of sounds: ".sound" definitions in "sounds", or for an id
    // without one, the ".ogg" file of the same id. Takes no parameters.
    class fmod_sound_factory final : public basic_resource_factory<fmod_sound>
    {
      public:
        explicit fmod_sound_factory(resource_system& resources);

        // The ".sound" file of the id, else its ".ogg" file (a miss reported
        // as the caller asked); empty for an empty id.
        resource_address get_resource_address(const resource_id& id, const void* opaque_params,
                                              bool& report_missing) override;
        // Whether the id has a ".sound" or an ".ogg" file.
        bool check_id(const resource_id& id, const std::function<void(std::string_view)>& on_error) override;

      protected:
        std::unique_ptr<fmod_sound> load(const resource_id& id, const resource_address& address,
                                         const void* opaque_params) override;
        void reload(fmod_sound& loaded) override;
    };
} // namespace velk
