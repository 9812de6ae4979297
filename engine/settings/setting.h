#pragma once

#include "engine/utility/integer_types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velk
{
    class reflected_value;
    class serializer;

    // One named, typed user preference with a default and a current value.
    // Owned through shared pointers by its creator and the setting repository;
    // observers hear of changes of the current value through callbacks keyed
    // by the observer (callers use their own address as key).
    //
    // The virtual operations are declared in their fixed slot order.
    class setting
    {
      public:
        using value_changed_callback = std::function<void(setting* changed)>;

        // 0
        virtual ~setting();
        // 1: a hash of the default value; a stored value whose hash differs
        // was saved under another default and is dropped.
        virtual u64 get_version_hash() const = 0;
        // 2: the current value under the setting's name.
        virtual void serialize(serializer& s) = 0;
        // 3
        virtual bool is_modified() const = 0;
        // 4: current = default, then the callbacks.
        virtual void reset_to_default() = 0;
        // 5
        virtual std::string to_string() const = 0;
        // 6: parses the text (or falls back as each kind says), then the callbacks.
        virtual void set_from_string(std::string_view text) = 0;
        // 7: a new value for property views, bound in place to the current
        // value; edits through it run the setting's callbacks only when the
        // holder adds a callback that calls call_value_changed_callbacks.
        virtual std::shared_ptr<reflected_value> create_reflected_value() = 0;

        // The key in the settings files.
        const std::string& get_name() const { return _name; }

        void add_current_value_changed_callback(u64 key, value_changed_callback callback);
        void remove_current_value_changed_callback(u64 key);

        // Calls every stored callback with this setting; no order is promised.
        void call_value_changed_callbacks();

        // Every change of the current value saves all settings at once.
        bool save_on_change = false;

      protected:
        explicit setting(std::string name);

        setting(const setting&) = delete;
        setting& operator=(const setting&) = delete;

      private:
        std::string _name;
        std::unordered_map<u64, value_changed_callback> _current_value_changed_callbacks;
    };
} // namespace velk
