#pragma once

#include "engine/serialization/serialize_values.h"
#include "engine/serialization/serializer.h"
#include "engine/settings/setting.h"
#include "engine/settings/setting_version_hash.h"

namespace velk
{
    // Exact comparison; kinds with a looser sense of "modified" overload it.
    template <typename T> bool are_setting_values_equal(const T& lhs, const T& rhs)
    {
        return lhs == rhs;
    }

    // A float counts as modified only when it is less or greater than the
    // default, so a NaN current value is not modified.
    bool are_setting_values_equal(f32 lhs, f32 rhs);

    // Whether the reader holds the setting's key.
    bool is_setting_key_present(serializer& s, std::string_view name);

    // A setting holding a value of type T. The current value starts equal to
    // the default.
    template <typename T> class basic_setting : public setting
    {
      public:
        u64 get_version_hash() const override { return get_setting_version_hash(default_value); }

        bool is_modified() const override { return !are_setting_values_equal(current_value, default_value); }

        void reset_to_default() override
        {
            current_value = default_value;
            call_value_changed_callbacks();
        }

        T default_value;
        T current_value;

      protected:
        // Reading: a present key is read into a value that starts as the
        // default, a missing key gives the default; either way the value
        // becomes the current one and the callbacks run.
        template <typename Read> void read_current_value(serializer& s, Read&& read_present_value)
        {
            T value = default_value;
            if (is_setting_key_present(s, get_name()))
            {
                read_present_value(value);
            }
            current_value = std::move(value);
            call_value_changed_callbacks();
        }

        // The current value under the setting's name through a helper of
        // the form serialize_value(serializer, key, T&), which reads or writes.
        template <typename Serialize> void serialize_current_value(serializer& s, Serialize&& serialize_value)
        {
            if (s.is_reading())
            {
                read_current_value(s, [&](T& value) { serialize_value(s, get_name(), value); });
                return;
            }
            T value = current_value;
            serialize_value(s, get_name(), value);
        }

        // Values that the serializer reads and writes as they are.
        void serialize_current_value(serializer& s)
        {
            serialize_current_value(
                s, [](serializer& s_, std::string_view key, T& value) { velk::serialize(s_, key, value); });
        }

        basic_setting(std::string name, T default_value_)
            : setting(std::move(name)), default_value(default_value_), current_value(std::move(default_value_))
        {
        }
    };
} // namespace velk
