#pragma once
// "Posição de Entrega de Pedidos de Venda": the open deliveries of approved sales orders chosen
// in the filter dialog (or of one customer, when opened for him), with what is pending, ready
// and in process; the detail of each delivery, the e-mail of the position to the customer and
// its two prints. A list on the base window: nothing is changed here.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QCheckBox;
class QLineEdit;

// "Situação" of a delivery: the production order closing, else the one in process with its
// resource, else the separation order, else the delivery's own situation.
QString Situacao_e_Recurso_Posicao_de_Entrega(qint64 Fechamento, const QString &Recurso, qint64 Separacao, const QString &Situacao);

class TfrmFA_Posicao_de_Entrega : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Posicao_de_Entrega(QWidget *owner = nullptr);

    int ID_Cliente_Pre_Selecionado = 0;                     // above 0: that customer, without the dialog
    bool Comportamento_Impressao_da_Posicao_de_Entrega = false; // the user holds behaviour 44

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega{QStringLiteral("cdsVD_Pedido_Item_Entrega")};
    vx::ClientDataSet cdsDetalhe_Posicao_Entrega{QStringLiteral("cdsDetalhe_Posicao_Entrega")};

    QToolButton *btnDetalhes_Comprimento = nullptr, *btnPedido_Venda = nullptr, *btnReservas = nullptr,
                *btnTerceiro_Entrega = nullptr, *btnEnvio_Email = nullptr;
    QLineEdit *edtTotal_Pendente = nullptr, *edtTotal_Pronto = nullptr, *edtPecas_Pendentes = nullptr,
              *edtTotal_Em_Processo = nullptr;
    QCheckBox *chkImprimir_Detalhado = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;
    void DBGPadraoDblClick() override;
    void btnDetalhes_ComprimentoClick();
    void btnPedido_VendaClick();
    void btnReservasClick();
    void btnTerceiro_EntregaClick();
    void btnEnvio_EmailClick();

    void Totalizar_Posicao_de_Entrega();
    void Abrir_Detalhe_Posicao_de_Entrega();
    // The HTML body of the position's e-mail, over every line of the list.
    QString Montar_Corpo_EMail();

private:
    bool Tem_Linha() const;
    bool Filtrar(bool Primeira_Vez);
    void Reabrir();
    bool mostrada_ = false;
};
