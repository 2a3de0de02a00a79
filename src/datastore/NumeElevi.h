#pragma once

#include <QString>
#include <vector>

class TDm;

// A graduate as the student list shows it.
struct TLinieElev {
    int ID;
    QString Text;
};
using TListaLiniiElevi = std::vector<TLinieElev>;

// Every graduate named by the profile's list template, in the database's order.
TListaLiniiElevi LiniiElevi(TDm& dm);
