#pragma once
// The terraced house with every kind of appliance of the model in turn: one variant per kind of
// hot-water appliance (individual, indirect, solar, collective), collector, cooling generator,
// humidifier and heat generator.

#include <functional>
#include <string>
#include <vector>

namespace ravelo {

class TProjectData;

struct ToestelVariant {
    std::string naam;
    // Changes the terraced house into the variant.
    std::function<void(TProjectData&)> pas;
};

std::vector<ToestelVariant> ToestelVarianten();

}  // namespace ravelo
