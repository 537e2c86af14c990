#pragma once
// "Procura Ordem de Expedição Pendente/Materiais Prontos": the select of the current
// company's expedition orders by number, delivery, distribution type, status, five periods,
// three users, lot, customer, processing third party, the customer's place, purchase order and
// material code, and product group. Plain (the order window: the columns of PR_Expedicao) or
// detailed (the pending-expeditions list: customer, lot, place and exit-type descriptions, the
// days waiting; ready orders or those waiting for credit, optionally only those in no loading).
// A representative sees only orders of his customers. Sentenca_SQL (also a property of that
// name at closing) is empty when no criterion was given: the caller then uses its default.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_PR_Ordem_Expedicao : public QDialog {
public:
    explicit TfrmProcura_PR_Ordem_Expedicao(QWidget *owner = nullptr);

    bool Retornar_Campos_Detalhados = false;             // in
    bool Seleciona_Aguardando_Liberacao_Credito = false; // in
    bool Nao_Listar_Itens_em_Carregamento = false;       // in
    QString Sentenca_SQL;                                // out

    // The detailed expedition row of the current company (the pending-expeditions list's base).
    // Somente_do_Pedido: the distribution type and the place are the sales order's only (the
    // list's default select), never the processing third party's.
    static QString Sentenca_Detalhada(bool Somente_do_Pedido = false);

    vx::ClientDataSet cdsPR_Status_Expedicao{QStringLiteral("cdsPR_Status_Expedicao")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    QSpinBox *edtID_Expedicao = nullptr;
    QLineEdit *edtPedido_Item_Entrega = nullptr;
    QComboBox *cbTipo_de_Distribuicao = nullptr;
    vx::DBLookupComboBox *dblkpPR_Status_Expedicao = nullptr, *dblkpGrupo_Produto = nullptr, *dblkp_ID_Pais = nullptr,
                         *dblkp_Codigo_Estado = nullptr;
    vx::DBDateEdit *dtpInclusao_Inicial = nullptr, *dtpInclusao_Final = nullptr, *dtpConclusao_Inicial = nullptr,
                   *dtpConclusao_Final = nullptr, *dtpPara_Entrega_Inicial = nullptr, *dtpPara_Entrega_Final = nullptr,
                   *dtpEntrega_PV_Inicial = nullptr, *dtpEntrega_PV_Final = nullptr, *dtpCancelamento_Inicial = nullptr,
                   *dtpCancelamento_Final = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr, *edtResp_Conclusao = nullptr, *edtResp_Cancelamento = nullptr;
    QLineEdit *edtLote = nullptr, *edtCliente = nullptr, *edtTerceiro_Processo = nullptr, *edtMunicipio = nullptr,
              *edtPedido_Compra_Cliente = nullptr, *edtCodigo_Material_Cliente = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_Pedido_VendaClick();
    // Customer (type 1) or processing third party (type 3).
    void btnProcura_TerceiroClick(bool Processo);
    // 0 inclusion, 1 conclusion, 2 cancellation.
    void btnProcura_ResponsavelClick(int Qual);
    void edtLoteExit();
    void btnFiltrarClick();
    void done(int result) override;

protected:
    // Through the registry the three inputs are properties of the same names.
    void showEvent(QShowEvent *event) override;

private:
    int Terceiro = 0;
    int Terceiro_Processo = 0;
    int Proc_ID_Pedido_Venda = 0, Proc_ID_Pedido_Venda_Item = 0;
    QDate Proc_Data_Entrega_Item_PV;
    int Proc_ID_Resp_Inclusao = 0, Proc_ID_Resp_Conclusao = 0, Proc_ID_Resp_Cancelamento = 0;
    qint64 ID_Lote = 0;
    QString Serie_Lote;
};
