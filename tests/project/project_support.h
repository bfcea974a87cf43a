#pragma once
// Helpers of the comparison-project tests.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// The package's XML form with every ID replaced by the order in which the objects appear and
// without the package's numeral, so that two models built along different roads, or the two
// packages, compare equal when their content is the same.
std::string ComparableModel(const TProjectData& package);
// Empty when equal; otherwise the first line that differs in both texts.
std::string FirstDifference(const std::string& a, const std::string& b);

// For every package p: a fresh template, prepared by setup (both packages), then apply on package
// p alone and check of package p; the other package must stay exactly as setup left it.
template <class Setup, class Apply, class Check>
void InEachPackage(Setup setup, Apply apply, Check check) {
    for (int p = 0; p < kPackageCount; ++p) {
        SCOPED_TRACE(::testing::Message() << "package " << p);
        const std::unique_ptr<TRaveloProject> project = NewComparison();
        setup(*project);
        const std::string other = ComparableModel(project->Package(1 - p));
        apply(*project, p);
        check(*project, p);
        EXPECT_EQ(FirstDifference(ComparableModel(project->Package(1 - p)), other), "") << "the other package changed";
    }
}
inline void NoSetup(TRaveloProject&) {}

// Model objects of the template, for reading values in tests.
TDichtDeel& OpaquePart(const TRaveloProject& project, int partition, int Idx);
TTransparantDeel& TransparentPart(const TRaveloProject& project, int partition, int number, int Idx);
TVerwarmingsToestel& HeatGenerator(const TRaveloProject& project, int Idx);
TDirectTapwToestel& TapWaterAppliance(const TRaveloProject& project, int Idx);

}  // namespace ravelo::test
