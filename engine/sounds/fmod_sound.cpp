#include "engine/sounds/fmod_sound.h"

#include "engine/io/stream.h"
#include "engine/resources/basic_resource_factory.h"
#include "engine/resources/resource_ptr.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/sounds/fmod_sound_data.h"

#include <fmt/format.h>

namespace velk
{
    namespace fmod_sound_detail
    {
        // A ".sound" file may hold keys that other versions read.
        constexpr bool report_unused_sound_keys = false;

        // The sound group by name, present only when the key is there and
        // names a group: a text naming none is a reader error and no group.
        void serialize_optional_sound_group(serializer& s, std::string_view key, std::optional<sound_group>& group)
        {
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                sound_group read = sound_group::count;
                if (is_present && serialize_enum_by_name(s, key, read))
                {
                    group = read;
                }
                else
                {
                    group.reset();
                }
                return;
            }
            s.get_writer().write_presence(key, group.has_value());
            if (group.has_value())
            {
                serialize_enum_by_name(s, key, *group);
            }
        }

        // A ".sound" file holds a small JSON object; a larger file is not one.
        constexpr u64 max_sound_file_size = 1024 * 1024;
    } // namespace fmod_sound_detail

    void serialize(serializer& s, fmod_sound& sound)
    {
        fmod_sound_detail::serialize_optional_sound_group(s, "sound_group", sound._sound_group);
        serialize_with_default(s, "is_looping", sound._is_looping, false);
        serialize_with_default(s, "is_positionable", sound._is_positionable, false);
        serialize_with_default(s, "is_streaming", sound._is_streaming, false);
        serialize_with_default(s, "min_attenuation_distance", sound._min_attenuation_distance, 1.0f);
        serialize_with_default(s, "priority", sound._priority, 0u);
        std::string data_text = sound._data.get_text();
        serialize_with_default(s, "data", data_text, std::string());
        if (s.is_reading())
        {
            sound._data = resource_id(std::move(data_text), s.get_reader().get_current_path());
        }
    }

    fmod_sound::fmod_sound(resource_id id, resource_address address) : _id(std::move(id)), _address(std::move(address))
    {
    }

    fmod_sound::~fmod_sound() = default;

    void fmod_sound::load(resource_system& resources)
    {
        reset_fields(0.0f);
        if (_address.empty())
        {
            return;
        }
        if (_address.path.extension() == ".ogg")
        {
            use_own_audio();
            return;
        }
        const resource_stream_ptr input = resources.open(_address);
        if (input == nullptr)
        {
            return;
        }
        const u64 size = input->get_size();
        if (size > fmod_sound_detail::max_sound_file_size)
        {
            VELK_ALERT("Sound definition too large. path='{}' size={}", _address.path.string(), size);
            return;
        }
        std::string text(size, '\0');
        text.resize(input->read_bytes(text.data(), size));
        read_definition(std::move(text), _address.path.string());
    }

    void fmod_sound::read_definition(std::string text, std::string source_name)
    {
        reset_fields(1.0f);
        json_reader reader(std::move(text), std::move(source_name), fmod_sound_detail::report_unused_sound_keys);
        serializer s(reader);
        serialize(s, *this);
        if (_data.empty())
        {
            use_own_audio();
        }
        if (_priority >= priority_count)
        {
            reader.add_error(fmt::format("priority must be < {}", priority_count));
        }
        reader.report_errors();
    }

    void fmod_sound::reset_fields(f32 min_attenuation_distance)
    {
        _sound_group.reset();
        _is_looping = false;
        _is_positionable = false;
        _is_streaming = false;
        _min_attenuation_distance = min_attenuation_distance;
        _priority = 0;
        _data = resource_id();
        clear_resolved_data();
    }

    void fmod_sound::use_own_audio()
    {
        // The stem, so that an id written with its ".sound" extension still
        // names the ".ogg" file.
        _data = resource_id(std::string(detail::make_resource_key(_id)), _id.get_id_source());
        clear_resolved_data();
    }

    void fmod_sound::resolve_data()
    {
        if (_is_streaming || _data.empty())
        {
            return;
        }
        resource_factory* const factory = resource_ptr<fmod_sound_data>::s_factory;
        if (!VELK_CHECK(factory != nullptr))
        {
            return;
        }
        const u32 version = factory->get_version();
        if (_resolved_data.load(std::memory_order_acquire) != nullptr &&
            _resolved_data_version.load(std::memory_order_acquire) == version)
        {
            return;
        }
        const sound_create_params params = get_create_params();
        _resolved_data.store(static_cast<fmod_sound_data*>(factory->get(_data, &params)), std::memory_order_release);
        _resolved_data_version.store(version, std::memory_order_release);
    }

    void fmod_sound::clear_resolved_data()
    {
        _resolved_data.store(nullptr, std::memory_order_relaxed);
        _resolved_data_version.store(unresolved_version, std::memory_order_release);
    }

    fmod_sound_data* fmod_sound::get_resolved_data()
    {
        resolve_data();
        return _resolved_data.load(std::memory_order_acquire);
    }

    f32 fmod_sound::get_min_attenuation_distance() const
    {
        VELK_ASSERT(_is_positionable);
        return _min_attenuation_distance;
    }

    sound_create_params fmod_sound::get_create_params() const
    {
        return sound_create_params{_is_looping, _is_positionable, _sound_group};
    }
} // namespace velk
