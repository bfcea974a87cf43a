#pragma once
// Helpers of the comparison-project tests.

#include <memory>
#include <string>
#include <vector>

#include "model/project.h"
#include "project/ravelo_project.h"

namespace ravelo::test {

// Keeps what the project would have shown the user.
class TRecordedMessages : public IUserMessages {
public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    std::vector<std::string> Messages;
};

// A project built from the template, as the program starts a new one.
std::unique_ptr<TRaveloProject> NewComparison();

// The package's XML form with every ID replaced by the order in which the objects appear, so that
// two models built along different roads compare equal when their content is the same.
std::string ModelWithoutIds(const TProjectData& package);

// Model objects of the template, for reading values in tests.
TDichtDeel& OpaquePart(const TRaveloProject& project, int partition, int Idx);
TTransparantDeel& TransparentPart(const TRaveloProject& project, int partition, int number, int Idx);
TVerwarmingsToestel& HeatGenerator(const TRaveloProject& project, int Idx);
TDirectTapwToestel& TapWaterAppliance(const TRaveloProject& project, int Idx);

}  // namespace ravelo::test
