#pragma once
// TfrmCE_Criacao_Lotes_Especiais ("Criação de Lotes Especiais"): asks the server for a new lot
// of the current company made from a lot of someone else's material (picked in the balance
// tree), at the unit acquisition cost typed ("criacao_lotes_especiais").

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
} // namespace vx

class TfrmCE_Criacao_Lotes_Especiais : public QDialog {
public:
    explicit TfrmCE_Criacao_Lotes_Especiais(QWidget *owner = nullptr);

    // ---- State: the source lot, set when the series is not blank and the number above 0 ----
    QString Serie_Lote_Selecionado;
    int ID_Lote_Selecionado = 0;

    // ---- Components ----
    QLineEdit *edtLote = nullptr;
    QPushButton *btnProcura_Lote = nullptr;
    QLabel *lbLote = nullptr;
    vx::DBCalcEdit *RxCEdtCusto_Unitario_Aquisicao = nullptr;
    QPushButton *Button1 = nullptr;

    // ---- Handlers ----
    void btnProcura_LoteClick();
    void Button1Click();

private:
    bool Lote_Selecionado() const;
    void Mostrar_Lote_Selecionado();
};
