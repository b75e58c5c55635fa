/*
 * Turns its object about the z axis by elapsed time, whatever the frame rate.
 */
#include "meta/map/LSRotatingMill.h"

namespace pelto {

void LSRotatingMill::Describe(Fields& fields) {
    fields("rotation_speed", rotation_speed);
}

void LSRotatingMill::OnUpdate() {
    Object().Rotate({0, 0, rotation_speed * Clock::Delta()});
}

}  // namespace pelto
