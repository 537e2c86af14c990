#pragma once
// Keying of a manual inventory: lot by lot, the counted quantity (in tonnes) and where it was
// found, into one of the open manual inventories of the current company, chosen in the combo
// (preselected when the company has only one). Leaving the lot shows its description and
// current balance, or refuses a lot already keyed in the inventory or not registered; leaving
// a positive quantity saves the entry through "inserir_ce_inventario_manual_item" and starts
// the next one. While the window is open the Enter key moves on as Tab does.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBLookupComboBox;
} // namespace vx

// The select of the current company's open manual inventories (no final date).
QString Sql_Inventarios_Manuais_Abertos();

class TfrmCE_Inventario_Manual_Item : public QDialog {
public:
    explicit TfrmCE_Inventario_Manual_Item(QWidget *owner = nullptr);
    ~TfrmCE_Inventario_Manual_Item() override;

    vx::ClientDataSet cdsCE_Inventario_Manual{QStringLiteral("cdsCE_Inventario_Manual")};

    QPushButton *btnIncluir = nullptr;
    vx::DBLookupComboBox *RxDBLkpID_Inventario_Manual = nullptr;
    QLineEdit *edtNumero_Lote = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QLineEdit *edtSaldo_Atual_Lote = nullptr;
    QLineEdit *edtDescricao_Localizacao = nullptr;
    vx::DBCalcEdit *edtQuantidade_Inventariada = nullptr;

    void FormShow();
    // Starts a new entry; the inventory chosen stays.
    void btnIncluirClick();
    void edtNumero_LoteExit();
    void edtQuantidade_InventariadaExit();
    // Asks, checks and sends the entry, then starts the next one.
    void Gravar_Lancamento();

    // The chosen inventory's key; 0 when none is chosen.
    int Inventario_Selecionado() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Limpar_Lote();
    // The lot's current balance in the company (0 when the reply holds none).
    QString Saldo_Atual_Lote(const QString &Serie, const QString &Numero);

    bool ativado_ = false;
    bool tratando_ = false; // an exit handler is running: the focus it moves runs no other
};
