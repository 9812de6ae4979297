#pragma once

#include "engine/resources/resource.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "engine/sounds/sound_group.h"
#include "engine/sounds/sound_play_params.h"
#include "engine/utility/integer_types.h"

#include <atomic>
#include <optional>
#include <string>

namespace velk
{
    class fmod_sound_data;
    class resource_system;
    class serializer;

    // A sound as the game refers to it: a ".sound" definition in the "sounds"
    // folder that says how it plays and which ".ogg" file holds its audio. An
    // id with only an ".ogg" file is a sound of default properties whose data
    // is that file. Owns nothing of FMOD.
    class fmod_sound final : public resource
    {
      public:
        // Sound priorities lie below this, so that each channel group keeps
        // its own band of FMOD priorities.
        static constexpr u32 priority_count = 10;

        fmod_sound(resource_id id, resource_address address);
        ~fmod_sound() override;

        // Reads the sound from its address again, every field from its zero
        // value: nothing for an empty address, the defaults and its own audio
        // for an ".ogg" address, else the ".sound" file.
        void load(resource_system& resources);

        // Reads a ".sound" definition's JSON text. The file comes from data or
        // a mod: every bad field is a reader error, reported once with the
        // source's name, and the fields that were read stand.
        void read_definition(std::string text, std::string source_name);

        // Finds the sample data through the data factory with this sound's
        // create parameters; nothing for a streaming sound or one without data.
        void resolve_data();
        void clear_resolved_data();
        // The sample data, found again when the data factory unloaded since it
        // was found; null for a streaming sound or one without data.
        fmod_sound_data* get_resolved_data();

        const resource_id& get_id() const { return _id; }
        const resource_address& get_address() const { return _address; }
        const std::optional<sound_group>& get_sound_group() const { return _sound_group; }
        bool is_looping() const { return _is_looping; }
        bool is_positionable() const { return _is_positionable; }
        bool is_streaming() const { return _is_streaming; }
        // Only positionable sounds have one.
        f32 get_min_attenuation_distance() const;
        u32 get_priority() const { return _priority; }
        const resource_id& get_data_id() const { return _data; }
        sound_create_params get_create_params() const;

        // The ".sound" file's fields; defaults are left out when written.
        friend void serialize(serializer& s, fmod_sound& sound);

      private:
        static constexpr u32 unresolved_version = 4294967295;

        // Every field as before a read; the distance differs between a sound
        // of audio alone (0) and a definition's default (1).
        void reset_fields(f32 min_attenuation_distance);
        void use_own_audio();

        resource_id _id;
        resource_address _address;
        std::optional<sound_group> _sound_group;
        bool _is_looping = false;
        bool _is_positionable = false;
        bool _is_streaming = false;
        f32 _min_attenuation_distance = 0.0f;
        u32 _priority = 0;
        resource_id _data;
        // Written pointer first, version second, so that any thread may find it.
        std::atomic<fmod_sound_data*> _resolved_data = nullptr;
        std::atomic<u32> _resolved_data_version = unresolved_version;
    };
} // namespace velk
