#include "engine/sounds/fmod_sound_data_factory.h"

#include <fmt/format.h>

namespace velk
{
    fmod_sound_data_factory::fmod_sound_data_factory(resource_system& resources, fmod_sound_system& sounds)
        : basic_resource_factory(resources, "fmod_sound_data", "sounds", {".ogg"}), _sound_system(sounds)
    {
    }

    std::string fmod_sound_data_factory::get_params_key(const void* opaque_params) const
    {
        if (opaque_params == nullptr)
        {
            return {};
        }
        const auto& params = *static_cast<const sound_create_params*>(opaque_params);
        // A line break never appears in an id's key.
        return fmt::format("\nl{}p{}g{}", params.is_looping ? 1 : 0, params.is_positionable ? 1 : 0,
                           params.group.has_value() ? static_cast<i64>(*params.group) : -1);
    }

    std::unique_ptr<fmod_sound_data> fmod_sound_data_factory::load(const resource_id& id,
                                                                   const resource_address& address,
                                                                   const void* opaque_params)
    {
        if (!VELK_CHECK(opaque_params != nullptr))
        {
            return std::make_unique<fmod_sound_data>(id, address, sound_create_params{});
        }
        auto loaded =
            std::make_unique<fmod_sound_data>(id, address, *static_cast<const sound_create_params*>(opaque_params));
        loaded->load(_resource_system, _sound_system);
        return loaded;
    }

    bool fmod_sound_data_factory::are_params_equal(const fmod_sound_data& loaded, const void* opaque_params)
    {
        if (!VELK_CHECK(opaque_params != nullptr))
        {
            return false;
        }
        return loaded.get_params() == *static_cast<const sound_create_params*>(opaque_params);
    }

    void fmod_sound_data_factory::reload(fmod_sound_data& loaded)
    {
        loaded.release_fmod_sound();
        loaded.load(_resource_system, _sound_system);
    }

    void fmod_sound_data_factory::on_resource_unloaded(fmod_sound_data& unloaded)
    {
        unloaded.release_fmod_sound();
    }
} // namespace velk
