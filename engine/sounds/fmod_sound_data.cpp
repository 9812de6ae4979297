#include "engine/sounds/fmod_sound_data.h"

#include "engine/resources/resource_system.h"
#include "engine/sounds/fmod_result_check.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/utility/assert.h"
#include "sdk/fmod/fmod.h"

#include <limits>

namespace velk
{
    fmod_sound_data::fmod_sound_data(resource_id id, resource_address address, sound_create_params params)
        : _id(std::move(id)), _address(std::move(address)), _params(std::move(params))
    {
    }

    fmod_sound_data::~fmod_sound_data()
    {
        VELK_ASSERT(_fmod_sound == nullptr);
    }

    void fmod_sound_data::load(resource_system& resources, fmod_sound_system& sounds)
    {
        VELK_ASSERT(_fmod_sound == nullptr);
        if (_address.empty())
        {
            return;
        }
        // An unreadable file was reported by the resource system; an empty
        // one holds no sound.
        const byte_buffer data = resources.read_all(_address);
        if (data.data_size == 0)
        {
            return;
        }
        if (data.data_size > std::numeric_limits<u32>::max())
        {
            VELK_ALERT("Sound data too large. path='{}' size={}", _address.path.string(), data.data_size);
            return;
        }
        sdk::fmod::create_sound_ex_info ex_info;
        ex_info.cbsize = sdk::fmod::create_sound_ex_info_size;
        ex_info.length = static_cast<u32>(data.data_size);
        ex_info.suggested_sound_type = sdk::fmod::sound_type::ogg_vorbis;
        _fmod_sound = sounds.create_fmod_sound(_params, sdk::fmod::mode_create_sample | sdk::fmod::mode_open_memory,
                                               &ex_info, reinterpret_cast<const char*>(data.data.get()));
    }

    void fmod_sound_data::release_fmod_sound()
    {
        if (_fmod_sound != nullptr)
        {
            check_fmod_result(_fmod_sound->release(), "_fmod_sound->release()");
            _fmod_sound = nullptr;
        }
    }
} // namespace velk
