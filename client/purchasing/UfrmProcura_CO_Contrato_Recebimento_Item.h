#pragma once
// "Procura Itens do Recebimento": the search of the contract receipts' register. It leaves in
// Sentenca_SQL (also a property) the select of the contract's receipts of the current company
// matching the criteria, of any status; empty when no criterion was given.
//
// Opened by name: ID_Contrato is a property read when shown.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CO_Contrato_Recebimento_Item : public QDialog {
public:
    explicit TfrmProcura_CO_Contrato_Recebimento_Item(QWidget *owner = nullptr);

    int ID_Contrato = 0;  // in
    QString Sentenca_SQL; // out

    int ID_Responsavel_Aprovacao_Selecionado = 0;

    vx::ClientDataSet cdsCO_Contrato_Item{QStringLiteral("cdsCO_Contrato_Item")};
    vx::ClientDataSet cdsCO_Status_Contrato_Item_Receb{QStringLiteral("cdsCO_Status_Contrato_Item_Receb")};

    vx::DBCalcEdit *edtItem_de_Recebimento_do_Contrato = nullptr;
    QLineEdit *edtResponsavel_Aprovacao = nullptr;
    QToolButton *btnProcura_Responsavel_Aprovacao = nullptr;
    vx::DBDateEdit *edtInicial_Inclusao = nullptr, *edtFinal_Inclusao = nullptr;
    vx::DBDateEdit *edtInicial_Prevista = nullptr, *edtFinal_Prevista = nullptr;
    vx::DBDateEdit *edtInicial_Aprovacao = nullptr, *edtFinal_Aprovacao = nullptr;
    vx::DBLookupComboBox *dblkp_Descricao_Item = nullptr;
    QComboBox *cboRecebimento_Efetuado = nullptr;
    vx::DBLookupComboBox *RxDBLStatus = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();
    void btnProcura_Responsavel_AprovacaoClick();

protected:
    void showEvent(QShowEvent *event) override;
};
