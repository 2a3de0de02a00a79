/*
 * Builds and runs the in-place editor of a grid cell. Pentru picks a text entry or a numeric entry
 * by the value's type and loads the value into it. Valoare reads the entry back as a value of that
 * same type. The event filter turns Enter, Escape and a loss of focus into a single Terminat
 * signal. The control is held through a QPointer and is deleted later by the editor's destructor,
 * unless its parent has already deleted it.
 */
#include "controls/KelVirtualGridEditor.h"

#include "common/EMerovat.h"
#include "controls/KelNumEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

TKelNumEdit* EditorNumeric(int zecimale, QWidget* parinte)
{
    auto* edit = new TKelNumEdit(parinte);
    edit->SetNrCifreDupaVirgula(zecimale);
    return edit;
}

}

std::unique_ptr<TKelVirtualGridEditor> TKelVirtualGridEditor::Pentru(const TKelValoareDate& valoare,
                                                                     QWidget* parinte)
{
    // Read once for all the numeric cases; for a text value toLongLong gives 0, and that result is
    // not used.
    const qint64 numar = valoare.Valoare().toLongLong();
    TKelTextEdit* control = nullptr;
    switch (valoare.Tip()) {
    case TKelTipDeDateColoana::atString:
        control = new TKelTextEdit(parinte);
        control->SetText(valoare.Valoare().toString());
        break;
    case TKelTipDeDateColoana::atInteger: {
        auto* edit = EditorNumeric(0, parinte);
        edit->SetFaraZecimale(numar);
        control = edit;
        break;
    }
    // Hundredths and currency edit with 2 decimals, integers with 0.
    case TKelTipDeDateColoana::atIntegerDouaZecimale: {
        auto* edit = EditorNumeric(2, parinte);
        edit->SetCuDouaZecimale(numar);
        control = edit;
        break;
    }
    case TKelTipDeDateColoana::atCurrency: {
        auto* edit = EditorNumeric(2, parinte);
        edit->SetAsCurrency(numar);
        control = edit;
        break;
    }
    // Any other type has no editor; no control has been created at this point, so nothing is left
    // behind.
    default:
        return nullptr;
    }
    return std::unique_ptr<TKelVirtualGridEditor>(new TKelVirtualGridEditor(control, valoare.Tip()));
}

TKelVirtualGridEditor::TKelVirtualGridEditor(TKelTextEdit* control, TKelTipDeDateColoana tip)
    : control_(control)
    , tip_(tip)
{
    // The filter sees the control's key and focus events before the control does, which is how
    // Enter and Escape are caught here.
    control_->installEventFilter(this);
}

TKelVirtualGridEditor::~TKelVirtualGridEditor()
{
    // The control may already be gone with its parent when the grid itself is destroyed.
    if (control_)
        control_->deleteLater();
}

std::optional<TKelValoareDate> TKelVirtualGridEditor::Valoare() const
try {
    TKelValoareDate valoare;
    // Null for a plain text entry; it is dereferenced only in the numeric cases, whose controls
    // Pentru created as TKelNumEdit.
    const auto* numeric = qobject_cast<const TKelNumEdit*>(control_.data());
    switch (tip_) {
    case TKelTipDeDateColoana::atInteger:
        valoare.SetAsInteger(numeric->FaraZecimale());
        break;
    case TKelTipDeDateColoana::atIntegerDouaZecimale:
        valoare.SetAsIntegerDouaZecimale(numeric->CuDouaZecimale());
        break;
    case TKelTipDeDateColoana::atCurrency:
        valoare.SetAsCurrency(numeric->AsCurrency());
        break;
    default:
        valoare.SetAsString(control_->Text());
        break;
    }
    return valoare;
} catch (const EMerovat&) {
    return std::nullopt;
}

bool TKelVirtualGridEditor::eventFilter(QObject* obiect, QEvent* eveniment)
{
    if (eveniment->type() == QEvent::KeyPress) {
        const int tasta = static_cast<QKeyEvent*>(eveniment)->key();
        // Enter would pass the focus on and Escape would reach the dialog: both end the edit here.
        if (tasta == Qt::Key_Return || tasta == Qt::Key_Enter || tasta == Qt::Key_Escape) {
            // Only Escape drops the edit; Return and keypad Enter both keep it. Returning true
            // stops the key before it reaches the control.
            Termina(tasta != Qt::Key_Escape);
            return true;
        }
    } else if (eveniment->type() == QEvent::FocusOut
               && static_cast<QFocusEvent*>(eveniment)->reason() != Qt::ActiveWindowFocusReason) {
        // Another window coming to the front leaves the edit open; a click elsewhere keeps it.
        Termina(true);
    }
    return QObject::eventFilter(obiect, eveniment);
}

void TKelVirtualGridEditor::Termina(bool pastreaza)
{
    // Terminat is emitted at most once, so a key followed by a loss of focus cannot end the same
    // edit twice.
    if (terminat_)
        return;
    terminat_ = true;
    emit Terminat(pastreaza);
}
