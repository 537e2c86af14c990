#pragma once
// "Filtro de Posicao de Entrega de Pedidos de Vendas": composes the select of the delivery
// position from the criteria typed, limited to the user's representatives, and closes with it.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Procura_Posicao_de_Entrega : public QDialog {
public:
    explicit TfrmFA_Procura_Posicao_de_Entrega(QWidget *owner = nullptr);

    int ID_Terceiro = 0;
    int ID_Terceiro_Entrega = 0;
    int ID_Representante = 0;
    QString Sentenca_SQL_de_Retorno; // empty when closed without filtering
    QString Order_By_Padrao;

    // The open deliveries of the current company's approved orders, without order clause.
    static QString Retornar_Sentenca_SQL_Inicial();
    // Customer, delivery date, material, order and item.
    static QString Ordem_Padrao();

    vx::ClientDataSet cdsVD_Tipo_Pedido{QStringLiteral("cdsVD_Tipo_Pedido")};
    vx::ClientDataSet cdsPG_Tipo_Distribuicao{QStringLiteral("cdsPG_Tipo_Distribuicao")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};

    QLineEdit *edtCliente = nullptr, *edtTerceiro_Entrega = nullptr, *edtRepresentante = nullptr;
    QLineEdit *rxcalcID_Pedido_Venda = nullptr, *editPedido_Compra_Cliente = nullptr, *edtCodigo_Material_no_Cliente = nullptr;
    QToolButton *btnCliente = nullptr, *btnTerceiro_Entrega = nullptr, *btnRepresentante = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Pedido = nullptr, *dblkpTipo_Distribuicao = nullptr, *dblkpSubGrupo_Produto = nullptr;
    QRadioButton *rbSomente_Pendentes = nullptr, *rbSomente_Prontos = nullptr;
    vx::DBDateEdit *dtpEntrega_Inicial = nullptr, *dtpEntrega_Final = nullptr;
    vx::DBDateEdit *dtpEmissao_Inicial = nullptr, *dtpEmissao_Final = nullptr;
    vx::DBDateEdit *dtpPara_Entrega_Inicial = nullptr, *dtpPara_Entrega_Final = nullptr;

    void btnClienteClick();
    void btnTerceiro_EntregaClick();
    void btnRepresentanteClick();
    void btnFiltrarClick();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool Usuario_Tem_SubGrupos() const;
    int Escolher_Terceiro(QLineEdit *Nome);
};
