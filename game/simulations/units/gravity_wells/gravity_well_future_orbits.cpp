// The future-orbits preview's side of a gravity well: the twin well copies
// its real well's orbit, records frames, and the real well reads back where
// it will be between two of them.

#include "engine/utility/assert.h"
#include "game/simulations/units/gravity_wells/future_orbit_mock_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"

#include <iterator>

namespace velk
{
    namespace
    {
        unit* gravity_well_future_orbits_get_twin(const unit* real)
        {
            if (real == nullptr)
            {
                return nullptr;
            }
            unit* const twin = real->get_gravity_well_data()->get_future_orbit_mock_gravity_well();
            VELK_ASSERT(twin != nullptr);
            return twin;
        }
    } // namespace

    void future_orbit_mock_data::record_frame(bool recycle)
    {
        if (recycle && !_frames.empty())
        {
            _frames.splice(_frames.end(), _frames, _frames.begin());
        }
        else
        {
            _frames.emplace_back();
        }
        future_orbit_frame& frame = _frames.back();
        frame.basis = _mock_gravity_well->get_transform();
        frame.phase_lane_gravity_wells.clear();
        for (unit* lane : _mock_gravity_well->get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::normal))
        {
            const phase_lane_data& lane_data = *lane->get_phase_lane_data();
            if (lane_data.is_marked_for_delete())
            {
                continue;
            }
            const future_orbit_mock_data* far = lane_data.get_other_gravity_well(_mock_gravity_well)
                                                    ->get_gravity_well_data()
                                                    ->get_future_orbit_mock_data();
            VELK_ASSERT(far != nullptr);
            frame.phase_lane_gravity_wells.push_back(far->_real_gravity_well);
        }
    }

    void gravity_well_data::set_future_orbit_mock_data(std::unique_ptr<future_orbit_mock_data> mock_data)
    {
        _future_orbit_mock_data = std::move(mock_data);
    }

    void gravity_well_data::setup_future_orbit_mock()
    {
        VELK_ASSERT(_future_orbit_mock_data != nullptr);
        const gravity_well_data& real = *_future_orbit_mock_data->get_real_gravity_well().get_gravity_well_data();
        _orbit_root_parent = gravity_well_future_orbits_get_twin(real._orbit_root_parent);
        _orbit_parent = gravity_well_future_orbits_get_twin(real._orbit_parent);
        _orbit_children.clear();
        for (unit* child : real._orbit_children)
        {
            _orbit_children.push_back(gravity_well_future_orbits_get_twin(child));
        }
        _orbit_axis = real._orbit_axis;
        _orbit_radius = real._orbit_radius;
        _orbit_hierarchy_radius = real._orbit_hierarchy_radius;
        _orbit_linear_speed = real._orbit_linear_speed;
        _initial_orbit_angular_speed = real._initial_orbit_angular_speed;
        _orbit_angular_speed = real._orbit_angular_speed;
        _orbit_direction_is_clockwise = real._orbit_direction_is_clockwise;
        _orbit_speed_scalar = real._orbit_speed_scalar;
        _orbit_time_in_hours = real._orbit_time_in_hours;
        _have_normal_phase_lanes_mutated_after_start = real._have_normal_phase_lanes_mutated_after_start;
        _phase_lanes_bounding_radius = real._phase_lanes_bounding_radius;
    }

    double3 gravity_well_data::get_future_orbit_position(std::size_t frame_a, std::size_t frame_b, f32 t) const
    {
        // A programming error each; the well's own position stands in so
        // that no frame past the list is read.
        if (!VELK_CHECK(_future_orbit_mock_gravity_well != nullptr))
        {
            return get_unit().get_position();
        }
        const future_orbit_mock_data* mock_data =
            _future_orbit_mock_gravity_well->get_gravity_well_data()->get_future_orbit_mock_data();
        if (!VELK_CHECK(mock_data != nullptr))
        {
            return get_unit().get_position();
        }
        const std::list<future_orbit_frame>& frames = mock_data->get_frames();
        if (!VELK_CHECK(frame_a < frames.size() && frame_b < frames.size()))
        {
            return get_unit().get_position();
        }
        const double3 a = std::next(frames.begin(), static_cast<std::ptrdiff_t>(frame_a))->basis.position;
        const double3 b = std::next(frames.begin(), static_cast<std::ptrdiff_t>(frame_b))->basis.position;
        return a + (b - a).to_float3() * t;
    }
} // namespace velk
