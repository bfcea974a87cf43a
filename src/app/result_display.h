#pragma once
// The result grid under the categories: both packages' EPC and CO2, the EPC difference and the
// extra cost, and the note on a building of several dwellings.

#include <QObject>

class QLabel;
class QWidget;

namespace ravelo {

class TplixGrid;
class TRaveloProject;
struct TComparison;

class TResultDisplay : public QObject {
    Q_OBJECT
public:
    // The grid and the note are made in `column`, which lays them out.
    explicit TResultDisplay(QWidget* column);
    TplixGrid* Grid() const { return FGrid; }
    QLabel* BuildingNote() const { return FBuildingNote; }
    // The figures of the comparison; a package that was not calculated (no heated area, or a
    // figure that is no number) shows "--": an EPC of 0,00 would read as a perfect dwelling.
    void Show(const TComparison& comparison, const TRaveloProject& project);

private:
    void LayOut();

    TplixGrid* FGrid;
    QLabel* FBuildingNote;
};

}  // namespace ravelo
