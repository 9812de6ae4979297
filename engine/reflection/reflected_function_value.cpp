#include "engine/reflection/reflected_function_value.h"

#include "engine/strings/to_string.h"
#include "engine/utility/assert.h"

namespace velk
{
    namespace
    {
        template <typename R> R call_getter(const std::function<R()>& getter)
        {
            return VELK_CHECK(getter != nullptr) ? getter() : R{};
        }
    } // namespace

    reflected_bool_function_value::reflected_bool_function_value(std::string name, std::function<bool()> getter,
                                                                 std::function<void(bool)> setter)
        : reflected_value(std::move(name), true), _getter(std::move(getter)), _setter(std::move(setter))
    {
    }

    bool reflected_bool_function_value::is_changable() const
    {
        return _setter != nullptr;
    }

    std::string reflected_bool_function_value::to_string() const
    {
        return call_getter(_getter) ? "true" : "false";
    }

    reflected_value_item_type reflected_bool_function_value::get_item_type() const
    {
        return reflected_value_item_type::toggle_button;
    }

    reflected_value_text_color reflected_bool_function_value::get_text_color() const
    {
        return get_red_or_green_text_color(call_getter(_getter));
    }

    void reflected_bool_function_value::toggle()
    {
        if (_setter == nullptr)
        {
            reflected_value::toggle();
            return;
        }
        _setter(!call_getter(_getter));
    }

    reflected_number_function_value::reflected_number_function_value(std::string name, std::function<f64()> getter)
        : reflected_value(std::move(name), true), _getter(std::move(getter))
    {
    }

    std::string reflected_number_function_value::to_string() const
    {
        return double_to_string(call_getter(_getter));
    }

    reflected_value_item_type reflected_number_function_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }

    reflected_float_function_value::reflected_float_function_value(std::string name, std::function<f32()> getter)
        : reflected_value(std::move(name), true), _getter(std::move(getter))
    {
    }

    std::string reflected_float_function_value::to_string() const
    {
        return float_to_string(call_getter(_getter));
    }

    reflected_value_item_type reflected_float_function_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }

    reflected_function_value::reflected_function_value(std::string name, std::function<std::string()> function)
        : reflected_value(std::move(name), true), _function(std::move(function))
    {
    }

    std::string reflected_function_value::to_string() const
    {
        return call_getter(_function);
    }

    reflected_value_item_type reflected_function_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }

    std::shared_ptr<reflected_value> make_shared_reflected_bool_value(std::string name, std::function<bool()> getter)
    {
        return std::make_shared<reflected_bool_function_value>(std::move(name), std::move(getter));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_bool_value_with_setter(std::string name,
                                                                                  std::function<void(bool)> setter,
                                                                                  std::function<bool()> getter)
    {
        return std::make_shared<reflected_bool_function_value>(std::move(name), std::move(getter), std::move(setter));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_number_value(std::string name, std::function<f64()> getter)
    {
        return std::make_shared<reflected_number_function_value>(std::move(name), std::move(getter));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_float_value(std::string name, std::function<f32()> getter)
    {
        return std::make_shared<reflected_float_function_value>(std::move(name), std::move(getter));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_function_value(std::string name,
                                                                          std::function<std::string()> function)
    {
        return std::make_shared<reflected_function_value>(std::move(name), std::move(function));
    }
} // namespace velk
