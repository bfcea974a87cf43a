#pragma once
// The project-file document: an EPG element with the running program's name and file version,
// and the project list under Projecten.

#include <string>

#include "model/persistent.h"

namespace ravelo {

class TEPGProjectenLijst;

// The object that forms the EPG element. Reading never changes the running program's name or
// version: the setters ignore their values.
class TEPGDocument : public TPersistent {
    RAVELO_CLASS(TEPGDocument)
public:
    explicit TEPGDocument(TEPGProjectenLijst* projecten) : FProjecten(projecten) {}

    std::string Software() const;
    void SetSoftware(std::string) {}
    std::string Versie() const;
    void SetVersie(std::string) {}
    TEPGProjectenLijst* Projecten() const { return FProjecten; }

private:
    TEPGProjectenLijst* FProjecten;
};

}  // namespace ravelo
