#include "engine/settings/setting.h"

#include "engine/utility/assert.h"

#include <vector>

namespace velk
{
    setting::setting(std::string name) : _name(std::move(name)) {}

    setting::~setting() = default;

    void setting::add_current_value_changed_callback(u64 key, value_changed_callback callback)
    {
        VELK_ASSERT(_current_value_changed_callbacks.find(key) == _current_value_changed_callbacks.end());
        _current_value_changed_callbacks.try_emplace(key, std::move(callback));
    }

    void setting::remove_current_value_changed_callback(u64 key)
    {
        VELK_ASSERT(_current_value_changed_callbacks.find(key) != _current_value_changed_callbacks.end());
        _current_value_changed_callbacks.erase(key);
    }

    void setting::call_value_changed_callbacks()
    {
        // Through a copy: a callback may add or remove callbacks of this setting.
        std::vector<value_changed_callback> callbacks;
        callbacks.reserve(_current_value_changed_callbacks.size());
        for (const auto& [key, callback] : _current_value_changed_callbacks)
        {
            callbacks.push_back(callback);
        }
        for (const value_changed_callback& callback : callbacks)
        {
            if (callback != nullptr)
            {
                callback(this);
            }
        }
    }
} // namespace velk
