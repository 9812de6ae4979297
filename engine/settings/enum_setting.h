#pragma once

#include "engine/reflection/reflected_enum.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/settings/basic_setting.h"
#include "engine/utility/assert.h"

namespace velk
{
    // An enumeration with a name table, held by name in text and in the
    // file. One instance per enumeration, made by the subsystem that owns it.
    template <named_enum E> class enum_setting final : public basic_setting<E>
    {
      public:
        enum_setting(std::string name, E default_value) : basic_setting<E>(std::move(name), default_value) {}

        void serialize(serializer& s) override
        {
            this->serialize_current_value(
                s, [](serializer& s_, std::string_view key, E& value) { serialize_enum_by_name(s_, key, value); });
        }

        std::string to_string() const override { return detail::reflected_enum_name(this->current_value); }

        // An unknown name is alerted and gives the first value.
        void set_from_string(std::string_view text) override
        {
            if (const std::optional<E> value = detail::find_enum_by_name<E>(text))
            {
                this->current_value = *value;
            }
            else
            {
                VELK_ALERT("parse_enum failed. string={}", text);
                this->current_value = static_cast<E>(0);
            }
            this->call_value_changed_callbacks();
        }

        std::shared_ptr<reflected_value> create_reflected_value() override
        {
            return std::make_shared<reflected_enum_value<E>>(this->get_name(), &this->current_value);
        }
    };
} // namespace velk
