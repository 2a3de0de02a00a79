#pragma once

#include <QComboBox>
#include <optional>

class TDm;

// Picks the school a graduate belongs to among the SCOALA records, by name;
// "(fara scoala)" for none.
class TAlegereScoala : public QComboBox {
    Q_OBJECT
public:
    explicit TAlegereScoala(QWidget* parent = nullptr);

    void Incarca(TDm& dm);
    void Alege(std::optional<int> idScoala);
    // The only school when there is exactly one, otherwise none.
    void AlegeImplicit();
    std::optional<int> Aleasa() const;
};
