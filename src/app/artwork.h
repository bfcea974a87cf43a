#pragma once
// The program's pictures and the public pages they link to.

#include <QIcon>
#include <QPixmap>

namespace ravelo {

// Public information on the energy performance of buildings.
inline constexpr const char* kInformationPageUrl = "https://www.rvo.nl/onderwerpen/energieprestatie-gebouwen";
inline constexpr const char* kRegulationPageUrl = "https://www.rijksoverheid.nl/onderwerpen/energie-thuis";

// The program's logo and window icon: the icon it is installed with.
QPixmap ProgramLogo(int size);
QIcon ProgramIcon();
// The coloured bars of an energy label.
QPixmap EnergyLabelPicture(int size);

}  // namespace ravelo
