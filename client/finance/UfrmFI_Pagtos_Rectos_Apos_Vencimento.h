#pragma once
// "Relatório de Pagamentos Recebimentos Efetudos após Vencimento": the date ranges (emission, due,
// payment), the companies, the third party (with every registration of its CNPJ/CPF) and the
// title species, for TrptFI_Pagtos_Rectos_Apos_Vencimento. A user kept from the receivables
// (behaviour 92) or else from the payables (93) finds those species unmarked and disabled.

#include <QDialog>
#include <QString>

class QCheckBox;
class TrptFI_Pagtos_Rectos_Apos_Vencimento;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
}

class TfrmFI_Pagtos_Rectos_Apos_Vencimento : public QDialog {
public:
    explicit TfrmFI_Pagtos_Rectos_Apos_Vencimento(QWidget *owner = nullptr);

    int ID_Terceiro_Procura = 0;
    // The ids, joined by ",", of every third party with the chosen one's CNPJ/CPF.
    QString ID_Terceiro_Selecionado;

    vx::DBDateEdit *edtEmissao_Inicial = nullptr, *edtEmissao_Final = nullptr;
    vx::DBDateEdit *edtVencimento_Inicial = nullptr, *edtVencimento_Final = nullptr;
    vx::DBDateEdit *edtPagamento_Inicial = nullptr, *edtPagamento_Final = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QToolButton *btnTerceiro = nullptr;
    QGroupBox *gbContas_a_Receber = nullptr, *gbContas_a_Pagar = nullptr;
    QCheckBox *cbTitulos_a_Receber = nullptr, *cbCheques_a_Receber = nullptr, *cbDUT_a_Receber = nullptr;
    QCheckBox *cbAviso_Debito_Contas_Receber = nullptr;
    QCheckBox *cbTitulos_a_Pagar = nullptr, *cbCheques_a_Pagar = nullptr;
    QCheckBox *cbAviso_Credito_Contas_Pagar = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnTerceiroClick();
    void btnImprimirClick();
    // The report's conditions from the window's choices: companies, dates, species, third parties.
    void Montar_Condicoes(TrptFI_Pagtos_Rectos_Apos_Vencimento &relatorio) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // The marked species in their fixed order, as a condition ("" when none is marked).
    QString Montar_Filtro_Especies() const;
    bool shown_ = false;
};
