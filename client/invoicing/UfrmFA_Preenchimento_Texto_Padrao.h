#pragma once
// "Preenchimento do Texto Padrao da NF": a standard text's twelve lines turned into a form, each
// run of "?" an input box as wide as the run and every other run a fixed label, each line one
// row 25 pixels below the last. "Ok" collects the rows, fixed texts with the typed values in
// place, into mmRetorno; "Cancelar" leaves without a text.

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TfrmFA_Preenchimento_Texto_Padrao : public QDialog {
public:
    explicit TfrmFA_Preenchimento_Texto_Padrao(QWidget *owner = nullptr);

    // The template's lines 1 to 12, set before showing.
    std::array<QString, 12> Array_Texto_Padrao;

    QWidget *pnlTexto = nullptr;
    QPlainTextEdit *mmRetorno = nullptr; // hidden: the completed text, one row per line
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;

    // The components of the form in creation order; each is a label or a box.
    struct TComponente_Texto {
        QLabel *Rotulo = nullptr;
        QLineEdit *Caixa = nullptr;
        int Numero = 0; // creation number, from 1
        QWidget *widget() const;
    };
    const std::vector<TComponente_Texto> &Componentes() const { return Componentes_; }
    std::vector<QLineEdit *> Caixas() const;

    // Builds the form of the lines (done once, at the first showing).
    void Montar_Formulario();
    void btnOkClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Montar_Linha(const QString &Linha, int Numero_Linha);
    std::vector<TComponente_Texto> Componentes_;
    bool Montado_ = false;
};
