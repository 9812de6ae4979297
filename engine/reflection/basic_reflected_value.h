#pragma once

#include "engine/reflection/reflected_value.h"
#include "engine/utility/assert.h"

#include <functional>

namespace velk
{
    // A value bound to a variable of type T: read through a const or a
    // non-const pointer, written through a setter function when there is one,
    // else through the non-const pointer.
    template <typename T> class basic_reflected_value : public reflected_value
    {
      public:
        using setter_function = std::function<void(const T& value)>;

        basic_reflected_value(std::string name, const T* data, setter_function setter = nullptr, bool is_polled = false)
            : reflected_value(std::move(name), is_polled), _const_data(data), _setter(std::move(setter))
        {
            VELK_ASSERT(data != nullptr);
        }

        basic_reflected_value(std::string name, T* data, setter_function setter = nullptr, bool is_polled = false)
            : reflected_value(std::move(name), is_polled), _non_const_data(data), _setter(std::move(setter))
        {
            VELK_ASSERT(data != nullptr);
        }

        bool is_changable() const override { return _setter != nullptr || _non_const_data != nullptr; }

        const T& get_value() const
        {
            if (_const_data != nullptr)
            {
                return *_const_data;
            }
            if (_non_const_data != nullptr)
            {
                return *_non_const_data;
            }
            static const T unbound{};
            return unbound;
        }

        // Writes through the setter or the non-const pointer, then runs the
        // value-changed callbacks.
        void set_value(const T& value)
        {
            if (try_store_value(value))
            {
                call_callbacks();
            }
        }

      protected:
        // Writes without running the callbacks.
        bool try_store_value(const T& value)
        {
            if (_setter != nullptr)
            {
                _setter(value);
                return true;
            }
            if (!VELK_CHECK(_non_const_data != nullptr))
            {
                return false;
            }
            *_non_const_data = value;
            return true;
        }

      private:
        const T* _const_data = nullptr;
        T* _non_const_data = nullptr;
        setter_function _setter;
    };
} // namespace velk
