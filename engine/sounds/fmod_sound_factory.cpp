#include "engine/sounds/fmod_sound_factory.h"

#include <fmt/format.h>

namespace velk
{
    fmod_sound_factory::fmod_sound_factory(resource_system& resources)
        : basic_resource_factory(resources, "fmod_sound", "sounds", {".sound"})
    {
    }

    resource_address fmod_sound_factory::get_resource_address(const resource_id& id, const void*, bool& report_missing)
    {
        if (id.empty())
        {
            return {};
        }
        resource_address address = _resource_system.find_address(_type_name, _folder, _extensions, id, false);
        if (!address.empty())
        {
            return address;
        }
        return _resource_system.find_address("auto_generated_sound_data", _folder, {".ogg"}, id, report_missing);
    }

    bool fmod_sound_factory::check_id(const resource_id& id, const std::function<void(std::string_view)>& on_error)
    {
        bool report_missing = false;
        if (get_resource_address(id, nullptr, report_missing).empty())
        {
            on_error(fmt::format("{} does not exist : {}", _type_name, id.get_text()));
            return false;
        }
        return true;
    }

    std::unique_ptr<fmod_sound> fmod_sound_factory::load(const resource_id& id, const resource_address& address,
                                                         const void* opaque_params)
    {
        VELK_ASSERT(opaque_params == nullptr);
        auto loaded = std::make_unique<fmod_sound>(id, address);
        loaded->load(_resource_system);
        loaded->resolve_data();
        return loaded;
    }

    void fmod_sound_factory::reload(fmod_sound& loaded)
    {
        loaded.clear_resolved_data();
        loaded.load(_resource_system);
        loaded.resolve_data();
    }
} // namespace velk
