// Reads arbitrary bytes as the main view uniforms, then builds a well's
// move-area outlines with the count read: data must never reach an
// assertion nor an allocation it sizes without bound.

#include "engine/serialization/json/json_string_reader.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/uniforms/game_uniforms.h"
#include "support/fuzz_handlers.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const velk::fuzzing::expected_alerts expected{"main_view move_area_polygon_segment_count ",
                                                  "make_contour_merged_polygon failed",
                                                  "value is not of expected type"};
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::game_uniforms uniforms;
    uniforms.main_view.serialize(reader.get_serializer());
    velk::u32 checksum = 0;
    uniforms.main_view.make_checksum(checksum);
    // A well without circles: every area reports that it has no contour.
    velk::gravity_well_data well;
    well.cache_move_area_polygons_for_rendering(uniforms);
    return 0;
}
