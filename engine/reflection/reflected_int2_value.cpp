#include "engine/reflection/reflected_int2_value.h"

#include "engine/reflection/reflected_integer_value.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_object_value.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        std::shared_ptr<reflected_value> make_pair_value(std::string name, int2* value, const char* x_name,
                                                         const char* y_name)
        {
            auto parts = std::make_shared<reflected_object>();
            parts->add_value(std::make_shared<reflected_int_value>(x_name, &value->x));
            parts->add_value(std::make_shared<reflected_int_value>(y_name, &value->y));
            return make_shared_reflected_object_value_with_text_and_parser(
                std::move(name), std::move(parts), [value] { return int2_to_string(*value); },
                [value](std::string_view text) {
                    const std::optional<int2> parsed = parse_int2(text);
                    if (!parsed.has_value())
                    {
                        return false;
                    }
                    *value = *parsed;
                    return true;
                });
        }
    } // namespace

    std::shared_ptr<reflected_value> make_shared_reflected_size_value(std::string name, int2* size)
    {
        return make_pair_value(std::move(name), size, "width", "height");
    }

    std::shared_ptr<reflected_value> make_shared_reflected_int2_value(std::string name, int2* value)
    {
        return make_pair_value(std::move(name), value, "x", "y");
    }

    std::shared_ptr<reflected_value> make_shared_reflected_rect_value(std::string name, rect* value)
    {
        auto edges = std::make_shared<reflected_object>();
        edges->add_value(std::make_shared<reflected_int_value>("left", &value->left));
        edges->add_value(std::make_shared<reflected_int_value>("top", &value->top));
        edges->add_value(std::make_shared<reflected_int_value>("right", &value->right));
        edges->add_value(std::make_shared<reflected_int_value>("bottom", &value->bottom));
        return make_shared_reflected_object_value_with_text(std::move(name), std::move(edges), [value] {
            return fmt::format("{}, {}, {}, {}", value->left, value->top, value->right, value->bottom);
        });
    }
} // namespace velk
