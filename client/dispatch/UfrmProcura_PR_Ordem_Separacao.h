#pragma once
// "Procura de Ordens de Separação": the select of the current company's separation orders by
// number, sales order, includer, concluder, status, inclusion and conclusion periods and a
// parent or generated lot of their items. Sentenca_SQL (also a property of that name at
// closing) is empty when no criterion was given: the caller then lists its default orders.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_PR_Ordem_Separacao : public QDialog {
public:
    explicit TfrmProcura_PR_Ordem_Separacao(QWidget *owner = nullptr);

    QString Sentenca_SQL; // out

    vx::ClientDataSet cdsPR_Status_Ordem_Separacao{QStringLiteral("cdsPR_Status_Ordem_Separacao")};
    QSpinBox *edtID_Ordem_Separacao = nullptr;
    QLineEdit *edtPedido_Venda = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;
    vx::DBLookupComboBox *dblkpID_Status_Ordem_Separacao = nullptr;
    QLineEdit *edtLote_Pai = nullptr, *edtDescricao_Lote_Pai = nullptr;
    QLineEdit *edtLote_Filho = nullptr, *edtDescricao_Lote_Filho = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr, *edtResp_Conclusao = nullptr;
    QPushButton *btnProcura_ID_Resp_Inclusao = nullptr, *btnProcura_ID_Resp_Conclusao = nullptr;
    vx::DBDateEdit *dtpInclusao_Inicial = nullptr, *dtpInclusao_Final = nullptr;
    vx::DBDateEdit *dtpConclusao_Inicial = nullptr, *dtpConclusao_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_TerceiroClick();
    void btnProcura_ResponsavelClick(bool Inclusao);
    // Normalises the lot typed in the box and shows its description.
    void edtLoteExit(bool Pai);
    void btnFiltrarClick();
    void done(int result) override;

private:
    int Proc_ID_Pedido_Venda = 0;
    int Proc_ID_Resp_Inclusao = 0;
    int Proc_ID_Resp_Conclusao = 0;
    QString Serie_Lote_Pai, Serie_Lote_Filho;
    qint64 ID_Lote_Pai = 0, ID_Lote_Filho = 0;
};
